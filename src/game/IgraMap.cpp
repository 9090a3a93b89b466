// The map view and steering the hero on it.
#include "Hints.h"
#include "Igra.h"
#include "Imgs.h"

#include "vcl/Accessibility.h"
#include "vcl/System.h"

#include <algorithm>

TBitmap* mapBuffer = nullptr;
TControlCanvas* mapCanvas = nullptr;

namespace {

bool TurnsLeft(WORD key) { return key == vkA || key == vkLeft; }
bool TurnsRight(WORD key) { return key == vkD || key == vkRight; }
bool StepsForward(WORD key) { return key == vkW || key == vkUp; }
bool WalksBackward(WORD key) { return key == vkS || key == vkDown; }

// What a sighted player sees of the hero: where the sprite faces, and where it stands.
QString HeadingWords() {
    static const char* const directions[] = {
        "вправо", "вправо, чуть вниз",  "вниз-вправо",  "вниз, чуть вправо",
        "вниз",   "вниз, чуть влево",   "вниз-влево",   "влево, чуть вниз",
        "влево",  "влево, чуть вверх",  "вверх-влево",  "вверх, чуть влево",
        "вверх",  "вверх, чуть вправо", "вверх-вправо", "вправо, чуть вверх"};
    return directions[std::max(hero.heading, 1) - 1];
}
QString PositionWords() { return "x " + IntToStr(int(hero.x)) + ", y " + IntToStr(int(hero.y)); }

} // namespace

void DrawMap() {
    mapBuffer->SetHeight(1000);
    mapBuffer->SetWidth(1000);
    mapBuffer->Canvas()->Draw(0, 0, Img->Image1->Picture());
    mapBuffer->Canvas()->Draw(int(hero.x), int(hero.y), hero.sprites[0]);
    mapCanvas->Draw(0, 0, mapBuffer);
}

void TGame::FormShow(TObject*) { DrawMap(); }

void TGame::Timer3Timer(TObject*) { DrawMap(); }

void TGame::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (PageControl1->ActivePageIndex() == 0) {
        if (TurnsLeft(Key)) {
            hero.heading = hero.heading - 1;
            if (hero.heading <= 0) hero.heading = 16;
        }
        if (WalksBackward(Key)) Timer4->SetEnabled(true);
        if (StepsForward(Key)) hero.Step(hero.speed * 0.1);
        if (TurnsRight(Key)) {
            hero.heading = hero.heading + 1;
            if (hero.heading >= 17) hero.heading = 1;
        }
        hero.SetSprite(hero.heading);
        if (TurnsLeft(Key) || TurnsRight(Key)) Announce(this, HeadingWords());
        if (StepsForward(Key)) Announce(this, PositionWords());
    }
    DrawMap();
    ClearHint();
}

void TGame::FormKeyUp(TObject*, WORD& Key, TShiftState) {
    if (!WalksBackward(Key)) return;
    Timer4->SetEnabled(false);
    if (PageControl1->ActivePageIndex() == 0) Announce(this, PositionWords());
}

// The release of S or Down would go to whichever window or control takes the keyboard over, and
// the hero would walk backward for ever.
void TGame::FormKeyboardLost(TObject*) { Timer4->SetEnabled(false); }

void TGame::Timer4Timer(TObject*) { hero.Step(-hero.speed * 0.05); }

void TGame::Image1Click(TObject*) {
    SetFocus();
    Announce(this, TabSheet1->Caption() + ": " + HeadingWords() + ", " + PositionWords());
}
