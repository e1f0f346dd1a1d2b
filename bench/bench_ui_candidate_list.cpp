// Filling the candidate list from a folder of 100,000 files and showing it, beside the
// floor of a bare readdir + fstatat of the same folder; and sorting by every column.
// Run offscreen: QT_QPA_PLATFORM=offscreen build-rel/bench/bench_ui_candidate_list

#include "browse/ui/file_list_view.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeView>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kFiles = 100000;

// One folder for the whole run, removed at exit.
class BenchFolder {
public:
    BenchFolder()
    {
        char pattern[] = "/tmp/tvx-bench-list-XXXXXX";
        path_ = mkdtemp(pattern);
        static const char* kExtensions[] = {"txt", "jpg", "png", "pdf", "html", "cpp", "h", "mp3", "docx", "zip"};
        for (int i = 0; i < kFiles; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/document_%06d.%s", (i * 7919) % kFiles, kExtensions[i % 10]);
            int fd = ::open((path_ + name).c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd < 0) continue;
            if (ftruncate(fd, (i * 37) % 100000) != 0) std::perror("ftruncate");
            struct timespec times[2] = {{1600000000 + i * 61, 0}, {1600000000 + i * 61, 0}};
            futimens(fd, times);
            ::close(fd);
        }
    }
    ~BenchFolder()
    {
        nftw(path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
             FTW_DEPTH | FTW_PHYS);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

BenchFolder& Folder()
{
    static BenchFolder folder;
    return folder;
}

void BM_FloorReaddirFstatat(benchmark::State& state)
{
    const std::string& path = Folder().Path();
    for (auto _ : state) {
        DIR* dir = opendir(path.c_str());
        int fd = dirfd(dir);
        int64_t entries = 0;
        uint64_t bytes = 0;
        while (dirent* entry = readdir(dir)) {
            struct stat st;
            if (fstatat(fd, entry->d_name, &st, 0) == 0) bytes += static_cast<uint64_t>(st.st_size);
            ++entries;
        }
        closedir(dir);
        benchmark::DoNotOptimize(bytes);
        state.counters["entries"] = static_cast<double>(entries);
    }
}
BENCHMARK(BM_FloorReaddirFstatat)->Unit(benchmark::kMillisecond);

// The fill with every text, type and icon the first screen shows, painted.
void BM_FillAndShow(benchmark::State& state)
{
    const QString path = QString::fromStdString(Folder().Path());
    tvx::TNrvFileListViewW list;
    list.resize(900, 700);
    list.show();
    QApplication::processEvents();
    list.SetDirectory(path);
    for (auto _ : state) {
        list.RefillItems();
        list.view()->viewport()->repaint();
    }
    state.counters["candidates"] = list.ItemCount();
}
BENCHMARK(BM_FillAndShow)->Unit(benchmark::kMillisecond);

// Heap grown by a fill, per candidate (rows, texts on screen, caches).
void BM_MemoryPerCandidate(benchmark::State& state)
{
    const QString path = QString::fromStdString(Folder().Path());
    for (auto _ : state) {
        malloc_trim(0);
        size_t before = mallinfo2().uordblks;
        auto* list = new tvx::TNrvFileListViewW;
        list->resize(900, 700);
        list->show();
        list->SetDirectory(path);
        list->view()->viewport()->repaint();
        size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_candidate"] =
            static_cast<double>(after - before) / static_cast<double>(list->ItemCount());
        delete list;
    }
}
BENCHMARK(BM_MemoryPerCandidate)->Iterations(1)->Unit(benchmark::kMillisecond);

// One click on a column header: sorts all 100,000 rows (reversing each time).
void BM_SortByColumn(benchmark::State& state)
{
    const QString path = QString::fromStdString(Folder().Path());
    tvx::TNrvFileListViewW list;
    list.resize(900, 700);
    list.show();
    list.SetDirectory(path);
    list.SetChosenIndex(500);
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        list.ColClick(column);
        list.view()->viewport()->repaint();
    }
    state.counters["candidates"] = list.ItemCount();
}
BENCHMARK(BM_SortByColumn)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Folder();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
