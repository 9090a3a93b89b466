// The hero's rules: derived values, level-ups and regeneration.
#include "GrimTest.h"

#include "game/Igra.h"

// Checks the hero's arithmetic by writing fields straight into the global hero, calling one rule
// and comparing what it left behind. Most tests go through SetAttributes and then Recalculate,
// which derives the values and grants levels, while regeneration calls the Game form's timer
// handler directly. Because the tests share that hero, init puts the kept copy back before each
// test function and each data row, so no row sees the previous one's level or experience. The
// forms are built once beforehand, since the timer handler belongs to one of them.
class Rules : public QObject {
    Q_OBJECT
    const KeptHero pristine;

private slots:
    void initTestCase() { BuildForms(); }
    void init() { pristine.Restore(); }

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
    // Entry i belongs to level i + 1 and its threshold is 100 times that level squared: index 9 is
    // level 10, so 100 x 10 x 10 = 10000.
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
    for (const THeroClass& c : heroClasses) {
        const TDerived& d = c.derived;
        // The temporary UTF-8 array lives until the end of this statement, and newRow keeps its
        // own copy of the name.
        QTest::newRow(c.name.toUtf8().constData())
            << c.attributes
            << QList<int>{d.maxLife,   d.maxMana,   d.lifeRegen, d.manaRegen, d.armor,
                          d.damageMin, d.damageMax, d.vigor,     d.speed};
    }
    // Uneven attributes show up rounding that round numbers would hide. The large results are
    // exact products: 551 is 19 x 29, 273 is 7 x 39 and 1131 is 29 x 39.
    QTest::newRow("truncating") << QList<int>{19, 9, 29, 7, 0, 39}
                                << QList<int>{551, 273, 2, 3, 3, 0, 1, 1131, 26};
    QTest::newRow("zero") << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void Rules::derivedValues() {
    QFETCH(QList<int>, attributes);
    QFETCH(QList<int>, derived);
    SetAttributes(attributes);
    hero.Recalculate();
    const QList<int> got{hero.maxLife,   hero.maxMana,   hero.lifeRegen, hero.manaRegen, hero.armor,
                         hero.damageMin, hero.damageMax, hero.vigor,     hero.speed};
    QCOMPARE(got, derived);
    // The restored hero brings too little experience for a level, so recalculating must leave
    // level and points alone.
    QCOMPARE(hero.level, 0);
    QCOMPARE(hero.freePoints, 0);
}

void Rules::luckChangesNothing() {
    SetAttributes(heroClasses[0].attributes); // "Воин"
    hero.Recalculate();
    // A full copy taken after the first Recalculate, so luck is the only input that differs in the
    // second.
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
    // Several levels can come from one call: 1000 passes 100, 400 and 900 but not 1600, giving 3
    // levels at 5 points each.
    QTest::newRow("1000 at once") << 1000 << 0 << 3 << 15;
    QTest::newRow("950 at level 3") << 950 << 3 << 3 << 0;
    QTest::newRow("1600 at level 3") << 1600 << 3 << 4 << 5;
    // 150 experience alone is worth level 1, yet a hero already at 5 is not lowered.
    QTest::newRow("level above n is kept") << 150 << 5 << 5 << 0;
    QTest::newRow("1000000") << 1000000 << 0 << 100 << 500;
    QTest::newRow("beyond the table") << 5000000 << 100 << 100 << 0;
}

void Rules::levelUps() {
    QFETCH(int, experience);
    QFETCH(int, levelBefore);
    QFETCH(int, levelAfter);
    QFETCH(int, pointsGained);
    SetAttributes(heroClasses[0].attributes); // "Воин"
    hero.experience = experience;
    hero.level = levelBefore;
    // Starting from 2 rather than 0 shows that new points are added to unspent ones.
    hero.freePoints = 2;
    hero.life = 7;
    hero.mana = 3;
    hero.Recalculate();
    QCOMPARE(hero.level, levelAfter);
    QCOMPARE(hero.freePoints, 2 + pointsGained);
    const bool refilled = levelAfter > levelBefore;
    // A gained level fills life to 300 and mana to 80; otherwise the odd starting values 7 and 3
    // must survive untouched.
    QCOMPARE(hero.life, refilled ? 300 : 7);
    QCOMPARE(hero.mana, refilled ? 80 : 3);
}

void Rules::noLevelLeavesLifeAndMana() {
    SetAttributes(heroClasses[3].attributes); // "Маг"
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
    // Only the maximum clamps: -5 + 2 stays at -3 instead of being lifted to 0.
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
    // One direct call stands for one tick, so no waiting is needed. Mana would reach 10 + 3 = 13
    // and is held at 12 in each row.
    Game->RegenerateTimer(nullptr);
    QCOMPARE(hero.life, lifeAfter);
    QCOMPARE(hero.mana, 12);
}

GRIM_TEST_MAIN(Rules)
#include "tst_rules.moc"
