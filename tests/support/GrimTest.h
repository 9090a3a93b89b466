// What the game's tests share, on top of the layer's (VclTest.h): a main that also carries the
// game's resources, building the game's windows, a copy of the hero, and the four classes of the
// new-character dialog.
#pragma once

#include "VclTest.h"
#include "game/Igra.h"
#include "game/Main.h"

#include <QList>
#include <QString>

// The body of a test main like QTEST_MAIN's, with the game's pictures and icons and the layer's
// application object.
template <class TestClass> int RunTests(int argc, char** argv) {
    InitResources();
    return RunVclTests<TestClass>(argc, argv);
}

// A test main like QTEST_MAIN, but with the application object of the game.
#define GRIM_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char** argv) { return RunTests<TestClass>(argc, argv); }

// A copy of the hero, put back by Restore() and when the copy goes, so that what a test does to
// the hero ends with it.
class KeptHero {
public:
    KeptHero() = default;
    KeptHero(const KeptHero&) = delete;
    KeptHero& operator=(const KeptHero&) = delete;
    ~KeptHero() { Restore(); }
    void Restore() const { hero = kept; }

private:
    const player kept = hero;
};

// What the rules derive from a class's attributes.
struct TDerived {
    int maxLife, maxMana, lifeRegen, manaRegen, armor, damageMin, damageMax, vigor, speed;
};

// One of the classes of the new-character dialog: the caption of its button, which becomes the
// hero's className, the attributes it gives (strength, agility, vitality, mind, luck, willpower)
// and what the rules derive from them.
struct THeroClass {
    QString name;
    QList<int> attributes;
    TDerived derived;
};

// In the order of the dialog's buttons: "Воин", "Палладин", "Эльф", "Маг".
extern const QList<THeroClass> heroClasses;

// Gives the hero the attributes, in the order of THeroClass::attributes.
void SetAttributes(const QList<int>& attributes);

// The "Воин" class's attributes on the hero, derived values recalculated, life and mana full:
// maxLife 300, maxMana 80, damage 1-3, speed 22.
void MakeWarrior();

// Creates the seven windows as start-up does, once per test process; the event loop is not run.
void BuildForms();
