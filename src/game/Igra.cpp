// The rules' globals, the game window's construction, and regeneration.
#include "Igra.h"

// Fills the shared tables once the controls exist, and on each Regenerate tick adds regeneration
// to the hero's life and mana, capped at their maxima.
monster enemy;
std::array<TLevelEntry, 100> levelTable;
std::array<TSpeedButton*, 6> statButtons;
TGame* Game = nullptr;

TGame::TGame() {
    CreateControls();
    // CreateControls has to run first: it assigns these buttons and the Image1 used below.
    statButtons = {SpeedButton1, SpeedButton2, SpeedButton3,
                   SpeedButton4, SpeedButton5, SpeedButton6};
    for (int i = 1; i <= 100; ++i)
        levelTable[i - 1] = {i * i * 100, i};
    mapBuffer = new TBitmap();
    mapCanvas = new TControlCanvas(Image1);
}

void TGame::RegenerateTimer(TObject*) {
    hero.life = hero.life + hero.lifeRegen;
    hero.mana = hero.mana + hero.manaRegen;
    if (hero.life > hero.maxLife) hero.life = hero.maxLife;
    if (hero.mana > hero.maxMana) hero.mana = hero.maxMana;
}
