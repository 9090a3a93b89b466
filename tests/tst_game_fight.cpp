// The fight page: the zombie's roll, exchanges of blows, flight, victory, and what they flip.
#include "GrimTest.h"

#include "game/Igra.h"
#include "vcl/Dialogs.h"
#include "vcl/System.h"

namespace {

// The fight's controls whose visible flag is set, and the regeneration timer if it runs.
QStringList Shown() {
    // Reads each control's own visible flag, not whether it is on screen, so the answer does not
    // depend on which page is in front.
    TGame* g = Game;
    const std::pair<const char*, TControl*> controls[] = {
        {"Button1", g->Button1},     {"TabSheet1", g->TabSheet1}, {"TabSheet2", g->TabSheet2},
        {"TabSheet3", g->TabSheet3}, {"CGauge1", g->CGauge1},     {"CGauge2", g->CGauge2},
        {"CGauge3", g->CGauge3},     {"CGauge4", g->CGauge4},     {"Button2", g->Button2},
        {"Button5", g->Button5},     {"Button6", g->Button6},     {"Label51", g->Label51},
        {"Label50", g->Label50},     {"Label44", g->Label44},     {"Label45", g->Label45},
        {"Label46", g->Label46},     {"Label47", g->Label47},     {"Label48", g->Label48},
        {"Label49", g->Label49},     {"Label52", g->Label52},     {"Label53", g->Label53},
    };
    // The names come out in table order with "Regenerate" last. Callers that expect a sorted list
    // must pass the result through Sorted first.
    QStringList shown;
    for (const auto& [name, control] : controls)
        if (control->Visible()) shown << name;
    if (g->Regenerate->Enabled()) shown << "Regenerate";
    return shown;
}

// The state between fights, written in the order Shown produces, so it is compared without
// sorting. The page names are absent, so the flags of TabSheet1 to TabSheet3 must be off or
// filtered out before the comparison.
const QStringList ready = {"Button1", "Regenerate"};
// The gauges and labels that stay visible from the start of a fight until the victory is
// collected. The two fight states below differ in their buttons alone.
const QStringList values = {"CGauge1", "CGauge2", "CGauge3", "CGauge4", "Label51",
                            "Label50", "Label44", "Label45", "Label46", "Label47",
                            "Label48", "Label49", "Label52", "Label53"};
// Builds the full expected list for a fight state. Starting a fight turns on the flags of
// TabSheet1 to TabSheet3, so they belong here. "Regenerate" is left out on purpose: a match also
// proves that the timer is stopped.
QStringList During(const QStringList& buttons) {
    // During reads values while the constants below are being initialised. This works because
    // namespace-level objects in one source file are initialised in the order of their
    // definitions, so values must stay above fighting and won.
    QStringList shown = QStringList({"TabSheet1", "TabSheet2", "TabSheet3"}) + values + buttons;
    shown.sort();
    return shown;
}
const QStringList fighting = During({"Button2", "Button5"});
// A won fight offers neither another blow nor flight, just the button that collects.
const QStringList won = During({"Button6"});

// The page flags follow the tabs the player clicks during a fight, so that a fight ends with
// them as the clicks left them; what the tabs show is checked by CheckEveryTab.
QStringList WithoutPages(QStringList list) {
    // The list is taken by value, so the caller's copy keeps its page names.
    list.removeIf([](const QString& name) { return name.startsWith("TabSheet"); });
    return list;
}

QStringList Sorted(QStringList list) {
    // Gives Shown's result the same order as During's, so that QCOMPARE tests which names are
    // present and not their sequence.
    list.sort();
    return list;
}

// Zombie: life 100 (300 / 3 + 0), damage 0-1.
void StartFight() {
    // The script must exist before the click, because click() runs the handler before it returns
    // and the handler draws its numbers at once. The three values serve life, least damage and
    // greatest damage, in that order.
    ScriptedRandom rolls({0, 0, 0});
    Game->Button1->Widget()->click();
}

// Exchange with the hero's and then the zombie's roll.
void Exchange(int heroRoll, int zombieRoll) {
    // The order is fixed by the click handler: the hero draws first. For the warrior's damage 1-3
    // a roll of 2 is a blow of 3, and for a zombie's damage 0-1 a roll of 1 is a blow of 1.
    ScriptedRandom rolls({heroRoll, zombieRoll});
    Game->Button2->Widget()->click();
}

void Collect(int copperRoll = 0) {
    // The seam stands before the click because Button6 brings up its message before it draws the
    // copper and pays.
    MessageSeam messages;
    ScriptedRandom rolls({copperRoll});
    Game->Button6->Widget()->click();
}

// Each tab, clicked, shows its own pane and no other.
void CheckEveryTab() {
    // A QCOMPARE that fails in a helper returns from the helper alone. The calling test is marked
    // as failed but carries on with its next line.
    TPageControl* pages = Game->PageControl1;
    QCOMPARE(pages->Tabs()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(pages->Tabs()->isTabVisible(i) && pages->Tabs()->isTabEnabled(i));
        // Changes the tab bar itself, as the player's click does, so the check covers the way from
        // the tab to the page index. The loop ends on tab 4, the fight page, and callers find the
        // form there.
        pages->Tabs()->setCurrentIndex(i);
        QCOMPARE(pages->ActivePageIndex(), i);
        for (int j = 0; j < 5; ++j)
            QCOMPARE(pages->Page(j)->Showing(), i == j);
    }
}

} // namespace

// The tests share one form and the global hero and enemy. init puts the hero and the page flags
// back but does not end a fight, so each test has to leave by Button5 or Button6. pristine is
// constructed with the test object, before initTestCase can change the hero.
class GameFight : public QObject {
    Q_OBJECT
    const KeptHero pristine;
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fightPageAsDesigned();
    void zombieIsRolledFromTheHero_data();
    void zombieIsRolledFromTheHero();
    void flipsOfStartFleeWinAndCollect();
    void exchange_data();
    void exchange();
    void killingClickStillCostsTheHeroABlow();
    void gaugeMaximaAreTakenAtTheStart();
    void potionDuringAFightShowsAfterTheNextExchange();
    void fleeKeepsTheLifeLost();
    void victoryPaysAfterTheMessage_data();
    void victoryPaysAfterTheMessage();
    void everyPageWorksDuringAFight();
    void startFlippedAwayLeavesTheKeysWithTheWindow();
    void manyFightsLeaveTheStartUpState();
};

void GameFight::initTestCase() {
    BuildForms();
    Game->Show();
    // Showing(), mouse clicks and focus need a window that is really on screen, so no test starts
    // before it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
}

void GameFight::init() {
    // Restore comes first, so that the warrior is built from the kept hero and not from what the
    // previous test left.
    pristine.Restore();
    MakeWarrior();
    hero.name = "Гром";
    TPageControl* pages = Game->PageControl1;
    pages->SetActivePageIndex(4);
    // Tab clicks in earlier tests leave page flags behind. They are set by hand here, with the
    // fight page alone on, so that the unfiltered comparison with ready holds.
    for (int i = 0; i < pages->PageCount(); ++i)
        pages->Page(i)->SetVisible(i == 4);
    // A failure in init makes Qt Test skip the test function, so no test runs from a wrong
    // starting state.
    QCOMPARE(Shown(), ready);
}

// Every test ends its fight, as the player would; one that failed midway is ended here.
void GameFight::cleanup() {
    Game->PageControl1->SetActivePageIndex(4);
    // A test that has already failed is not judged a second time. The page flags are filtered out
    // because a test may have clicked through the tabs.
    if (!QTest::currentTestFailed()) QCOMPARE(WithoutPages(Shown()), ready);
    // The visible button tells which state the fight is in: Button5 while both still fight,
    // Button6 once the zombie is down. Between fights neither is visible and nothing is clicked.
    if (Game->Button5->Visible()) Game->Button5->Widget()->click();
    if (Game->Button6->Visible()) Collect();
}

void GameFight::fightPageAsDesigned() {
    TGame* g = Game;
    // These are the captions from the design. Starting a fight overwrites some of them, for
    // example Label51 gets the hero's name, so this test is declared before those that fight: Qt
    // Test runs the slots in order of declaration.
    const struct {
        QWidget* control;
        QRect place;
        QString caption;
    } rows[] = {
        {g->Button1->Widget(), {312, 24, 75, 25}, "Начать!"},
        {g->Button2->Widget(), {312, 56, 75, 25}, "КОЦАТЬ!"},
        {g->Button5->Widget(), {312, 88, 75, 25}, "УБЕЖАТЬ"},
        {g->Button6->Widget(), {312, 120, 75, 25}, "ПОБЕДА!"},
        {g->CGauge1->Widget(), {400, 24, 249, 17}, ""},
        {g->CGauge2->Widget(), {400, 48, 249, 17}, ""},
        {g->CGauge3->Widget(), {56, 24, 249, 17}, ""},
        {g->CGauge4->Widget(), {56, 48, 249, 17}, ""},
        {g->Label46->Widget(), {656, 24, 0, 0}, "1000"},
        {g->Label47->Widget(), {656, 48, 0, 0}, "1000"},
        {g->Label48->Widget(), {8, 24, 0, 0}, "1000"},
        {g->Label49->Widget(), {8, 48, 0, 0}, "1000"},
        {g->Label51->Widget(), {424, 72, 0, 0}, "Игрок 1"},
        {g->Label50->Widget(), {128, 72, 0, 0}, "Зомби"},
        {g->Label44->Widget(), {424, 104, 0, 0}, "Ваш урон:"},
        {g->Label53->Widget(), {488, 104, 0, 0}, "0-0"},
        {g->Label45->Widget(), {128, 104, 0, 0}, "Урон врага:"},
        {g->Label52->Widget(), {200, 104, 0, 0}, "0-0"},
    };
    for (const auto& row : rows) {
        QCOMPARE(row.control->parentWidget(), g->TabSheet5->Widget());
        QCOMPARE(row.control->pos(), row.place.topLeft());
        // Width 0 marks a label that takes its size from its text. That size depends on the font,
        // so only its position is compared.
        if (row.place.width() > 0) QCOMPARE(row.control->size(), row.place.size());
        // The gauges match neither cast, so their empty captions are not compared with anything.
        if (auto* label = qobject_cast<QLabel*>(row.control)) QCOMPARE(label->text(), row.caption);
        if (auto* button = qobject_cast<QAbstractButton*>(row.control))
            QCOMPARE(button->text(), row.caption);
    }
    for (TLabel* name : {g->Label51, g->Label50}) {
        // Compares the families the system resolves, not the names asked for, so the check holds
        // where Arial is replaced by another font.
        QCOMPARE(QFontInfo(name->Widget()->font()).family(), QFontInfo(QFont("Arial")).family());
        QCOMPARE(name->Widget()->font().pixelSize(), 21);
        QVERIFY(name->Widget()->font().italic() && !name->Widget()->font().bold());
        QCOMPARE(name->Widget()->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
}

void GameFight::zombieIsRolledFromTheHero_data() {
    QTest::addColumn<int>("maxLife");
    QTest::addColumn<int>("damageMin");
    QTest::addColumn<int>("damageMax");
    QTest::addColumn<QList<int>>("rolls");
    // The arguments the game is expected to pass to its random function, in order: life, least
    // damage, greatest damage. Each roll must lie below its argument.
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<int>("life");
    QTest::addColumn<QString>("damage");
    // Life is maxLife / 3 plus a roll below that same third: 100 / 3 = 33, so 33 + 0 = 33. Each
    // damage bound is half the hero's plus a roll below that half: 5 / 2 = 2 and 10 / 2 = 5, which
    // gives 2-5.
    QTest::newRow("maxLife 100, lowest")
        << 100 << 5 << 10 << QList<int>{0, 0, 0} << QList<int>{33, 2, 5} << 33 << "2-5";
    // The top of each range: 33 + 32 = 65, 2 + 1 = 3 and 5 + 4 = 9.
    QTest::newRow("maxLife 100, highest")
        << 100 << 5 << 10 << QList<int>{32, 1, 4} << QList<int>{33, 2, 5} << 65 << "3-9";
    QTest::newRow("warrior") << 300 << 1 << 3 << QList<int>{57, 0, 0} << QList<int>{100, 0, 1}
                             << 157 << "0-1";
    // Half of 0 is 0, yet the greatest damage comes out as 1, so even the weakest hero meets a
    // zombie that can hurt. The next row reaches the same result from 1 / 2 = 0.
    QTest::newRow("damage 0-0") << 300 << 0 << 0 << QList<int>{0, 0, 0} << QList<int>{100, 0, 0}
                                << 100 << "0-1";
    QTest::newRow("damage 1-1") << 300 << 1 << 1 << QList<int>{0, 0, 0} << QList<int>{100, 0, 0}
                                << 100 << "0-1";
    // 2 / 3 is 0 in whole numbers, so the random function is asked for 0 and the zombie starts
    // with life 0. The fight must still open.
    QTest::newRow("maxLife below 3")
        << 2 << 0 << 1 << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << 0 << "0-1";
}

void GameFight::zombieIsRolledFromTheHero() {
    QFETCH(int, maxLife);
    QFETCH(int, damageMin);
    QFETCH(int, damageMax);
    QFETCH(QList<int>, rolls);
    QFETCH(QList<int>, asked);
    QFETCH(int, life);
    QFETCH(QString, damage);
    hero.maxLife = maxLife, hero.damageMin = damageMin, hero.damageMax = damageMax;
    // Life is set to the new maximum as well, because the gauge and Label46 are compared with
    // maxLife below.
    hero.life = maxLife;
    {
        ScriptedRandom scripted(rolls);
        Game->Button1->Widget()->click();
        QCOMPARE(scripted.asked, asked);
    }
    QCOMPARE(enemy.life, life);
    QCOMPARE(RangeToStr(enemy.damageMin, enemy.damageMax), damage);
    QCOMPARE(enemy.mana, 0);
    QCOMPARE(Game->Label52->Caption(), damage);
    QCOMPARE(Game->Label53->Caption(), RangeToStr(damageMin, damageMax));
    QCOMPARE(Game->Label51->Caption(), QString("Гром"));
    QCOMPARE(Game->CGauge1->MaxValue(), maxLife);
    // The rows leave maxMana alone, so this is the warrior's own 80.
    QCOMPARE(Game->CGauge2->MaxValue(), 80);
    QCOMPARE(Game->CGauge3->MaxValue(), life);
    QCOMPARE(Game->CGauge4->MaxValue(), 0);
    QCOMPARE(Game->CGauge1->Progress(), maxLife);
    QCOMPARE(Game->CGauge3->Progress(), life);
    QCOMPARE(Game->Label46->Caption(), QString::number(maxLife));
    QCOMPARE(Game->Label48->Caption(), QString::number(life));
    QCOMPARE(Game->Label49->Caption(), QString("0"));
    // Flees in order to hand cleanup the state between fights.
    Game->Button5->Widget()->click();
}

void GameFight::flipsOfStartFleeWinAndCollect() {
    StartFight();
    QCOMPARE(Sorted(Shown()), fighting);
    Game->Button5->Widget()->click();
    QCOMPARE(Shown(), ready);
    StartFight();
    Exchange(0, 0); // 100 - 1
    QCOMPARE(Sorted(Shown()), fighting);
    // Shortens the fight: the rolls used here would need many exchanges to bring 100 down. The
    // next blow is 1 + 1 = 2 and lands exactly on 0, which must already count as a kill.
    enemy.life = 2;
    Exchange(1, 0); // 2 - 2
    QCOMPARE(Sorted(Shown()), won);
    Collect();
    QCOMPARE(Shown(), ready);
}

void GameFight::exchange_data() {
    QTest::addColumn<int>("zombieLife");
    QTest::addColumn<int>("heroRoll");   // of random(3): damage 1-3
    QTest::addColumn<int>("zombieRoll"); // of random(2): damage 0-1
    QTest::addColumn<int>("zombieAfter");
    QTest::addColumn<int>("heroAfter");
    QTest::addColumn<bool>("killed");
    QTest::newRow("both live") << 10 << 0 << 1 << 9 << 299 << false;
    // The boundary of survival: 4 - 3 = 1 keeps the fight going, while the next row's 1 - 1 = 0
    // ends it.
    QTest::newRow("zombie left with 1") << 4 << 2 << 0 << 1 << 300 << false;
    QTest::newRow("zombie at 0") << 1 << 0 << 1 << 0 << 299 << true;
    // 1 - 3 = -2: the surplus of the blow is kept in enemy.life and not cut off at 0.
    QTest::newRow("zombie below 0") << 1 << 2 << 0 << -2 << 300 << true;
}

void GameFight::exchange() {
    QFETCH(int, zombieLife);
    QFETCH(int, heroRoll);
    QFETCH(int, zombieRoll);
    QFETCH(int, zombieAfter);
    QFETCH(int, heroAfter);
    QFETCH(bool, killed);
    StartFight();
    enemy.life = zombieLife;
    hero.vigor = -1; // only Recalculate puts it back
    {
        ScriptedRandom rolls({heroRoll, zombieRoll});
        Game->Button2->Widget()->click();
        // Each argument is the width of a damage range: 3 - 1 + 1 = 3 for the hero, then 1 - 0 + 1
        // = 2 for the zombie. Both are drawn in the killing rows too.
        QCOMPARE(rolls.asked, QList<int>({3, 2}));
    }
    QCOMPARE(enemy.life, zombieAfter);
    QCOMPARE(hero.life, heroAfter);
    QCOMPARE(hero.vigor, 150);
    QCOMPARE(Game->Label48->Caption(), QString::number(zombieAfter));
    // The gauge stops at its minimum while the label shows the raw number: at life -2 the label
    // reads "-2" and the gauge stands at 0.
    QCOMPARE(Game->CGauge3->Progress(), std::max(zombieAfter, 0));
    QCOMPARE(Game->Label46->Caption(), QString::number(heroAfter));
    QCOMPARE(Game->CGauge1->Progress(), heroAfter);
    QCOMPARE(Game->CGauge4->Progress(), 0);
    // The zombie has no mana, so this gauge's maximum is 0 and its percentage has to come out as 0
    // without dividing by that maximum.
    QCOMPARE(Game->CGauge4->PercentDone(), 0);
    QCOMPARE(Game->Label49->Caption(), QString("0"));
    QCOMPARE(Sorted(Shown()), killed ? won : fighting);
    // The way out depends on the state: a won fight is left through Button6, an open one through
    // Button5.
    if (killed)
        Collect();
    else
        Game->Button5->Widget()->click();
}

void GameFight::killingClickStillCostsTheHeroABlow() {
    // 2 / 3 = 0 gives the life, and halving the damage gives 1 + 0 for both bounds. A zombie at 0
    // is not beaten at the start; it takes an exchange to notice it.
    hero.maxLife = 2, hero.life = 2; // the zombie starts with life 0
    hero.damageMin = 2, hero.damageMax = 2;
    {
        ScriptedRandom rolls({0, 0, 0});
        Game->Button1->Widget()->click();
    }
    QCOMPARE(enemy.life, 0);
    QCOMPARE(enemy.damageMin, 1);
    QCOMPARE(enemy.damageMax, 1);
    MessageSeam messages;
    // The hero's range 2-2 has width 1, so roll 0 means a blow of 2 and 0 - 2 = -2. The zombie's
    // 1-1 takes the hero from 2 to 1.
    Exchange(0, 0);
    QCOMPARE(enemy.life, -2);
    QCOMPARE(hero.life, 1); // the zombie's blow landed in the click that killed it
    // The kill itself is silent; the message belongs to the click on Button6.
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(Sorted(Shown()), won);
    Collect();
}

void GameFight::gaugeMaximaAreTakenAtTheStart() {
    StartFight();
    hero.freePoints = 2;
    // The handlers are called directly because the sheet page is not in front. One point of
    // strength turns 20 x 15 = 300 into 21 x 15 = 315; the other, into mind, turns 8 x 10 = 80
    // into 9 x 10 = 90.
    Game->SpeedButton1Click(Game->SpeedButton1->Widget()); // maxLife 315
    Game->SpeedButton4Click(Game->SpeedButton4->Widget()); // maxMana 90
    Exchange(0, 1);
    QCOMPARE(Game->CGauge1->MaxValue(), 300);
    QCOMPARE(Game->CGauge2->MaxValue(), 80);
    QCOMPARE(Game->CGauge2->Progress(), 80); // mana 90, held at the old maximum
    QCOMPARE(Game->Label47->Caption(), QString("90"));
    Game->Timer1Timer(Game->Timer1);
    QCOMPARE(Game->CGauge5->MaxValue(), 315); // the sheet's gauges follow at once
    Game->Button5->Widget()->click();
    // The full life grew to 315 with the maximum and the blow took 1. It has to be above 300 here,
    // or the gauge check after the next start could not tell the old maximum from the new.
    QVERIFY(hero.life > 300);
    StartFight();
    QCOMPARE(Game->CGauge1->MaxValue(), 315);
    QCOMPARE(Game->CGauge1->Progress(), hero.life); // the new maximum came first
    QCOMPARE(Game->CGauge2->MaxValue(), 90);
    Game->Button5->Widget()->click();
}

void GameFight::potionDuringAFightShowsAfterTheNextExchange() {
    hero.life = 200;
    hero.copper = 20;
    StartFight();
    Game->PageControl1->Tabs()->setCurrentIndex(2);
    QVERIFY(Game->Button4->Showing());
    // A real mouse click, which is why the tab is changed first and the button checked to be on
    // screen.
    QTest::mouseClick(Game->Button4->Widget(), Qt::LeftButton);
    QCOMPARE(hero.life, 210);
    Game->PageControl1->Tabs()->setCurrentIndex(4);
    // Drinking changes hero.life alone. The fight page keeps the number it wrote at the start
    // until an exchange writes it again.
    QCOMPARE(Game->Label46->Caption(), QString("200"));
    // Roll 0 is a blow of 0 from the zombie, so the 210 shown next is due to the potion alone.
    Exchange(0, 0);
    QCOMPARE(Game->Label46->Caption(), QString("210"));
    Game->Button5->Widget()->click();
}

void GameFight::fleeKeepsTheLifeLost() {
    StartFight();
    Exchange(0, 1);
    Exchange(0, 1);
    {
        // An empty script: flight must draw no random number, so it cannot fail by chance or cost
        // a blow.
        ScriptedRandom nothing({});
        MessageSeam messages;
        Game->Button5->Widget()->click();
        QVERIFY(nothing.asked.isEmpty());
        QVERIFY(messages.texts.isEmpty());
    }
    QCOMPARE(hero.life, 298);
    QCOMPARE(hero.experience, 0);
    QVERIFY(Game->Regenerate->Enabled());
    // Separates maxLife from life: the next zombie is rolled from 320 / 3 = 106, although the hero
    // carries wounds from the fight he fled.
    hero.freePoints = 1;
    Game->SpeedButton3Click(Game->SpeedButton3->Widget()); // maxLife 320
    ScriptedRandom rolls({0, 0, 0});
    Game->Button1->Widget()->click();
    QCOMPARE(rolls.asked.first(), 106);
    QCOMPARE(enemy.life, 106);
    Game->Button5->Widget()->click();
}

void GameFight::victoryPaysAfterTheMessage_data() {
    QTest::addColumn<int>("experience");
    QTest::addColumn<int>("copperRoll");
    QTest::addColumn<int>("copperAfter");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("freePoints");
    // Copper is 15 plus a roll below 11, so it runs from 15 to 25.
    QTest::newRow("least copper") << 0 << 0 << 15 << 0 << 0;
    QTest::newRow("most copper") << 0 << 10 << 25 << 0 << 0;
    // 85 + 15 = 100 experience reaches level 1, which brings five free points and also fills the
    // life up again.
    QTest::newRow("a level") << 85 << 3 << 18 << 1 << 5;
}

void GameFight::victoryPaysAfterTheMessage() {
    QFETCH(int, experience);
    QFETCH(int, copperRoll);
    QFETCH(int, copperAfter);
    QFETCH(int, level);
    QFETCH(int, freePoints);
    hero.experience = experience;
    StartFight();
    enemy.life = 1;
    Exchange(0, 1);
    QCOMPARE(hero.life, 299);
    QStringList texts;
    // Both start at the value that fails, so the test cannot pass if the hook is never called.
    bool paidBeforeTheMessage = true, regenerating = true;
    // The hook runs while the message is up and looks at the hero at that moment. It refers to
    // local variables, so it is taken out again once the click is done.
    SetMessageHook([&](const QString& text) {
        texts << text;
        paidBeforeTheMessage = hero.experience != experience || hero.copper != 0;
        regenerating = Game->Regenerate->Enabled();
    });
    {
        ScriptedRandom rolls({copperRoll});
        Game->Button6->Widget()->click();
        QCOMPARE(rolls.asked, QList<int>({11}));
    }
    SetMessageHook({});
    QCOMPARE(texts, QStringList({"Вы получили немного опыта и денег"}));
    QVERIFY(!paidBeforeTheMessage);
    QVERIFY(!regenerating);
    QCOMPARE(hero.experience, experience + 15);
    QCOMPARE(hero.copper, copperAfter);
    QCOMPARE(hero.silver, 0);
    QCOMPARE(hero.gold, 0);
    QCOMPARE(hero.level, level);
    QCOMPARE(hero.freePoints, freePoints);
    // The blow left 299. Without a new level it stays, since victory by itself does not heal.
    QCOMPARE(hero.life, level > 0 ? 300 : 299);
    QCOMPARE(Shown(), ready);
}

void GameFight::everyPageWorksDuringAFight() {
    StartFight();
    const int zombie = enemy.life;
    CheckEveryTab();
    Game->PageControl1->Tabs()->setCurrentIndex(1);
    // The "+" buttons appear at a refresh and only with a point to spend. Without these two lines
    // the mouse would find no button.
    hero.freePoints = 1;
    Game->Timer1Timer(Game->Timer1);
    QVERIFY(Game->SpeedButton2->Showing());
    QTest::mouseClick(Game->SpeedButton2->Widget(), Qt::LeftButton);
    QCOMPARE(hero.agility, 16);
    Game->PageControl1->Tabs()->setCurrentIndex(4);
    QVERIFY(Game->Button2->Showing() && Game->Label48->Showing());
    // Spending a point in mid-fight changes the hero but must not roll the zombie again.
    QCOMPARE(enemy.life, zombie);
    QVERIFY(!Game->Regenerate->Enabled());
    Game->Button5->Widget()->click();
    // Repeated after the fight, because ending it flips visible flags once more and the tabs must
    // survive that too.
    CheckEveryTab();
}

// "Начать!" takes the keyboard when clicked and vanishes with the click: a later Space must not
// start the fight a second time.
void GameFight::startFlippedAwayLeavesTheKeysWithTheWindow() {
    QVERIFY(QTest::qWaitForWindowActive(Game->Widget()));
    // Twice the three rolls one start needs, so that a second start would find numbers and show up
    // in the count below.
    ScriptedRandom rolls({0, 0, 0, 0, 0, 0});
    // A real click is needed: click() would run the handler without giving the button the focus.
    QTest::mouseClick(Game->Button1->Widget(), Qt::LeftButton);
    QCOMPARE(Sorted(Shown()), fighting);
    // The hidden button must hand the focus to the window, not to a neighbouring button that the
    // keys would then press.
    QCOMPARE(QApplication::focusWidget(), Game->Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Sorted(Shown()), fighting);
    QCOMPARE(rolls.asked.size(), 3);
    Game->Button5->Widget()->click();
}

void GameFight::manyFightsLeaveTheStartUpState() {
    for (int fight = 0; fight < 6; ++fight) {
        StartFight();
        // Even fights end in flight and odd ones in victory, with detours over the other tabs
        // before the end and, when won, before collecting. Leftovers of either ending would show
        // in the next round.
        Game->PageControl1->Tabs()->setCurrentIndex(fight % 4); // the player looks around
        Game->PageControl1->Tabs()->setCurrentIndex(4);
        if (fight % 2 == 0) {
            Game->Button5->Widget()->click();
        } else {
            enemy.life = 1;
            Exchange(0, 0);
            Game->PageControl1->Tabs()->setCurrentIndex(fight % 3);
            Game->PageControl1->Tabs()->setCurrentIndex(4);
            Collect();
        }
        QCOMPARE(WithoutPages(Shown()), ready);
    }
    CheckEveryTab();
    Game->PageControl1->SetActivePageIndex(4);
    for (TControl* hidden : std::initializer_list<TControl*>{
             Game->Button2, Game->Button5, Game->Button6, Game->CGauge1, Game->Label46})
        QVERIFY(!hidden->Widget()->isVisible());
    QVERIFY(Game->Button1->Showing());
}

GRIM_TEST_MAIN(GameFight)
#include "tst_game_fight.moc"
