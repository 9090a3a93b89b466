// Cost of one refresh of the character sheet, which runs ten times a second for the whole game.
#include "game/Igra.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

// Two heroes that differ in every value the sheet shows, the buttons' visibility included.
player HeroWithOffset(int d) {
    player p = hero;
    int player::*const fields[] = {
        &player::strength, &player::agility,     &player::vitality,  &player::mind,
        &player::luck,     &player::willpower,   &player::level,     &player::experience,
        &player::maxLife,  &player::maxMana,     &player::lifeRegen, &player::manaRegen,
        &player::armor,    &player::defense,     &player::attack,    &player::vigor,
        &player::speed,    &player::attackSpeed, &player::damageMin, &player::damageMax,
        &player::gold,     &player::silver,      &player::copper,    &player::life,
        &player::mana};
    int value = 10;
    for (int player::*field : fields)
        p.*field = value++ * 10 + d;
    p.freePoints = d == 0 ? 0 : 5;
    return p;
}

// The tick and the repaints it asks for.
void Tick() {
    Game->Timer1Timer(Game->Timer1);
    QCoreApplication::processEvents();
}

void BM_RefreshUnchanged(benchmark::State& state) {
    hero = HeroWithOffset(0);
    Tick();
    for (auto _ : state)
        Tick();
}

void BM_RefreshEveryValueChanged(benchmark::State& state) {
    const player heroes[] = {HeroWithOffset(0), HeroWithOffset(1)};
    int turn = 0;
    for (auto _ : state) {
        hero = heroes[turn ^= 1];
        Tick();
    }
}

BENCHMARK(BM_RefreshUnchanged);
BENCHMARK(BM_RefreshEveryValueChanged);

} // namespace

int main(int argc, char** argv) {
    return RunGameBenchmarks(argc, argv, [] {
        // Only the benchmark ticks; the sheet is the page on the screen.
        Game->Timer1->SetEnabled(false);
        Game->Regenerate->SetEnabled(false);
        Game->Show();
        Game->PageControl1->SetActivePageIndex(1);
        QCoreApplication::processEvents();
    });
}
