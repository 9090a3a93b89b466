// The rules apart from the windows: derived values, level-ups, regeneration, spending a point,
// the classes, the fight's rolls and blows, the victory, the work's pay and the potion.
#include "GrimTest.h"

#include "game/IgraRules.h"

#include <QApplication>

// Sets the shared `hero` and `enemy` to known values, calls one rule and compares what the rule
// wrote back. FillLevelTable runs once before the tests, because level-ups are counted against
// that table, and the hero kept at construction is restored before each test function and each
// data row, so a row may overwrite `hero` without cleaning up. Many tests come in pairs: the _data
// function lists inputs with expected results, and its partner fetches one row at a time. Rules
// that draw random numbers run under a ScriptedRandom, which supplies the listed draws and records
// the bound of each request.
class Rules : public QObject {
    Q_OBJECT
    const KeptHero pristine;

private slots:
    void initTestCase() { FillLevelTable(); }
    void init() { pristine.Restore(); }
    // The rules need no window: none was made.
    void cleanupTestCase() { QVERIFY(QApplication::allWidgets().isEmpty()); }

    void levelTableHoldsSquares();
    void derivedValues_data();
    void derivedValues();
    void luckChangesNothing();
    void levelUps_data();
    void levelUps();
    void noLevelLeavesLifeAndMana();
    void regeneration_data();
    void regeneration();
    void spendPoint_data();
    void spendPoint();
    void spendPointWithoutPointsIsRefused();
    void chooseClass_data();
    void chooseClass();
    void rollZombie_data();
    void rollZombie();
    void exchangeBlows_data();
    void exchangeBlows();
    void collectVictory();
    void payForWork_data();
    void payForWork();
    void buyPotion_data();
    void buyPotion();
};

namespace {

// In the order of THeroClass::attributes.
constexpr int player::*attributes[] = {&player::strength, &player::agility, &player::vitality,
                                       &player::mind,     &player::luck,    &player::willpower};

} // namespace

// Entry i holds level i + 1 and the threshold 100 * (i + 1) squared: index 9 gives 100 * 10 * 10 =
// 10000, and index 99 gives 1000000.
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
    for (const THeroClass& c : heroClasses) {
        const TDerived& d = c.derived;
        QTest::newRow(c.name.toUtf8().constData())
            << c.attributes
            << QList<int>{d.maxLife,   d.maxMana,   d.lifeRegen, d.manaRegen, d.armor,
                          d.damageMin, d.damageMax, d.vigor,     d.speed};
    }
    // The products can be followed by hand: maximum life is strength times vitality, 19 * 29 =
    // 551, maximum mana is mind times willpower, 7 * 39 = 273, and vigor matches 29 * 39 = 1131.
    // The attributes ending in 9 make a rounded-up quotient differ from a truncated one.
    QTest::newRow("truncating") << QList<int>{19, 9, 29, 7, 0, 39}
                                << QList<int>{551, 273, 2, 3, 3, 0, 1, 1131, 26};
    // With no attributes the derived values stay 0 and get no minimum, unlike the zombie's
    // damageMax in rollZombie.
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
    // Recalculate also hands out levels, so these two checks hold only because the restored hero
    // has less than 100 experience.
    QCOMPARE(hero.level, 0);
    QCOMPARE(hero.freePoints, 0);
}

void Rules::luckChangesNothing() {
    SetAttributes(heroClasses[0].attributes); // "Воин"
    hero.Recalculate();
    const player before = hero;
    // A value this far above the class's own would show up even if a formula took only a small
    // share of luck and truncated it.
    hero.luck = 500;
    hero.Recalculate();
    QCOMPARE(hero.maxLife, before.maxLife);
    QCOMPARE(hero.maxMana, before.maxMana);
    QCOMPARE(hero.armor, before.armor);
    QCOMPARE(hero.damageMax, before.damageMax);
    QCOMPARE(hero.speed, before.speed);
    QCOMPARE(hero.vigor, before.vigor);
}

// The thresholds around these rows are 100, 400, 900 and 1600, and a level brings five points. So
// 1000 experience passes three of them at once and yields level 3 with 15 points, while 150 is
// worth only level 1 and must not pull a hero down from level 5.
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
    SetAttributes(heroClasses[0].attributes); // "Воин"
    hero.experience = experience;
    hero.level = levelBefore;
    // Starting from 2 points shows that new points are added and do not replace the old ones. Life
    // and mana start below their maxima so that a refill can be seen.
    hero.freePoints = 2;
    hero.life = 7;
    hero.mana = 3;
    hero.Recalculate();
    QCOMPARE(hero.level, levelAfter);
    QCOMPARE(hero.freePoints, 2 + pointsGained);
    // Only a gained level fills life and mana. The 300 and 80 below are the maxima of the class
    // set above, so they change with its attributes.
    const bool refilled = levelAfter > levelBefore;
    QCOMPARE(hero.life, refilled ? 300 : 7);
    QCOMPARE(hero.mana, refilled ? 80 : 3);
}

void Rules::noLevelLeavesLifeAndMana() {
    SetAttributes(heroClasses[3].attributes); // "Маг"
    hero.life = 500; // above the maximum after a class change: only regeneration lowers it
    hero.mana = 1;
    // Too little experience for a level means no refill, and Recalculate itself does not cut life
    // down to the new maximum either.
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
    // The cap applies to the sum and not just to the gain: 450 + 1 is cut to 300.
    QTest::newRow("above the maximum drops to it") << 450 << 1 << 300 << 300;
    // Negative life is not raised to 0 first: -5 + 2 = -3.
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
    // The mana side is the same in each row: 10 + 3 = 13 is cut to 12, whatever happens to life.
    hero.mana = 10;
    hero.manaRegen = 3;
    hero.maxMana = 12;
    hero.RegenerationTick();
    QCOMPARE(hero.life, lifeAfter);
    QCOMPARE(hero.mana, 12);
}

// Strength, agility and vitality 15, mind 8, willpower 10: life 100 of 225, mana 40 of 80.
void Rules::spendPoint_data() {
    QTest::addColumn<int>("attribute"); // index into attributes
    QTest::addColumn<int>("lifeAfter");
    QTest::addColumn<int>("manaAfter");
    // The current value is scaled by new maximum over old, dropping the fraction. Strength 16
    // makes the maximum 16 * 15 = 240, and 100 * 240 / 225 = 106.67 becomes 106. Mind 9 gives 9 *
    // 10 = 90 and 40 * 90 / 80 = 45; willpower 11 gives 8 * 11 = 88 and so 44.
    QTest::newRow("strength keeps the share of life") << 0 << 106 << 40;
    QTest::newRow("agility keeps both") << 1 << 100 << 40;
    QTest::newRow("vitality keeps the share of life") << 2 << 106 << 40;
    QTest::newRow("mind keeps the share of mana") << 3 << 100 << 45;
    QTest::newRow("luck keeps both") << 4 << 100 << 40;
    QTest::newRow("willpower keeps the share of mana") << 5 << 100 << 44;
}

void Rules::spendPoint() {
    QFETCH(int, attribute);
    QFETCH(int, lifeAfter);
    QFETCH(int, manaAfter);
    SetAttributes({15, 15, 15, 8, 12, 10});
    // The maxima must be in place before life and mana are set, since SpendPoint measures the
    // shares against the old maxima.
    hero.Recalculate();
    hero.life = 100, hero.mana = 40, hero.freePoints = 2;
    // Taken before the call, because SpendPoint changes the attribute in place.
    const int raised = hero.*attributes[attribute] + 1;
    QVERIFY(SpendPoint(attributes[attribute]));
    QCOMPARE(hero.*attributes[attribute], raised);
    QCOMPARE(hero.freePoints, 1);
    QCOMPARE(hero.life, lifeAfter);
    QCOMPARE(hero.mana, manaAfter);
}

void Rules::spendPointWithoutPointsIsRefused() {
    MakeWarrior();
    const player before = hero;
    // A hero without free points gets false back, and neither the attribute nor life may move.
    QVERIFY(!SpendPoint(&player::strength));
    QCOMPARE(hero.strength, before.strength);
    QCOMPARE(hero.freePoints, 0);
    QCOMPARE(hero.life, before.life);
}

void Rules::chooseClass_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < heroClasses.size(); ++i)
        QTest::newRow(heroClasses[i].name.toUtf8().constData()) << i;
}

// The rows are those of the dialog's classes; only the attributes, the name and the level are set,
// and the level-ups that the experience earns come at once.
void Rules::chooseClass() {
    QFETCH(int, row);
    // The old level must be dropped before the experience is counted again. 415 lies between 400
    // and 900, which gives level 2 and 2 * 5 points on top of the 6 held, 16 in all. Had level 7
    // stayed, no points would have come.
    hero.experience = 415, hero.level = 7, hero.freePoints = 6, hero.copper = 9;
    ChooseClass(classRows[row]);
    QList<int> got;
    for (int player::*attribute : attributes)
        got << hero.*attribute;
    QCOMPARE(got, heroClasses[row].attributes);
    QCOMPARE(hero.className, heroClasses[row].name);
    QCOMPARE(hero.maxLife, heroClasses[row].derived.maxLife);
    QCOMPARE(hero.level, 2);
    QCOMPARE(hero.freePoints, 16);
    QCOMPARE(hero.experience, 415);
    QCOMPARE(hero.copper, 9);
}

void Rules::rollZombie_data() {
    QTest::addColumn<int>("maxLife");
    QTest::addColumn<int>("damageMin");
    QTest::addColumn<int>("damageMax");
    QTest::addColumn<QList<int>>("rolls");
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QList<int>>("zombie"); // life, damageMin, damageMax
    // Life starts at a third of the hero's maximum and the draw is added: 100 / 3 = 33, plus 32 is
    // 65. The damage bounds start from halves: 5 / 2 = 2 plus 1 is 3, and 10 / 2 = 5 plus 4 is 9.
    // The same three quotients are the bounds asked for, in the order life, damageMin, damageMax.
    QTest::newRow("highest draws")
        << 100 << 5 << 10 << QList<int>{32, 1, 4} << QList<int>{33, 2, 5} << QList<int>{65, 3, 9};
    // Here 2 / 3, 0 / 2 and 1 / 2 are all 0, so the generator is asked for a bound of 0 three
    // times. Only damageMax is lifted to 1.
    QTest::newRow("damageMax 0 becomes 1, life stays 0")
        << 2 << 0 << 1 << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << QList<int>{0, 0, 1};
}

void Rules::rollZombie() {
    QFETCH(int, maxLife);
    QFETCH(int, damageMin);
    QFETCH(int, damageMax);
    QFETCH(QList<int>, rolls);
    QFETCH(QList<int>, asked);
    QFETCH(QList<int>, zombie);
    hero.maxLife = maxLife, hero.damageMin = damageMin, hero.damageMax = damageMax;
    // A fresh enemy keeps values of an earlier row from passing for rolled ones.
    enemy = monster{};
    ScriptedRandom scripted(rolls);
    RollZombie();
    QCOMPARE(scripted.asked, asked);
    QCOMPARE(QList<int>({enemy.life, enemy.damageMin, enemy.damageMax}), zombie);
    QCOMPARE(enemy.mana, 0);
}

// The hero strikes for 1-3, the zombie for 2-6.
void Rules::exchangeBlows_data() {
    QTest::addColumn<int>("zombieLife");
    QTest::addColumn<QList<int>>("rolls"); // the hero's, then the zombie's
    QTest::addColumn<int>("zombieAfter");
    QTest::addColumn<int>("heroAfter");
    // A blow is the striker's minimum plus the draw: 1 + 2 = 3 leaves the zombie 5 - 3 = 2, and 2
    // + 4 = 6 leaves the hero 300 - 6 = 294.
    QTest::newRow("highest blows") << 5 << QList<int>{2, 4} << 2 << 294;
    // The hero's blow of 1 brings the zombie to 0, yet its draw is still made and costs the hero 2
    // life.
    QTest::newRow("a dead zombie strikes back") << 1 << QList<int>{0, 0} << 0 << 298;
}

void Rules::exchangeBlows() {
    QFETCH(int, zombieLife);
    QFETCH(QList<int>, rolls);
    QFETCH(int, zombieAfter);
    QFETCH(int, heroAfter);
    MakeWarrior();
    enemy = monster{zombieLife, 0, 2, 6};
    ScriptedRandom scripted(rolls);
    ExchangeBlows();
    // The bounds are maximum - minimum + 1, which is 3 for the hero's 1-3 and 5 for the zombie's
    // 2-6. The hero draws first.
    QCOMPARE(scripted.asked, QList<int>({3, 5}));
    QCOMPARE(enemy.life, zombieAfter);
    QCOMPARE(hero.life, heroAfter);
}

void Rules::collectVictory() {
    MakeWarrior();
    // 85 experience is 15 short of the first level, so the victory has to reach exactly 100, gain
    // the level and refill life from 1 to 300. The single draw of 4 goes with a gain of 19 copper.
    hero.experience = 85, hero.copper = 7, hero.life = 1;
    ScriptedRandom scripted({4});
    CollectVictory();
    QCOMPARE(scripted.asked, QList<int>({11}));
    QCOMPARE(hero.experience, 100);
    QCOMPARE(hero.copper, 26);
    QCOMPARE(hero.level, 1);
    QCOMPARE(hero.life, 300);
}

// Pay is 10 copper plus a draw from 0 to 10, added to the 5 already held: 5 + 10 + 0 = 15 and 5 +
// 10 + 10 = 25.
void Rules::payForWork_data() {
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("copperAfter");
    QTest::newRow("lowest") << 0 << 15;
    QTest::newRow("highest") << 10 << 25;
}

void Rules::payForWork() {
    QFETCH(int, roll);
    QFETCH(int, copperAfter);
    hero.copper = 5;
    ScriptedRandom scripted({roll});
    PayForWork();
    QCOMPARE(scripted.asked, QList<int>({11}));
    QCOMPARE(hero.copper, copperAfter);
}

// A potion costs 20 copper and gives 10 life, cut at the maximum: 297 + 10 becomes 300. Exactly 20
// copper is enough. A hero who is short of copper or already at full life keeps both values
// unchanged.
void Rules::buyPotion_data() {
    QTest::addColumn<int>("copper");
    QTest::addColumn<int>("life");
    QTest::addColumn<int>("copperAfter");
    QTest::addColumn<int>("lifeAfter");
    QTest::newRow("ten life") << 50 << 100 << 30 << 110;
    QTest::newRow("up to the maximum") << 20 << 297 << 0 << 300;
    QTest::newRow("19 copper buy nothing") << 19 << 100 << 19 << 100;
    QTest::newRow("nothing at full life") << 500 << 300 << 500 << 300;
}

void Rules::buyPotion() {
    QFETCH(int, copper);
    QFETCH(int, life);
    QFETCH(int, copperAfter);
    QFETCH(int, lifeAfter);
    hero.maxLife = 300, hero.copper = copper, hero.life = life;
    hero.gold = 1, hero.silver = 1; // only copper pays
    BuyPotion();
    QCOMPARE(hero.copper, copperAfter);
    QCOMPARE(hero.life, lifeAfter);
}

GRIM_TEST_MAIN(Rules)
#include "tst_rules.moc"
