#pragma once
// What every widget benchmark shares: the application its windows live in.

#include <QApplication>
#include <benchmark/benchmark.h>

namespace bench {

// Runs the benchmarks chosen on the command line inside a QApplication, offscreen
// unless the caller asked for another platform.
inline int RunWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
