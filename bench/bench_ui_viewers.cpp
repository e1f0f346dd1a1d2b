// What a user waits for when selecting files with the viewers on, beside its floor in
// the same run on the same file system (the folder comes from TMPDIR):
//  - selecting a text file: the summary and the peek shown (floor: open, read 2,048
//    bytes, close), with the bytes read per selection from /proc/self/io;
//  - moving through 1,000 text files with the Down key (key repeat is ~30 per second);
//  - selecting a 20-megapixel JPEG: the preview shown (floor: QImageReader decoding at
//    the view's size alone; and the full-size decode it avoids), with the resident
//    growth that the shown preview keeps.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_ui_viewers

#include "app/main_window.h"
#include "browse/ui/file_list_view.h"
#include "viewers/ui/image_view.h"
#include "viewers/ui/text_peek.h"
#include "viewers/ui/viewers.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QTreeView>

#include <fcntl.h>
#include <ftw.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kTextFiles = 1000;
constexpr int kJpegWidth = 5472; // 20 megapixels, as a common camera makes them
constexpr int kJpegHeight = 3648;

class BenchFolder {
public:
    BenchFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tvx-bench-viewers-XXXXXX";
        path_ = mkdtemp(pattern.data());
        std::string text;
        for (int line = 0; line < 80; ++line) text += "A line of plain text in a log file, number " + std::to_string(line) + "\n";
        for (int i = 0; i < kTextFiles; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/text_%04d.txt", i);
            std::ofstream(path_ + name, std::ios::binary) << text;
        }
        // A photograph-like picture: gradients with fine detail, so the decoder has work.
        QImage photo(kJpegWidth, kJpegHeight, QImage::Format_RGB32);
        for (int y = 0; y < kJpegHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < kJpegWidth; ++x)
                line[x] = qRgb((x * 255 / kJpegWidth) ^ (y & 15), (y * 255 / kJpegHeight) ^ (x & 7), (x * y) & 255);
        }
        photo.save(QString::fromStdString(path_ + "/zz_photo.jpg"), "JPEG", 90);
    }
    ~BenchFolder()
    {
        nftw(path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
             FTW_DEPTH | FTW_PHYS);
    }
    const std::string& Path() const { return path_; }
    QString QPath() const { return QString::fromStdString(path_); }

private:
    std::string path_;
};

BenchFolder& Folder()
{
    static BenchFolder folder;
    return folder;
}

// The main window on the bench folder with both viewers on; it goes before the
// application does.
std::unique_ptr<tvx::TfrmTVX> window;

tvx::TfrmTVX& Window()
{
    if (!window) {
        window = std::make_unique<tvx::TfrmTVX>(&tvx::platform::MountedVolumes);
        window->show();
        window->CandidateList()->SetDirectory(Folder().QPath());
        window->Viewers().SetTextPeekEnabled(true);
        window->Viewers().SetImageViewEnabled(true);
        QApplication::processEvents();
    }
    return *window;
}

long long ProcValue(const char* file, const char* key)
{
    std::ifstream in(file);
    std::string name;
    long long value = 0;
    while (in >> name) {
        if (name == key) {
            in >> value;
            return value;
        }
    }
    return 0;
}

long long BytesRead() { return ProcValue("/proc/self/io", "rchar:"); }
long long ResidentKb() { return ProcValue("/proc/self/status", "VmRSS:"); }

void BM_FloorRead2048(benchmark::State& state)
{
    char buffer[2048];
    int i = 0;
    for (auto _ : state) {
        char name[64];
        std::snprintf(name, sizeof name, "/text_%04d.txt", i++ % kTextFiles);
        int fd = ::open((Folder().Path() + name).c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
        ::close(fd);
    }
}
BENCHMARK(BM_FloorRead2048)->Unit(benchmark::kMicrosecond);

// One selection: the summary, the first look read, decoded and painted.
void BM_SelectTextFile(benchmark::State& state)
{
    tvx::TfrmTVX& w = Window();
    tvx::TNrvFileListViewW* list = w.CandidateList();
    int i = 0;
    long long read = 0;
    // Reading the counter is a read too.
    const long long first = BytesRead();
    const long long counterRead = BytesRead() - first;
    for (auto _ : state) {
        const long long before = BytesRead();
        list->SetChosenIndex(i++ % kTextFiles);
        w.Viewers().Peek().View()->viewport()->repaint();
        read += BytesRead() - before - counterRead;
    }
    state.counters["bytes_read_per_selection"] = static_cast<double>(read) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SelectTextFile)->Unit(benchmark::kMicrosecond);

// Down through all 1,000 files, each shown and painted; the time per key is the figure.
void BM_ArrowKeysThroughFiles(benchmark::State& state)
{
    tvx::TfrmTVX& w = Window();
    QTreeView* view = w.CandidateList()->DetailView();
    for (auto _ : state) {
        w.CandidateList()->SetChosenIndex(0);
        for (int i = 1; i < kTextFiles; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(view, &press);
            w.Viewers().Peek().View()->viewport()->repaint();
        }
    }
    // Seconds per key press.
    state.counters["per_key"] = benchmark::Counter(kTextFiles - 1, benchmark::Counter::kIsIterationInvariantRate |
                                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_ArrowKeysThroughFiles)->Unit(benchmark::kMillisecond);

QSize AreaSize() { return Window().Pages().pnlImage->size(); }

void BM_FloorJpegDecodeAtViewSize(benchmark::State& state)
{
    const QString path = Folder().QPath() + QStringLiteral("/zz_photo.jpg");
    const QSize target = QSize(kJpegWidth, kJpegHeight).scaled(AreaSize(), Qt::KeepAspectRatio);
    for (auto _ : state) {
        QImageReader reader(path, "jpeg");
        reader.setScaledSize(target);
        benchmark::DoNotOptimize(reader.read());
    }
    state.counters["view_width"] = target.width();
    state.counters["view_height"] = target.height();
}
BENCHMARK(BM_FloorJpegDecodeAtViewSize)->Unit(benchmark::kMillisecond);

// What the preview avoids: decoding every pixel.
void BM_FullJpegDecode(benchmark::State& state)
{
    const QString path = Folder().QPath() + QStringLiteral("/zz_photo.jpg");
    QImageReader::setAllocationLimit(512);
    for (auto _ : state) {
        QImageReader reader(path, "jpeg");
        benchmark::DoNotOptimize(reader.read());
    }
}
BENCHMARK(BM_FullJpegDecode)->Unit(benchmark::kMillisecond);

// Selecting the photograph: probed, decoded at the view's size, shown and painted.
void BM_SelectJpeg20Mp(benchmark::State& state)
{
    tvx::TfrmTVX& w = Window();
    tvx::TNrvFileListViewW* list = w.CandidateList();
    const int photo = list->FindCaption(QStringLiteral("zz_photo.jpg"));
    long long grownKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list->SetChosenIndex(0); // a text file: the picture is let go
        malloc_trim(0);
        const long long before = ResidentKb();
        state.ResumeTiming();
        list->SetChosenIndex(photo);
        w.Pages().img->repaint();
        state.PauseTiming();
        grownKb = ResidentKb() - before;
        state.ResumeTiming();
    }
    state.counters["preview_width"] = w.Viewers().Image().Preview().width();
    state.counters["resident_growth_kb"] = static_cast<double>(grownKb);
    state.counters["full_picture_kb"] = static_cast<double>(kJpegWidth) * kJpegHeight * 4 / 1024;
}
BENCHMARK(BM_SelectJpeg20Mp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Folder();
    Window();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
