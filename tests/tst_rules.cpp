// The hero's rules: derived values, level-ups and regeneration.
#include "GrimTest.h"

#include "game/Igra.h"

class Rules : public QObject {
    Q_OBJECT
    const player pristine = hero;

    static void SetAttributes(int strength, int agility, int vitality, int mind, int luck,
                              int willpower) {
        hero.strength = strength;
        hero.agility = agility;
        hero.vitality = vitality;
        hero.mind = mind;
        hero.luck = luck;
        hero.willpower = willpower;
    }

private slots:
    void initTestCase() { BuildForms(); }
    void init() { hero = pristine; }

    void levelTableHoldsSquares();
    void derivedValues_data();
    void derivedValues();
    void luckChangesNothing();
    void levelUps_data();
    void levelUps();
    void noLevelLeavesLifeAndMana();
    void regeneration_data();
    void regeneration();
};

void Rules::levelTableHoldsSquares() {
    QCOMPARE(levelTable.size(), 100u);
    QCOMPARE(levelTable[0].threshold, 100);
    QCOMPARE(levelTable[0].level, 1);
    QCOMPARE(levelTable[9].threshold, 10000);
    QCOMPARE(levelTable[99].threshold, 1000000);
    QCOMPARE(levelTable[99].level, 100);
}

void Rules::derivedValues_data() {
    QTest::addColumn<QList<int>>(
        "attributes");                       // strength, agility, vitality, mind, luck, willpower
    QTest::addColumn<QList<int>>("derived"); // maxLife, maxMana, lifeRegen, manaRegen, armor,
                                             // damageMin, damageMax, vigor, speed
    QTest::newRow("warrior") << QList<int>{20, 15, 15, 8, 12, 10}
                             << QList<int>{300, 80, 1, 1, 3, 1, 3, 150, 22};
    QTest::newRow("paladin") << QList<int>{15, 15, 12, 13, 13, 12}
                             << QList<int>{180, 156, 1, 1, 2, 1, 2, 144, 18};
    QTest::newRow("elf") << QList<int>{12, 20, 13, 15, 8, 12}
                         << QList<int>{156, 180, 1, 1, 3, 1, 2, 156, 26};
    QTest::newRow("mage") << QList<int>{12, 15, 10, 20, 8, 15}
                          << QList<int>{120, 300, 1, 1, 2, 0, 1, 150, 15};
    QTest::newRow("truncating") << QList<int>{19, 9, 29, 7, 0, 39}
                                << QList<int>{551, 273, 2, 3, 3, 0, 1, 1131, 26};
    QTest::newRow("zero") << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void Rules::derivedValues() {
    QFETCH(QList<int>, attributes);
    QFETCH(QList<int>, derived);
    SetAttributes(attributes[0], attributes[1], attributes[2], attributes[3], attributes[4],
                  attributes[5]);
    hero.Recalculate();
    const QList<int> got{hero.maxLife,   hero.maxMana,   hero.lifeRegen, hero.manaRegen, hero.armor,
                         hero.damageMin, hero.damageMax, hero.vigor,     hero.speed};
    QCOMPARE(got, derived);
    QCOMPARE(hero.level, 0);
    QCOMPARE(hero.freePoints, 0);
}

void Rules::luckChangesNothing() {
    SetAttributes(20, 15, 15, 8, 12, 10);
    hero.Recalculate();
    const player before = hero;
    hero.luck = 500;
    hero.Recalculate();
    QCOMPARE(hero.maxLife, before.maxLife);
    QCOMPARE(hero.maxMana, before.maxMana);
    QCOMPARE(hero.armor, before.armor);
    QCOMPARE(hero.damageMax, before.damageMax);
    QCOMPARE(hero.speed, before.speed);
    QCOMPARE(hero.vigor, before.vigor);
}

void Rules::levelUps_data() {
    QTest::addColumn<int>("experience");
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<int>("pointsGained");
    QTest::newRow("99 gains nothing") << 99 << 0 << 0 << 0;
    QTest::newRow("exactly 100") << 100 << 0 << 1 << 5;
    QTest::newRow("1000 at once") << 1000 << 0 << 3 << 15;
    QTest::newRow("950 at level 3") << 950 << 3 << 3 << 0;
    QTest::newRow("1600 at level 3") << 1600 << 3 << 4 << 5;
    QTest::newRow("level above n is kept") << 150 << 5 << 5 << 0;
    QTest::newRow("1000000") << 1000000 << 0 << 100 << 500;
    QTest::newRow("beyond the table") << 5000000 << 100 << 100 << 0;
}

void Rules::levelUps() {
    QFETCH(int, experience);
    QFETCH(int, levelBefore);
    QFETCH(int, levelAfter);
    QFETCH(int, pointsGained);
    SetAttributes(20, 15, 15, 8, 12, 10);
    hero.experience = experience;
    hero.level = levelBefore;
    hero.freePoints = 2;
    hero.life = 7;
    hero.mana = 3;
    hero.Recalculate();
    QCOMPARE(hero.level, levelAfter);
    QCOMPARE(hero.freePoints, 2 + pointsGained);
    const bool refilled = levelAfter > levelBefore;
    QCOMPARE(hero.life, refilled ? 300 : 7);
    QCOMPARE(hero.mana, refilled ? 80 : 3);
}

void Rules::noLevelLeavesLifeAndMana() {
    SetAttributes(12, 15, 10, 20, 8, 15);
    hero.life = 500; // above the maximum after a class change: only regeneration lowers it
    hero.mana = 1;
    hero.Recalculate();
    QCOMPARE(hero.life, 500);
    QCOMPARE(hero.mana, 1);
}

void Rules::regeneration_data() {
    QTest::addColumn<int>("life");
    QTest::addColumn<int>("lifeRegen");
    QTest::addColumn<int>("maxLife");
    QTest::addColumn<int>("lifeAfter");
    QTest::newRow("reaches the maximum") << 299 << 1 << 300 << 300;
    QTest::newRow("stays at the maximum") << 300 << 1 << 300 << 300;
    QTest::newRow("above the maximum drops to it") << 450 << 1 << 300 << 300;
    QTest::newRow("no lower bound") << -5 << 2 << 300 << -3;
    QTest::newRow("no character yet") << 0 << 0 << 0 << 0;
}

void Rules::regeneration() {
    QFETCH(int, life);
    QFETCH(int, lifeRegen);
    QFETCH(int, maxLife);
    QFETCH(int, lifeAfter);
    hero.life = life;
    hero.lifeRegen = lifeRegen;
    hero.maxLife = maxLife;
    hero.mana = 10;
    hero.manaRegen = 3;
    hero.maxMana = 12;
    Game->RegenerateTimer(nullptr);
    QCOMPARE(hero.life, lifeAfter);
    QCOMPARE(hero.mana, 12);
}

GRIM_TEST_MAIN(Rules)
#include "tst_rules.moc"
