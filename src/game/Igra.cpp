// The game window's construction, and the timer of regeneration.
#include "Igra.h"

std::array<TSpeedButton*, 6> statButtons;
TGame* Game = nullptr;

TGame::TGame() {
    CreateControls();
    statButtons = {SpeedButton1, SpeedButton2, SpeedButton3,
                   SpeedButton4, SpeedButton5, SpeedButton6};
    FillLevelTable();
    mapBuffer = new TBitmap();
    mapCanvas = new TControlCanvas(Image1);
}

void TGame::RegenerateTimer(TObject*) { hero.RegenerationTick(); }
