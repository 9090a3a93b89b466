// Small fixtures that several tests share: a bare form, a copy of the hero, a spy on the work Qt
// does, and the four classes of the new-character dialog.
#pragma once

#include "game/Igra.h"
#include "vcl/Forms.h"

#include <QList>
#include <QObject>
#include <QString>

// A bare form of the layer ("test", 300 x 200 unless the description says otherwise) that records
// what it hears: clicks on its free area, the keys it holds, and each time one of its controls
// takes the keyboard from it. A test that binds a handler itself replaces the record.
class TTestForm : public TForm {
public:
    explicit TTestForm(const TFormProps& p = {
                           .Caption = "test", .ClientWidth = 300, .ClientHeight = 200});
    using TForm::Event;

    int clicks = 0;
    QList<WORD> keys;
    int keysTaken = 0;
};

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

// Counts the paint events, and the resizes and layout requests, of the widgets it watches.
struct WorkSpy : QObject {
    int paints = 0;
    int geometry = 0;
    int Work() const { return paints + geometry; }
    bool eventFilter(QObject* watched, QEvent* e) override;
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
