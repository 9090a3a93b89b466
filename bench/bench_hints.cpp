// What hover hints cost: a setter on every mouse move, an idle timer tick, and laying out and
// opening the hint window.
#include "game/Hints.h"
#include "game/HintsCatalogue.h"
#include "game/Igra.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

void SetterOnAMouseMove(benchmark::State& state) {
    for (auto _ : state) {
        SetHint(confirmHint);
        benchmark::DoNotOptimize(hintLines[0]);
    }
}
BENCHMARK(SetterOnAMouseMove);

void HoverTickWithNothingPending(benchmark::State& state) {
    ClearHint();
    for (auto _ : state)
        Game->Timer2Timer(Game->Timer2);
}
BENCHMARK(HoverTickWithNothingPending);

// Alternating two hints, so that every call changes the captions and sizes.
void ShowHintWindowFourLines(benchmark::State& state) {
    bool map = false;
    for (auto _ : state) {
        SetHint((map = !map) ? mapHint : confirmHint);
        ShowHintWindow(hintLines, hintColors);
        hint->Close();
    }
}
BENCHMARK(ShowHintWindowFourLines);

} // namespace

int main(int argc, char** argv) { return RunGameBenchmarks(argc, argv); }
