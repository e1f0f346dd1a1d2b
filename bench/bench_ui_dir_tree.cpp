// Expanding a folder with 10,000 subfolders in the folder tree and selecting it.
#include "browse/ui/dir_tree_view.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSubfolders = 10000;

struct BigFolder {
    QTemporaryDir tmp;
    QString vol;
    QString big;
    BigFolder()
    {
        vol = QDir(tmp.path()).canonicalPath();
        big = vol + QStringLiteral("/big");
        QDir dir;
        for (int i = 0; i < kSubfolders; ++i) dir.mkpath(big + QStringLiteral("/sub%1").arg(i));
    }
};

void BM_ExpandAndSelectFolderWith10000Subfolders(benchmark::State& state)
{
    static BigFolder fs;
    const QString vol = fs.vol;
    auto volumes = [vol] { return std::vector<tvx::platform::Volume>{{vol, vol, tvx::platform::VolumeKind::Fixed}}; };
    for (auto _ : state) {
        state.PauseTiming();
        tvx::TNrvDirTreeW tree(nullptr, volumes, vol);
        tree.resize(300, 600);
        tree.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        // Expanding the volume reads "big"'s 10,000 children; expanding "big" reads
        // each of them for its expand button; then "big" becomes the current folder.
        const QModelIndex volume = tree.Model()->index(0, 0, tree.RootNode());
        tree.expand(volume);
        const QModelIndex big = tree.ChildNamed(volume, QStringLiteral("big"), false);
        tree.expand(big);
        if (!tree.NavigateTo(fs.big)) state.SkipWithError("navigation failed");
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(tree.Model()->rowCount(big));
    }
}
BENCHMARK(BM_ExpandAndSelectFolderWith10000Subfolders)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
