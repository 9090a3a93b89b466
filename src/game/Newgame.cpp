/*
 * Lets the player choose a class and a name, then opens the game window. Each radio button writes
 * its class into the shared hero and refreshes the preview, so the hero already changes before the
 * choice is confirmed. Confirming adds the name and fills life and mana. The mouse handlers set or
 * clear the hint, and the timer shows it.
 */
#include "Newgame.h"

#include "Hints.h"
#include "HintsCatalogue.h"
#include "Igra.h"
#include "vcl/Dialogs.h"
#include "vcl/System.h"

TNGForm* NGForm = nullptr;

namespace {

// Where Timer1 saw the cursor at the end of its last tick.
TPoint timer1LastSeen;

// Choosing a class is previewed at once.
void ChooseAndPreview(const TClassRow& row) {
    // The class goes first, because the preview reads its numbers back from the hero.
    ChooseClass(row);
    NGForm->ShowClassPreview();
}

} // namespace

TNGForm::TNGForm() { CreateControls(); }

// The buttons follow the order of classRows, and the hints below follow the buttons, so all three
// must be reordered together.
void TNGForm::RadioButton1Click(TObject*) { ChooseAndPreview(classRows[0]); }
void TNGForm::RadioButton2Click(TObject*) { ChooseAndPreview(classRows[1]); }
void TNGForm::RadioButton3Click(TObject*) { ChooseAndPreview(classRows[2]); }
void TNGForm::RadioButton4Click(TObject*) { ChooseAndPreview(classRows[3]); }

void TNGForm::ShowClassPreview() {
    Memo1->SetText(QString());
    Memo1->AddLine(hero.className);
    Memo1->AddLine("Сила: " + IntToStr(hero.strength));
    Memo1->AddLine("Ловкость: " + IntToStr(hero.agility));
    Memo1->AddLine("Живучесть: " + IntToStr(hero.vitality));
    Memo1->AddLine("Разум: " + IntToStr(hero.mind));
    Memo1->AddLine("Удача: " + IntToStr(hero.luck));
    Memo1->AddLine("Сила воли(дух): " + IntToStr(hero.willpower));
    Memo1->AddLine("Здоровье: " + IntToStr(hero.vitality * hero.strength));
    // Whole-number division drops the remainder: strength 25 and agility 30 make 750, shown as 3
    // to 7.
    const int blow = hero.strength * hero.agility;
    Memo1->AddLine("Урон: " + RangeToStr(blow / 200, blow / 100));
    // The class name on top stays in view.
    Memo1->SetSelStart(0);
}

void TNGForm::Button1Click(TObject*) {
    // An empty class name means that no class has been chosen; the form then stays open and the
    // hero is left as it was.
    if (hero.className.isEmpty()) {
        ShowMessage("Выберите хоть что нибудь!");
        return;
    }
    ClearHint();
    Close();
    hero.name = Edit1->Text();
    hero.life = hero.maxLife;
    hero.mana = hero.maxMana;
    Game->Show();
}

void TNGForm::Timer1Timer(TObject*) { ShowHintAtRest(timer1LastSeen); }

void TNGForm::FormMouseMove(TObject*, TShiftState, int, int) { ClearHint(); }
void TNGForm::RadioButton1MouseMove(TObject*, TShiftState, int, int) { SetHint(warriorHint); }
void TNGForm::RadioButton2MouseMove(TObject*, TShiftState, int, int) { SetHint(paladinHint); }
void TNGForm::RadioButton3MouseMove(TObject*, TShiftState, int, int) { SetHint(elfHint); }
void TNGForm::RadioButton4MouseMove(TObject*, TShiftState, int, int) { SetHint(mageHint); }
void TNGForm::Label1MouseMove(TObject*, TShiftState, int, int) { SetHint(nameHint); }
void TNGForm::Button1MouseMove(TObject*, TShiftState, int, int) { SetHint(confirmHint); }
