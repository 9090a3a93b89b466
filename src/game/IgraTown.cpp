// The town: work for copper and the potion shop.
#include "Igra.h"

#include "Hints.h"
#include "vcl/Dialogs.h"

namespace {
constexpr int kWorkSteps = 1000;
} // namespace

void TGame::Button3Click(TObject*) {
    Flip(Button3);
    Flip(ProgressBar1);
    ProgressBar1->SetPosition(0);
    ShowMessage("Крути мышкой");
}

// Work is under way while the bar is shown; its position is the progress, so every move over the
// page's free area is one step of it.
void TGame::TabSheet3MouseMove(TObject*, TShiftState, int, int) {
    if (ProgressBar1->Visible()) ProgressBar1->SetPosition(ProgressBar1->Position() + 1);
    if (ProgressBar1->Position() >= kWorkSteps) {
        ProgressBar1->SetPosition(0);
        Flip(Button3);
        Flip(ProgressBar1);
        PayForWork();
    }
    ClearHint();
}

void TGame::Button4Click(TObject*) {
    BuyPotion();
    Label56->SetNumber(hero.copper);
}
