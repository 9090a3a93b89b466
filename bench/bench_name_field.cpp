// What a player pays for pasting a long name again and again: the new-character dialog opened,
// a 10 000-character name pasted over the field's text, the hero confirmed, 100 times. Resident
// memory after the 10th and after the 100th round shows whether the field's undo history grows
// (it held every paste, about 300 KB each, before it kept one step).
#include "game/Igra.h"
#include "game/Newgame.h"

#include "BenchMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace {

double ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024;
}

void PasteAndConfirm() {
    NGForm->Show();
    NGForm->Edit1->Widget()->selectAll();
    NGForm->Edit1->Widget()->paste();
    QCoreApplication::processEvents();
    NGForm->Button1->Widget()->click();
    QCoreApplication::processEvents();
}

void PasteLongNameHundredTimes(benchmark::State& state) {
    QGuiApplication::clipboard()->setText(QString(10000, u'ж'));
    NGForm->RadioButton1->Widget()->click();
    for (auto _ : state) {
        double afterTen = 0;
        for (int round = 1; round <= 100; ++round) {
            PasteAndConfirm();
            if (round == 10) afterTen = ResidentKiB();
        }
        const double afterHundred = ResidentKiB();
        state.counters["rss_after_10_KiB"] = afterTen;
        state.counters["rss_after_100_KiB"] = afterHundred;
        state.counters["growth_per_paste_KiB"] = (afterHundred - afterTen) / 90;
    }
}
BENCHMARK(PasteLongNameHundredTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunGameBenchmarks(argc, argv); }
