// The benchmarks' common start: the game's windows, built as start-up does, on the offscreen
// platform.
#pragma once

#include <functional>

// Builds the windows, runs `prepare`, then every registered benchmark.
int RunGameBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {});
