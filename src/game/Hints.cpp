/*
 * Holds the one shared hint buffer; dismissing the window, by click or by deactivation, also
 * empties it, so no hint stays pending.
 */
#include "Hints.h"

std::array<QString, 10> hintLines;
std::array<TColor, 10> hintColors{};
Thint* hint = nullptr;

void ClearHint() {
    hintLines.fill(QString());
    hintColors.fill(clWhite);
}

Thint::Thint() {
    CreateControls();
    hintColors.fill(clWhite);
}

void Thint::Label1Click(TObject*) {
    Close();
    ClearHint();
}

void Thint::FormDeactivate(TObject* Sender) { Label1Click(Sender); }
