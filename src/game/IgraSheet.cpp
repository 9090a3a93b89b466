// The character sheet: its refresh and the "+" buttons that spend free points.
#include "Igra.h"

#include "vcl/Accessibility.h"
#include "vcl/System.h"

namespace {

// A current value that the "+" button keeps at the same share of its maximum.
struct TShare {
    int player::*current;
    int player::*maximum;
};
constexpr TShare lifeShare{&player::life, &player::maxLife};
constexpr TShare manaShare{&player::mana, &player::maxMana};

// A click that comes after the last point was spent, before the refresh hid the buttons, is
// refused: points never go below 0. The new value is said at once, before the refresh shows it.
void SpendPoint(const TLabel* row, int player::*attribute, const TShare* kept = nullptr) {
    if (hero.freePoints <= 0) return;
    const double ratio = kept ? double(hero.*kept->current) / hero.*kept->maximum : 0;
    hero.*attribute += 1;
    hero.freePoints -= 1;
    hero.Recalculate();
    if (kept) hero.*kept->current = int(hero.*kept->maximum * ratio);
    Announce(row, row->Caption() + ' ' + IntToStr(hero.*attribute));
}

} // namespace

void TGame::Timer1Timer(TObject*) {
    const bool unspent = hero.freePoints > 0;
    for (TSpeedButton* button : statButtons)
        button->SetVisible(unspent);
    Label43->SetVisible(unspent);

    Label7->SetCaption(IntToStr(hero.strength));
    Label8->SetCaption(IntToStr(hero.agility));
    Label9->SetCaption(IntToStr(hero.vitality));
    Label10->SetCaption(IntToStr(hero.mind));
    Label11->SetCaption(IntToStr(hero.luck));
    Label12->SetCaption(IntToStr(hero.willpower));

    Label15->SetCaption(IntToStr(hero.experience));
    Label40->SetCaption(IntToStr(hero.freePoints));
    Label42->SetCaption(IntToStr(hero.level));

    Label28->SetCaption(IntToStr(hero.maxLife));
    Label29->SetCaption(IntToStr(hero.maxMana));
    Label30->SetCaption(IntToStr(hero.lifeRegen));
    Label31->SetCaption(IntToStr(hero.manaRegen));
    Label32->SetCaption(IntToStr(hero.armor + hero.armorBonus));
    Label33->SetCaption(IntToStr(hero.defense));
    Label34->SetCaption(IntToStr(hero.attack));
    Label35->SetCaption(IntToStr(hero.vigor));
    Label36->SetCaption(IntToStr(hero.speed));
    Label37->SetCaption(IntToStr(hero.attackSpeed));
    Label38->SetCaption(RangeToStr(hero.damageMin, hero.damageMax));

    Label60->SetCaption(IntToStr(hero.gold));
    Label61->SetCaption(IntToStr(hero.silver));
    Label62->SetCaption(IntToStr(hero.copper));
    // A gold coin is worth 144 copper, a silver coin 12.
    Label64->SetCaption(IntToStr(hero.gold * 144 + hero.silver * 12 + hero.copper));
    Label56->SetCaption(Label64->Caption());

    CGauge5->SetMaxValue(hero.maxLife);
    CGauge6->SetMaxValue(hero.maxMana);
    CGauge5->SetProgress(hero.life);
    Label65->SetCaption(IntToStr(hero.life));
    CGauge6->SetProgress(hero.mana);
    Label66->SetCaption(IntToStr(hero.mana));
}

void TGame::SpeedButton1Click(TObject*) { SpendPoint(Label1, &player::strength, &lifeShare); }
void TGame::SpeedButton2Click(TObject*) { SpendPoint(Label2, &player::agility); }
void TGame::SpeedButton3Click(TObject*) { SpendPoint(Label3, &player::vitality, &lifeShare); }
void TGame::SpeedButton4Click(TObject*) { SpendPoint(Label4, &player::mind, &manaShare); }
void TGame::SpeedButton5Click(TObject*) { SpendPoint(Label5, &player::luck); }
void TGame::SpeedButton6Click(TObject*) { SpendPoint(Label6, &player::willpower, &manaShare); }
