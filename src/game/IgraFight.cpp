// The zombie fight: start, exchanges of blows, flight and victory.
#include "Igra.h"

#include "vcl/Accessibility.h"
#include "vcl/Dialogs.h"
#include "vcl/System.h"

namespace {

void FlipAll(std::initializer_list<TControl*> controls) {
    for (TControl* control : controls)
        Flip(control);
}

} // namespace

// The fight holds no state: what it flips is what is shown, so every handler that ends a fight
// flips back what the start flipped.
void TGame::FlipFightPage(TFightButtons buttons) {
    FlipAll({Button1, TabSheet1, TabSheet2, TabSheet3, CGauge1, CGauge2, CGauge3, CGauge4});
    if (buttons == TFightButtons::Exchange)
        FlipAll({Button2, Button5});
    else
        Flip(Button6);
    FlipAll(
        {Label51, Label50, Label44, Label45, Label46, Label47, Label48, Label49, Label52, Label53});
}

void TGame::ShowFightValues() {
    CGauge1->SetProgress(hero.life);
    Label46->SetNumber(hero.life);
    CGauge2->SetProgress(hero.mana);
    Label47->SetNumber(hero.mana);
    CGauge3->SetProgress(enemy.life);
    Label48->SetNumber(enemy.life);
    CGauge4->SetProgress(enemy.mana);
    Label49->SetNumber(enemy.mana);
    Announce(this, "Жизнь: вы " + IntToStr(hero.life) + ", зомби " + IntToStr(enemy.life));
}

void TGame::Button1Click(TObject*) {
    Label51->SetCaption(hero.name);
    FlipFightPage(TFightButtons::Exchange);
    RollZombie();
    // Maxima before progress: a gauge cuts its progress to the maximum it has.
    CGauge1->SetMaxValue(hero.maxLife);
    CGauge2->SetMaxValue(hero.maxMana);
    CGauge3->SetMaxValue(enemy.life);
    CGauge4->SetMaxValue(enemy.mana);
    Label53->SetRange(hero.damageMin, hero.damageMax);
    Label52->SetRange(enemy.damageMin, enemy.damageMax);
    ShowFightValues();
    Flip(Regenerate);
}

void TGame::Button2Click(TObject*) {
    ExchangeBlows();
    if (hero.life < 1) {
        ShowMessage("Вы умерли");
        Application->Terminate();
    }
    if (enemy.life < 1) {
        FlipAll({Button2, Button5, Button6});
    }
    hero.Recalculate();
    ShowFightValues();
}

void TGame::Button5Click(TObject*) {
    FlipFightPage(TFightButtons::Exchange);
    Flip(Regenerate);
}

void TGame::Button6Click(TObject*) {
    ShowMessage("Вы получили немного опыта и денег");
    CollectVictory();
    FlipFightPage(TFightButtons::Victory);
    Flip(Regenerate);
}
