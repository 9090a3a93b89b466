// The rules of the hero and the zombie: derived values and levels, regeneration, spending points,
// the classes, the fight and the town.
#include "IgraRules.h"

#include "vcl/System.h"

#include <algorithm>
#include <optional>

monster enemy;
std::array<TLevelEntry, 100> levelTable;

namespace {

constexpr int kPotionPrice = 20;
constexpr int kPotionLife = 10;

// A current value that spending a point keeps at the same share of its maximum.
struct TShare {
    int player::*current;
    int player::*maximum;
};

// The attributes that enter a maximum: maxLife is vitality x strength, maxMana mind x willpower.
std::optional<TShare> KeptShare(int player::*attribute) {
    if (attribute == &player::strength || attribute == &player::vitality)
        return TShare{&player::life, &player::maxLife};
    if (attribute == &player::mind || attribute == &player::willpower)
        return TShare{&player::mana, &player::maxMana};
    return std::nullopt;
}

int Blow(int damageMin, int damageMax) { return damageMin + random(damageMax - damageMin + 1); }

} // namespace

void FillLevelTable() {
    for (int i = 1; i <= 100; ++i)
        levelTable[i - 1] = {i * i * 100, i};
}

void player::Recalculate() {
    maxLife = vitality * strength;
    maxMana = mind * willpower;
    lifeRegen = vitality / 10;
    manaRegen = willpower / 10;
    armor = (agility + vitality) / 10;
    damageMax = (strength * agility) / 100;
    damageMin = (strength * agility) / 200;
    vigor = vitality * willpower;
    speed = (agility * vitality) / 10;
    // Every entry is visited, so several levels can come at once.
    for (const TLevelEntry& entry : levelTable) {
        if (experience >= entry.threshold && level < entry.level) {
            level = level + 1;
            freePoints = freePoints + 5;
            life = maxLife;
            mana = maxMana;
        }
    }
}

void player::RegenerationTick() {
    life = life + lifeRegen;
    mana = mana + manaRegen;
    if (life > maxLife) life = maxLife;
    if (mana > maxMana) mana = maxMana;
}

// A click that comes after the last point was spent, before the refresh hid the buttons, is
// refused: points never go below 0.
bool SpendPoint(int player::*attribute) {
    if (hero.freePoints <= 0) return false;
    const std::optional<TShare> kept = KeptShare(attribute);
    const double ratio = kept ? double(hero.*kept->current) / hero.*kept->maximum : 0;
    hero.*attribute += 1;
    hero.freePoints -= 1;
    hero.Recalculate();
    if (kept) hero.*kept->current = int(hero.*kept->maximum * ratio);
    return true;
}

const std::array<TClassRow, 4> classRows = {{
    {"Воин", 20, 15, 15, 8, 12, 10},
    {"Палладин", 15, 15, 12, 13, 13, 12},
    {"Эльф", 12, 20, 13, 15, 8, 12},
    {"Маг", 12, 15, 10, 20, 8, 15},
}};

void ChooseClass(const TClassRow& row) {
    hero.level = 0;
    hero.strength = row.strength;
    hero.agility = row.agility;
    hero.vitality = row.vitality;
    hero.mind = row.mind;
    hero.luck = row.luck;
    hero.willpower = row.willpower;
    hero.className = QString::fromUtf8(row.name);
    hero.Recalculate();
}

void RollZombie() {
    enemy.life = hero.maxLife / 3 + random(hero.maxLife / 3);
    enemy.damageMin = hero.damageMin / 2 + random(hero.damageMin / 2);
    enemy.damageMax = hero.damageMax / 2 + random(hero.damageMax / 2);
    if (enemy.damageMax == 0) enemy.damageMax = 1;
}

void ExchangeBlows() {
    enemy.life -= Blow(hero.damageMin, hero.damageMax);
    // The zombie strikes back even when the hero's blow has just killed it.
    hero.life -= Blow(enemy.damageMin, enemy.damageMax);
}

void CollectVictory() {
    hero.experience += 15;
    hero.copper += 15 + random(11);
    hero.Recalculate();
}

void PayForWork() { hero.copper += 10 + random(11); }

void BuyPotion() {
    if (hero.copper >= kPotionPrice && hero.life < hero.maxLife) {
        hero.copper -= kPotionPrice;
        hero.life = std::min(hero.life + kPotionLife, hero.maxLife);
    }
}
