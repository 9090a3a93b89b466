// The hero and the zombie, and the rules that work on them: no window takes part here, so the
// rules are read and tested apart from the pages that show them. player's sprites and steps on
// the map: IgraPlayer.cpp; everything else: IgraRules.cpp.
#pragma once

#include <QString>
#include <array>

class TBitmap;

class player {
public:
    // Loads the sixteen heading sprites; a failure is left in spriteLoadFailure.
    player();
    void Recalculate();
    // One tick of the timer Regenerate: life and mana grow by their regeneration, up to the maxima.
    void RegenerationTick();
    // Sprite slot 0 becomes a copy of the sprite of the heading.
    void SetSprite(int heading);
    // Moves along the heading, backward when distance is negative, unless the sprite would
    // leave the map.
    void Step(double distance);

    double x = 0;
    double y = 0;
    int heading = 0;
    int level = 0;
    int experience = 0;
    int strength = 0;
    int agility = 0;
    int vitality = 0;
    int mind = 0;
    int luck = 0;
    int willpower = 0;
    int freePoints = 0;
    int maxLife = 0;
    int maxMana = 0;
    int lifeRegen = 0;
    int manaRegen = 0;
    int armor = 0;
    int armorBonus = 0;
    int life = 0;
    int mana = 0;
    int defense = 0;
    int attack = 0;
    int damageMin = 0;
    int damageMax = 0;
    int speed = 0;
    int attackSpeed = 0;
    int vigor = 0;
    QString name;
    QString className;
    int gold = 0;
    int silver = 0;
    int copper = 0;
    // Slot 0 is drawn on the map; slot h holds the sprite of heading h.
    std::array<TBitmap*, 17> sprites{};
    // Entry h - 1 names the file of heading h, relative to the folder that holds data/player.
    std::array<QString, 16> spriteFiles;
};

class monster {
public:
    int life = 0;
    int mana = 0;
    int damageMin = 0;
    int damageMax = 0;
};

extern player hero;
// Why the hero's sprites could not be loaded; empty when all were.
extern QString spriteLoadFailure;
extern monster enemy;

// ---- Levels

struct TLevelEntry {
    int threshold;
    int level;
};

// Entry i - 1 grants level i at i x i x 100 experience; filled by FillLevelTable.
extern std::array<TLevelEntry, 100> levelTable;
// Done once, with the game window, before anything can call Recalculate.
void FillLevelTable();

// ---- The character sheet

// One free point spent on the attribute; a current value whose maximum the attribute enters
// keeps its share of the new maximum. False, and nothing changed, when no point is left.
bool SpendPoint(int player::*attribute);

// ---- The new-character dialog

// One class of the dialog: its name, which becomes the hero's className, and its attributes.
struct TClassRow {
    const char* name;
    int strength, agility, vitality, mind, luck, willpower;
};

// In the order of the dialog's buttons: "Воин", "Палладин", "Эльф", "Маг".
extern const std::array<TClassRow, 4> classRows;
// The row's attributes and name on the hero at level 0, recalculated; nothing else changes.
void ChooseClass(const TClassRow& row);

// ---- The fight

// The zombie is rolled from the hero as he is now; draws in this order: life, damageMin,
// damageMax.
void RollZombie();
// The hero's blow on the zombie, then the zombie's on the hero, drawn in that order.
void ExchangeBlows();
// The victory's experience and copper, recalculated.
void CollectVictory();

// ---- The town

// The pay for one piece of work.
void PayForWork();
// A potion is bought when the hero has the copper and is not at full life.
void BuyPotion();
