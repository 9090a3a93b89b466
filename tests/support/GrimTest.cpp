/*
 * Prepares the shared hero from a table of four classes and creates the game's windows on the
 * first request.
 */
#include "GrimTest.h"

const QList<THeroClass> heroClasses = {
    {"Воин", {20, 15, 15, 8, 12, 10}, {300, 80, 1, 1, 3, 1, 3, 150, 22}},
    {"Палладин", {15, 15, 12, 13, 13, 12}, {180, 156, 1, 1, 2, 1, 2, 144, 18}},
    {"Эльф", {12, 20, 13, 15, 8, 12}, {156, 180, 1, 1, 3, 1, 2, 156, 26}},
    {"Маг", {12, 15, 10, 20, 8, 15}, {120, 300, 1, 1, 2, 0, 1, 150, 15}},
};

void SetAttributes(const QList<int>& attributes) {
    hero.strength = attributes[0];
    hero.agility = attributes[1];
    hero.vitality = attributes[2];
    hero.mind = attributes[3];
    hero.luck = attributes[4];
    hero.willpower = attributes[5];
}

void MakeWarrior() {
    SetAttributes(heroClasses[0].attributes);
    hero.Recalculate();
    // Has to follow Recalculate(): the maxima come from the attributes just set, and earlier the
    // old ones would be copied.
    hero.life = hero.maxLife;
    hero.mana = hero.maxMana;
}

void BuildForms() {
    if (!MenuForm) CreateForms();
}
