#include "Igra.h"

// Before the hero, whose construction writes it.
QString spriteLoadFailure;
player hero;
monster enemy;
std::array<TLevelEntry, 100> levelTable;
std::array<TSpeedButton*, 6> statButtons;
TGame* Game = nullptr;

void player::Recalculate() {
    maxLife = vitality * strength;
    maxMana = mind * willpower;
    lifeRegen = vitality / 10;
    manaRegen = willpower / 10;
    armor = (agility + vitality) / 10;
    damageMax = (strength * agility) / 100;
    damageMin = (strength * agility) / 200;
    vigor = vitality * willpower;
    speed = (agility * vitality) / 10;
    // Every entry is visited, so several levels can come at once.
    for (const TLevelEntry& entry : levelTable) {
        if (experience >= entry.threshold && level < entry.level) {
            level = level + 1;
            freePoints = freePoints + 5;
            life = maxLife;
            mana = maxMana;
        }
    }
}

TGame::TGame() {
    CreateControls();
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
