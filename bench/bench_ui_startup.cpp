// Start-up to the main window shown and painted, beside the same for an empty
// QMainWindow of the same size (the floor), and for one holding a line of text and a
// tool bar with two theme icons (text_icons_cpu_ms: the fonts and icon themes any such
// window loads). Each start is a child process of its own (this program
// run again with --child=window or --child=empty), the two alternating; the figure is
// the child's CPU time (user + system) as the kernel counts it, so it holds everything:
// loading the libraries, the platform plugin, fonts, the window's own work. Both start
// in a folder of 500 files made under TMPDIR (the program lists its start folder; the
// folder tree looks at the folders beside it and above it, so their contents count too).
// Each child also tells the CPU time it had used when its window was first painted
// (first_paint_*): what the user waits for before seeing the window; the full figure goes on
// to the start folder listed and the window painted once more.
// The empty child shares this program's binary and libraries (GIO's absence included);
// minimal_* is the same empty window in a program of its own that links Qt Widgets only
// (bench_floor_empty_window, beside this one): the floor of any Qt Widgets program.
//   QT_QPA_PLATFORM=offscreen build-rel/bench/bench_ui_startup
//   QT_QPA_PLATFORM=xcb DISPLAY=:84 build-rel/bench/bench_ui_startup   (a real X server)

#include "app/main_window.h"
#include "bench_support.h"
#include "browse/ui/type_icons.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QWindow>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <tuple>

namespace {

constexpr const char* kPaintFdVariable = "TVX_BENCH_FIRST_PAINT_FD";

// Hands the process's CPU time so far to the parent, through the pipe it gave. Never
// inlined, so that a profile can be cut here:
//   valgrind --tool=callgrind --dump-before='*TellFirstPaint*' bench_ui_startup --child=window
[[gnu::noinline]] void TellFirstPaint()
{
    const char* fd = std::getenv(kPaintFdVariable);
    if (!fd) return;
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%.3f", bench::CpuMs());
    if (::write(std::atoi(fd), text, static_cast<size_t>(length)) != length) std::perror("first paint");
}

// Shows the window, waits until the system shows it (the first paint is done when it
// is exposed), paints it once more, and ends at once: what follows (the event loop,
// tearing down) is not part of starting.
[[noreturn]] void ShowAndExit(QWidget& window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    TellFirstPaint();
    QApplication::processEvents();
    window.repaint();
    std::fflush(nullptr);
    ::_exit(0);
}

int RunChild(const char* which, int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrenix"));
    if (std::strcmp(which, "window") == 0) {
        tvx::TfrmTVX window{&tvx::platform::MountedVolumes};
        ShowAndExit(window);
    }
    QMainWindow window;
    window.resize(tvx::TfrmTVX::kDesignWidth, tvx::TfrmTVX::kDesignHeight);
    if (std::strcmp(which, "text") == 0) {
        // What any window with a line of text and a few theme icons pays: the fonts and
        // the icon themes (a name missing from the desktop's theme is looked up in
        // hicolor, as file type icons are).
        tvx::UseDesktopIconTheme();
        auto* label = new QLabel(QStringLiteral("Text"), &window);
        window.setCentralWidget(label);
        QToolBar* bar = window.addToolBar(QStringLiteral("Tools"));
        for (const char* name : {"edit-copy", "image-jpeg"}) {
            QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
            bar->addAction(icon.isNull() ? QIcon::fromTheme(QString::fromLatin1(name) + QStringLiteral("-symbolic")) : icon,
                           QString::fromLatin1(name));
        }
    }
    ShowAndExit(window);
}

struct StartTimes {
    double firstPaintMs = 0; // CPU time until the window was first painted
    double totalMs = 0;      // CPU time of the whole child
};

// The minimal program lies beside this one.
std::string MinimalProgram()
{
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string path(self, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + "bench_floor_empty_window";
}

// One start of this program as the given child ("minimal": the program of its own), in
// milliseconds of CPU time.
StartTimes StartChild(const char* which)
{
    const std::string arg = std::string("--child=") + which;
    const std::string minimal = std::strcmp(which, "minimal") == 0 ? MinimalProgram() : std::string();
    int paint[2];
    if (::pipe(paint) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(paint[0]);
        ::setenv(kPaintFdVariable, std::to_string(paint[1]).c_str(), 1);
        if (!minimal.empty()) ::execl(minimal.c_str(), "bench_floor_empty_window", static_cast<char*>(nullptr));
        else ::execl("/proc/self/exe", "bench_ui_startup", arg.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(paint[1]);
    char text[32] = {};
    ssize_t got = 0;
    for (ssize_t n; got < static_cast<ssize_t>(sizeof text) - 1 &&
                    (n = ::read(paint[0], text + got, sizeof text - 1 - static_cast<size_t>(got))) > 0;)
        got += n;
    ::close(paint[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got == 0) {
        std::fprintf(stderr, "child %s failed\n", which);
        std::exit(1);
    }
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return {std::strtod(text, nullptr), ms(usage.ru_utime) + ms(usage.ru_stime)};
}

void BM_StartUpToPaintedWindow(benchmark::State& state)
{
    bench::TempFolder root("tvx-bench-start");
    const std::string start = root.Sub("start");
    ::mkdir(start.c_str(), 0755);
    bench::FillWithFiles(start, 500);
    if (::chdir(start.c_str()) != 0) state.SkipWithError("cannot enter the start folder");
    for (auto _ : state) {
        bench::Alternation a;
        bench::Alternation paint;
        std::vector<double> textMs;
        std::vector<double> textPaintMs;
        std::vector<double> minimalMs;
        std::vector<double> minimalPaintMs;
        for (int i = 0; i < 15; ++i) {
            for (auto [which, total, first] : {std::tuple{"empty", &a.floorMs, &paint.floorMs},
                                               std::tuple{"minimal", &minimalMs, &minimalPaintMs},
                                               std::tuple{"window", &a.jobMs, &paint.jobMs},
                                               std::tuple{"text", &textMs, &textPaintMs}}) {
                const StartTimes times = StartChild(which);
                total->push_back(times.totalMs);
                first->push_back(times.firstPaintMs);
            }
        }
        bench::Report(state, a);
        state.counters["text_icons_cpu_ms"] = bench::Median(textMs);
        state.counters["ratio_to_text_icons"] = a.JobMedian() / bench::Median(textMs);
        state.counters["first_paint_floor_ms"] = paint.FloorMedian();
        state.counters["first_paint_cpu_ms"] = paint.JobMedian();
        state.counters["first_paint_ratio"] = paint.Ratio();
        state.counters["first_paint_text_icons_ms"] = bench::Median(textPaintMs);
        state.counters["first_paint_ratio_to_text_icons"] = paint.JobMedian() / bench::Median(textPaintMs);
        state.counters["minimal_cpu_ms"] = bench::Median(minimalMs);
        state.counters["ratio_to_minimal"] = a.JobMedian() / bench::Median(minimalMs);
        state.counters["first_paint_minimal_ms"] = bench::Median(minimalPaintMs);
        state.counters["first_paint_ratio_to_minimal"] = paint.JobMedian() / bench::Median(minimalPaintMs);
    }
}
BENCHMARK(BM_StartUpToPaintedWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strncmp(argv[1], "--child=", 8) == 0) return RunChild(argv[1] + 8, argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
