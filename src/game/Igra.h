// The game window, the hero and the zombie, and the rules that work on them.
#pragma once

#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Mouse.h"
#include "vcl/StdCtrls.h"

#include <array>

class player {
public:
    void Recalculate();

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
    TTimer* Regenerate;

    // Page "Карта"
    TPanel* Panel1;
    TLabel* Label43;

    // Page "Инфо"

    // Page "Город"

    // Page "Инвентарь"
    TLabel* Label54;

    // Page "Драка"

    void RegenerateTimer(TObject* Sender);

    // Hints: the hover timer, and the mouse moves that set or withdraw a hint
    TTimer* Timer2;
    void Timer2Timer(TObject* Sender);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label4MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label5MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label6MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void TabSheet2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void GroupBox1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Button3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Button4MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Button1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void TabSheet5MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

private:
    void CreateControls();
};

extern TGame* Game;

// Hints
// Lays the hint window out from the ten lines and colours and opens it at the cursor.
void ShowHintWindow(const std::array<QString, 10>& lines, const std::array<TColor, 10>& colors);
// One tick of a hover timer: opens the pending hint when the cursor is still where this timer
// saw it at the end of its previous tick.
void ShowHintAtRest(TPoint& lastSeen);
