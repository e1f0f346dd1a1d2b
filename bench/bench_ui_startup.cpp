// Start-up to the main window shown and painted, beside the same for an empty
// QMainWindow of the same size (the floor), and for one holding a line of text and a
// tool bar with two theme icons (text_icons_cpu_ms: the fonts and icon themes any such
// window loads). Each start is a child process of its own (this program
// run again with --child=window or --child=empty), the two alternating; the figure is
// the child's CPU time (user + system) as the kernel counts it, so it holds everything:
// loading the libraries, the platform plugin, fonts, the window's own work. Both start
// in a folder of 500 files made under TMPDIR (the program lists its start folder; the
// folder tree looks at the folders beside it and above it, so their contents count too).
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

namespace {

// Shows the window, waits until the system shows it, paints it once more, and ends at
// once: what follows (the event loop, tearing down) is not part of starting.
[[noreturn]] void ShowAndExit(QWidget& window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

// CPU time of one start of this program as the given child, in milliseconds.
double StartChild(const char* which)
{
    const std::string arg = std::string("--child=") + which;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/proc/self/exe", "bench_ui_startup", arg.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed\n", which);
        std::exit(1);
    }
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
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
        std::vector<double> textMs;
        for (int i = 0; i < 15; ++i) {
            a.floorMs.push_back(StartChild("empty"));
            a.jobMs.push_back(StartChild("window"));
            textMs.push_back(StartChild("text"));
        }
        bench::Report(state, a);
        state.counters["text_icons_cpu_ms"] = bench::Median(textMs);
        state.counters["ratio_to_text_icons"] = a.JobMedian() / bench::Median(textMs);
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
