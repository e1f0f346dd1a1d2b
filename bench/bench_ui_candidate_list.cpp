// Opening a folder of 100,000 or 1,000,000 files in the main window, as a user does it:
// the folder tree selects the folder, the candidate list fills, sorts by name as the
// window does, and the view lays out and paints its rows. Beside it, the floor: a bare
// readdir + fstatat of the same folder, run in turn with it in the same process.
// Then the resident memory a filled folder keeps, and a click on each column header.
//
// The folders are made under TMPDIR: run it once with a disk folder and once on tmpfs.
//   QT_QPA_PLATFORM=offscreen TMPDIR=/tmp build-rel/bench/bench_ui_candidate_list

#include "app/main_window.h"
#include "browse/candidate_store.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "bench_support.h"
#include "bench_ui_support.h"

#include <QApplication>
#include <QTreeView>

#include <dirent.h>

#include <memory>

namespace {

bench::FilledFolders& TheFolders()
{
    static bench::FilledFolders folders("tvx-bench-list");
    return folders;
}

// The main window, shown, with its tree and list.
struct Window {
    tvx::TfrmTVX window{&tvx::platform::MountedVolumes};
    Window()
    {
        window.show();
        QApplication::processEvents();
    }
    tvx::TNrvDirTreeW* Tree() { return window.Navigation()->Tree(); }
    tvx::TNrvFileListViewW* List() { return window.CandidateList(); }
    void Open(const std::string& path)
    {
        Tree()->NavigateTo(QString::fromStdString(path));
        QApplication::processEvents();
        List()->view()->viewport()->repaint();
    }
};

int64_t ReaddirFstatat(const std::string& path)
{
    DIR* dir = ::opendir(path.c_str());
    const int fd = ::dirfd(dir);
    int64_t bytes = 0;
    while (dirent* entry = ::readdir(dir)) {
        struct stat st;
        if (::fstatat(fd, entry->d_name, &st, 0) == 0) bytes += st.st_size;
    }
    ::closedir(dir);
    return bytes;
}

void BM_OpenFolder(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    const std::string& big = TheFolders().WithFiles(files);
    const std::string& empty = TheFolders().Empty();
    Window w;
    w.Open(empty);
    const int rounds = files >= 1000000 ? 3 : 7;
    for (auto _ : state) {
        auto a = bench::Alternate(
            rounds, [&] { benchmark::DoNotOptimize(ReaddirFstatat(big)); }, [&] { w.Open(big); },
            [&] { w.Open(empty); });
        bench::Report(state, a);
    }
    w.Open(big);
    state.counters["candidates"] = w.List()->ItemCount();
}

// What a filled folder keeps resident (rows, view, caches), per candidate, and the peak
// while opening it.
void BM_MemoryPerCandidate(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    const std::string& big = TheFolders().WithFiles(files);
    const std::string& empty = TheFolders().Empty();
    Window w;
    w.Open(empty);
    for (auto _ : state) {
        bench::SettleMemory();
        const long before = bench::ResidentKiB();
        w.Open(big);
        const long after = bench::ResidentKiB();
        const long peak = bench::PeakResidentKiB();
        const double count = w.List()->ItemCount();
        state.counters["resident_bytes_per_candidate"] = (after - before) * 1024.0 / count;
        state.counters["peak_bytes_per_candidate"] = (peak - before) * 1024.0 / count;
        w.Open(empty);
    }
}

// The floor of a sort: the keys in a plain vector, sorted with std::sort.
void SortFloor(int column, const tvx::TNrvFileListViewW& list)
{
    const int n = list.ItemCount();
    if (column == 0) {
        std::vector<std::u16string> names;
        names.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) names.push_back(list.ItemAt(i).toStdU16String());
        std::sort(names.begin(), names.end(),
                  [](const auto& a, const auto& b) { return tvx::CompareCaptions(a, b) < 0; });
        benchmark::DoNotOptimize(names.data());
        return;
    }
    std::vector<int64_t> keys;
    keys.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const tvx::ItemNfo nfo = list.ItemNfoAt(i);
        keys.push_back(column == 1 ? static_cast<int64_t>(nfo.size) : column == 2 ? nfo.icon : nfo.modifiedMs);
    }
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
}

// One click on a column header of a filled folder, with the repaint; each click
// reverses the order, as the user sees it.
void BM_SortByColumn(benchmark::State& state)
{
    const int column = static_cast<int>(state.range(0));
    const int files = static_cast<int>(state.range(1));
    const std::string& big = TheFolders().WithFiles(files); // before the tree reads its parent
    Window w;
    w.Open(big);
    w.List()->SetChosenIndex(500);
    tvx::TNrvFileListViewW* list = w.List();
    if (list->ItemCount() != files) state.SkipWithError("the folder was not listed whole");
    for (auto _ : state) {
        auto a = bench::Alternate(5, [&] { SortFloor(column, *list); },
                                  [&] {
                                      list->ColClick(column);
                                      list->view()->viewport()->repaint();
                                  });
        bench::Report(state, a);
    }
    state.counters["candidates"] = list->ItemCount();
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Memory first: later runs leave freed heap behind that would hide growth.
BENCHMARK(BM_MemoryPerCandidate)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFolder)->Apply(Sizes);
BENCHMARK(BM_SortByColumn)
    ->ArgsProduct({{0, 1, 2, 3}, {100000, 1000000}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::RunWidgetBenchmarks(argc, argv); }
