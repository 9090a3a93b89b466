// The character sheet: its refresh and the "+" buttons that spend free points.
#include "Igra.h"

#include "vcl/Accessibility.h"
#include "vcl/System.h"

namespace {

// The new value is said at once, before the refresh shows it.
void SpendPointAndSay(const TLabel* row, int player::*attribute) {
    // The attribute is read after SpendPoint has raised it, so strength 20 is announced as 21; a
    // refused click says nothing.
    if (SpendPoint(attribute)) Announce(row, row->Caption() + ' ' + IntToStr(hero.*attribute));
}

} // namespace

// Each tick copies the sheet afresh from hero, so code that changes hero need not touch these
// labels.
void TGame::Timer1Timer(TObject*) {
    const bool unspent = hero.freePoints > 0;
    for (TSpeedButton* button : statButtons)
        button->SetVisible(unspent);
    // Label43 sits on the map page, so unspent points show there too.
    Label43->SetVisible(unspent);

    Label7->SetNumber(hero.strength);
    Label8->SetNumber(hero.agility);
    Label9->SetNumber(hero.vitality);
    Label10->SetNumber(hero.mind);
    Label11->SetNumber(hero.luck);
    Label12->SetNumber(hero.willpower);

    Label15->SetNumber(hero.experience);
    Label40->SetNumber(hero.freePoints);
    Label42->SetNumber(hero.level);

    Label28->SetNumber(hero.maxLife);
    Label29->SetNumber(hero.maxMana);
    Label30->SetNumber(hero.lifeRegen);
    Label31->SetNumber(hero.manaRegen);
    // Recalculate overwrites armor but leaves armorBonus alone, so the two are added only for
    // display.
    Label32->SetNumber(hero.armor + hero.armorBonus);
    Label33->SetNumber(hero.defense);
    Label34->SetNumber(hero.attack);
    Label35->SetNumber(hero.vigor);
    Label36->SetNumber(hero.speed);
    Label37->SetNumber(hero.attackSpeed);
    Label38->SetRange(hero.damageMin, hero.damageMax);

    Label60->SetNumber(hero.gold);
    Label61->SetNumber(hero.silver);
    Label62->SetNumber(hero.copper);
    // A gold coin is worth 144 copper, a silver coin 12.
    Label64->SetNumber(hero.gold * 144 + hero.silver * 12 + hero.copper);
    // Must follow Label64, whose text it repeats on the town page: 1 gold, 2 silver and 3 copper
    // give 171.
    Label56->SetCaption(Label64->Caption());

    // Maxima go first because a gauge cuts progress to its current maximum: when full life grows
    // from 300 to 320, the reverse order would leave the bar at 300 until the next tick.
    CGauge5->SetMaxValue(hero.maxLife);
    CGauge6->SetMaxValue(hero.maxMana);
    CGauge5->SetProgress(hero.life);
    Label65->SetNumber(hero.life);
    CGauge6->SetProgress(hero.mana);
    Label66->SetNumber(hero.mana);
}

// Strength also rescales life: at vitality 15, going from 20 to 21 lifts maxLife from 300 to 315,
// and life 150 becomes 157, the half rounded down.
void TGame::SpeedButton1Click(TObject*) { SpendPointAndSay(Label1, &player::strength); }
void TGame::SpeedButton2Click(TObject*) { SpendPointAndSay(Label2, &player::agility); }
void TGame::SpeedButton3Click(TObject*) { SpendPointAndSay(Label3, &player::vitality); }
void TGame::SpeedButton4Click(TObject*) { SpendPointAndSay(Label4, &player::mind); }
// Luck enters no value that Recalculate derives.
void TGame::SpeedButton5Click(TObject*) { SpendPointAndSay(Label5, &player::luck); }
void TGame::SpeedButton6Click(TObject*) { SpendPointAndSay(Label6, &player::willpower); }
