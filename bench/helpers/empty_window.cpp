// An empty QMainWindow in a program of its own that links Qt Widgets only: the floor of
// any Qt Widgets program, without the libraries and the relocations of this one.
// bench_ui_startup runs it as its "minimal" child; like the others it tells the parent
// its CPU time at the first paint and ends after painting once more.

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(900, 600);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (const char* fd = std::getenv("TVX_BENCH_FIRST_PAINT_FD")) {
        struct timespec t;
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%.3f", static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6);
        if (::write(std::atoi(fd), text, static_cast<size_t>(length)) != length) std::perror("first paint");
    }
    QApplication::processEvents();
    window.repaint();
    std::fflush(nullptr);
    ::_exit(0);
}
