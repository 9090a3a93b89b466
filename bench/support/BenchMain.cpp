/*
 * Builds the game's forms, lets the caller adjust them through `prepare`, then runs the registered
 * benchmarks in the same process.
 */
#include "BenchMain.h"

#include "game/Main.h"

#include <benchmark/benchmark.h>

int RunGameBenchmarks(int argc, char** argv, const std::function<void()>& prepare) {
    // Offscreen unless told otherwise, e.g. QT_QPA_PLATFORM=xcb under xvfb-run.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    InitResources();
    TApplication application(argc, argv);
    application.Initialize();
    CreateForms();
    // The default argument is an empty function, and calling that would throw
    // std::bad_function_call.
    if (prepare) prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
