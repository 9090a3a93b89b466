// What choosing the window system adds to start-up: a connection to the X server (or the
// compositor's socket) that is closed again before Qt makes its own. Run it inside the session to
// measure, e.g. `xvfb-run -a build/bin/bench_window_system`.
#include "vcl/Platform.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

// The session's own variables, but the platform left to the choice: the benchmarks' start names
// offscreen.
QByteArray SessionVariable(const char* name) {
    return qstrcmp(name, "QT_QPA_PLATFORM") == 0 ? QByteArray() : qgetenv(name);
}

void ChoiceInThisSession(benchmark::State& state) {
    const TWindowSystemChoice first = ChooseWindowSystem(SessionVariable, {}, kDisplayAnswerLimit);
    if (!first.failures.isEmpty()) state.SkipWithError("no display reachable from here");
    state.SetLabel(first.platform.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseWindowSystem(SessionVariable, {}, kDisplayAnswerLimit));
}
BENCHMARK(ChoiceInThisSession)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunGameBenchmarks(argc, argv); }
