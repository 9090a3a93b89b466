// One frame of the map view beside a plain copy of the same 400 x 400 pixels.
#include "game/Igra.h"

#include "BenchMain.h"

#include <QCoreApplication>
#include <QImage>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// A step of a pixel to and fro: every frame is made again.
void DrawMapOnce(benchmark::State& state) {
    hero.y = 40.25;
    int turn = 0;
    for (auto _ : state) {
        hero.x = 85.5 + (turn ^= 1);
        DrawMap();
    }
}
BENCHMARK(DrawMapOnce);

// The timer's redraw of the frame the view shows already.
void DrawMapUnchanged(benchmark::State& state) {
    hero.x = 85.5;
    hero.y = 40.25;
    DrawMap();
    for (auto _ : state)
        DrawMap();
}
BENCHMARK(DrawMapUnchanged);

// The least any frame costs: its 400 x 400 pixels moved once, row by row.
void CopyFrameOnce(benchmark::State& state) {
    DrawMap();
    const QImage& source = mapBuffer->Image();
    QImage target(400, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int y = 0; y < 400; ++y)
            std::memcpy(target.scanLine(y), source.constScanLine(y), 400 * sizeof(QRgb));
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyFrameOnce);

// Counts the paint events of a widget.
class TPaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// With the map page on screen: the frame and the repaint it asks for. A window paints only once
// it is exposed; "paints" tells that every iteration did.
void DrawMapAndRepaint(benchmark::State& state) {
    Game->Show();
    Game->PageControl1->SetActivePageIndex(0);
    while (!Game->Widget()->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    TPaintCount count;
    Game->Image1->Widget()->installEventFilter(&count);
    int turn = 0;
    for (auto _ : state) {
        hero.x = 85.5 + (turn ^= 1);
        DrawMap();
        Game->Image1->Widget()->repaint();
    }
    Game->Image1->Widget()->removeEventFilter(&count);
    state.counters["paints"] = benchmark::Counter(count.paints, benchmark::Counter::kAvgIterations);
    Game->Close();
}
BENCHMARK(DrawMapAndRepaint);

} // namespace

int main(int argc, char** argv) { return RunGameBenchmarks(argc, argv); }
