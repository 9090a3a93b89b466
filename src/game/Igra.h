// The game window, the hero and the zombie, and the rules that work on them.
#pragma once

#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

#include <array>

class player {
public:
    // Loads the sixteen heading sprites; a failure is left in spriteLoadFailure.
    player();
    void Recalculate();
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

struct TLevelEntry {
    int threshold;
    int level;
};

extern player hero;
extern monster enemy;
// Entry i - 1 grants level i at i x i x 100 experience; filled with the game window.
extern std::array<TLevelEntry, 100> levelTable;

// Map view
// Why the hero's sprites could not be loaded; empty when all were.
extern QString spriteLoadFailure;
inline constexpr int mapWidth = 200;
inline constexpr int mapHeight = 200;
// The frame is composed here off screen; created empty with the game window.
extern TBitmap* mapBuffer;
// Draws on the game window's Image1.
extern TControlCanvas* mapCanvas;
// Composes the map picture and the hero's sprite and shows them in the map area.
void DrawMap();

class TGame : public TForm {
public:
    TGame();

    // Frame
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    TTabSheet* TabSheet4;
    TTabSheet* TabSheet5;
    TTimer* Timer3;
    TTimer* Timer4;
    TTimer* Regenerate;

    // Page "Карта"
    TImage* Image1;
    TPanel* Panel1;
    TLabel* Label43;

    // Page "Инфо"

    // Page "Город"

    // Page "Инвентарь"
    TLabel* Label54;

    // Page "Драка"

    void RegenerateTimer(TObject* Sender);

    // Map view and steering
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormWindowDeactivate(TObject* Sender);
    void Timer3Timer(TObject* Sender);
    void Timer4Timer(TObject* Sender);
    void Image1Click(TObject* Sender);

private:
    void CreateControls();
    void CreateMapPage();
};

extern TGame* Game;
