#include <QGuiApplication>
#ifdef BRICKYARD_BENCH_APP
#include <QApplication>
#endif

#include <benchmark/benchmark.h>

#include "core/settings/ProgramFiles.h"

// The drawing benchmarks need an application object; the window benchmark
// runs on the offscreen platform unless a display is asked for.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef BRICKYARD_BENCH_APP
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    // As the programs' mains do.
    brickyard::SetJournalFolders(
        brickyard::JournalFoldersFor(QCoreApplication::applicationDirPath()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
