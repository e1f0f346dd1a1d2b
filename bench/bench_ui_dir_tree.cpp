// The folder tree. Expanding a folder with 10,000 subfolders and selecting it; and
// opening an empty folder that sits beside three folders of 100,000 files each (the tree
// then shows the siblings' expand buttons). Beside each, the floor: the readdir calls
// that find the same subfolders, using the entry types, run in turn with it.
//   QT_QPA_PLATFORM=offscreen TMPDIR=/tmp build-rel/bench/bench_ui_dir_tree

#include "bench_support.h"
#include "bench_ui_support.h"
#include "browse/ui/dir_tree_view.h"

#include <QApplication>

#include <dirent.h>

namespace {

using Volumes = tvx::TNrvDirTreeW::VolumeLister;

Volumes OneVolume(const std::string& path)
{
    const QString root = QString::fromStdString(path);
    return [root] { return std::vector<tvx::platform::Volume>{{root, root, tvx::platform::VolumeKind::Fixed}}; };
}

bool IsFolder(int dirFd, const dirent* e)
{
    if (e->d_type == DT_DIR) return true;
    if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) return false;
    struct stat st;
    return ::fstatat(dirFd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

bool IsDots(const char* name) { return name[0] == '.' && (!name[1] || (name[1] == '.' && !name[2])); }

// The subfolders of a folder; with `firstOnly`, stops at the first.
std::vector<std::string> Subfolders(const std::string& path, bool firstOnly)
{
    std::vector<std::string> found;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return found;
    while (dirent* e = ::readdir(dir)) {
        if (IsDots(e->d_name) || !IsFolder(::dirfd(dir), e)) continue;
        found.emplace_back(e->d_name);
        if (firstOnly) break;
    }
    ::closedir(dir);
    return found;
}

// A folder's subfolders, and for each whether it has one of its own.
void FloorOpen(const std::string& path)
{
    int withChildren = 0;
    for (const std::string& child : Subfolders(path, false))
        withChildren += !Subfolders(path + "/" + child, true).empty();
    benchmark::DoNotOptimize(withChildren);
}

void BM_ExpandAndSelectFolderWith10000Subfolders(benchmark::State& state)
{
    bench::TempFolder volume("tvx-bench-tree");
    const std::string big = volume.Sub("big");
    ::mkdir(big.c_str(), 0755);
    for (int i = 0; i < 10000; ++i) ::mkdir((big + "/sub" + std::to_string(i)).c_str(), 0755);
    const QString qbig = QString::fromStdString(big);

    for (auto _ : state) {
        auto a = bench::Alternate(5, [&] { FloorOpen(volume.Path()), FloorOpen(big); },
                                  [&] {
                                      // A new tree each round: nothing is loaded yet.
                                      tvx::TNrvDirTreeW tree(nullptr, OneVolume(volume.Path()), volume.Path().c_str());
                                      tree.resize(300, 600);
                                      tree.show();
                                      const QModelIndex root = tree.Model()->index(0, 0, tree.RootNode());
                                      tree.expand(root);
                                      tree.expand(tree.ChildNamed(root, QStringLiteral("big"), false));
                                      if (!tree.NavigateTo(qbig)) state.SkipWithError("navigation failed");
                                      QApplication::processEvents();
                                      tree.viewport()->repaint();
                                  });
        bench::Report(state, a);
    }
}

void BM_OpenEmptyFolderBesideThreeFoldersOf100000Files(benchmark::State& state)
{
    bench::TempFolder volume("tvx-bench-tree");
    for (const char* name : {"a", "b", "c"}) {
        ::mkdir(volume.Sub(name).c_str(), 0755);
        bench::FillWithFiles(volume.Sub(name), 100000);
    }
    ::mkdir(volume.Sub("empty").c_str(), 0755);
    const QString empty = QString::fromStdString(volume.Sub("empty"));

    for (auto _ : state) {
        auto a = bench::Alternate(5, [&] { FloorOpen(volume.Path()); },
                                  [&] {
                                      tvx::TNrvDirTreeW tree(nullptr, OneVolume(volume.Path()), volume.Path().c_str());
                                      tree.resize(300, 600);
                                      tree.show();
                                      if (!tree.NavigateTo(empty)) state.SkipWithError("navigation failed");
                                      QApplication::processEvents();
                                      tree.viewport()->repaint();
                                  });
        bench::Report(state, a);
    }
}

BENCHMARK(BM_ExpandAndSelectFolderWith10000Subfolders)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEmptyFolderBesideThreeFoldersOf100000Files)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::RunWidgetBenchmarks(argc, argv); }
