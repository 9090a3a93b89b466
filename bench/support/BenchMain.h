// The benchmarks' common start: the game's windows, built as start-up does, on the offscreen
// platform unless QT_QPA_PLATFORM names another.
#pragma once

#include <functional>

// Builds the windows, runs `prepare`, then every registered benchmark.
int RunGameBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {});
