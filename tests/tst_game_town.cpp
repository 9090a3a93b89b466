// The town page: work paid by mouse moves over the page, and the potion shop.
#include "GrimTest.h"

#include "game/Hints.h"
#include "game/Igra.h"
#include "vcl/Dialogs.h"

namespace {

// Free points of the town page, away from every control on it.
const QPoint freeArea[] = {QPoint(600, 300), QPoint(601, 301)};

// Sends mouse moves that alternate between the two points of freeArea, so that each one changes
// the cursor's position. The tests count moves exactly, and a move to where the cursor already
// stands might not be reported.
void MoveOverFreeArea(int moves) {
    // Kept between calls: after 999 moves, a further call for one move goes to the other point,
    // not to the one just used.
    static int turn = 0;
    for (int i = 0; i < moves; ++i)
        QTest::mouseMove(Game->TabSheet3->Widget(), freeArea[turn++ % 2]);
}

// Begins the work by a real click on Button3 and expects exactly one message. The bar then counts
// up to 1000 moves, and the test that calls this must supply all of them, because cleanup demands
// an idle page.
void StartWork() {
    MessageSeam messages;
    Game->Button3->Widget()->click();
    QCOMPARE(messages.texts, QStringList({"Крути мышкой"}));
}

// Working and Idle each check both controls, so they are not opposites: with the bar and the
// button both visible, or both hidden, the two return false.
bool Working() { return Game->ProgressBar1->Visible() && !Game->Button3->Visible(); }
bool Idle() { return !Game->ProgressBar1->Visible() && Game->Button3->Visible(); }

} // namespace

// The copy in pristine is made with the test object, before initTestCase runs, and init goes back
// to it before each test and each data row.
class GameTown : public QObject {
    Q_OBJECT
    const KeptHero pristine;
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void workStartsWithTheBarAtZero();
    void thousandMovesPay_data();
    void thousandMovesPay();
    void movesOverControlsDoNotCount_data();
    void movesOverControlsDoNotCount();
    void leavingThePageKeepsTheWork();
    void everyMoveOverThePageClearsTheHint_data();
    void everyMoveOverThePageClearsTheHint();
    void potion_data();
    void potion();
    void refreshReplacesTheCopperCount();
};

void GameTown::initTestCase() {
    BuildForms();
    Game->Show();
    // The tests move the cursor over real widgets, so the window has to be on screen before the
    // first of them.
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
    QCOMPARE(Game->PageControl1->ActivePage()->Widget(), Game->TabSheet3->Widget());
    QVERIFY(Idle());
}

void GameTown::init() {
    // Restoring comes before MakeWarrior, so that copper or life left by the previous row does not
    // carry over.
    pristine.Restore();
    MakeWarrior();
    Game->PageControl1->SetActivePageIndex(2);
}

// Every test leaves the page idle, as it found it.
void GameTown::cleanup() { QVERIFY(Idle()); }

void GameTown::workStartsWithTheBarAtZero() {
    // A bar already at zero would prove nothing; from 700, only the click can bring it to 0.
    Game->ProgressBar1->SetPosition(700); // left from earlier work
    bool shownFirst = false;
    // The hook runs inside the click, at the moment of the message, and records whether the bar
    // was by then visible and at zero. It refers to a local variable, so it must be removed before
    // this function returns.
    SetMessageHook(
        [&](const QString&) { shownFirst = Working() && Game->ProgressBar1->Position() == 0; });
    Game->Button3->Widget()->click();
    SetMessageHook({});
    QVERIFY(shownFirst); // the message comes last
    QVERIFY(Working());
    QCOMPARE(Game->ProgressBar1->Position(), 0);
    // The rest only finishes the work for cleanup; the scripted roll serves the payment on the
    // last move.
    ScriptedRandom rolls({0});
    MoveOverFreeArea(1000);
}

// The pay is the roll plus 10, so the two rows mark the ends of the range from 10 to 20.
void GameTown::thousandMovesPay_data() {
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("pay");
    QTest::newRow("lowest pay") << 0 << 10;
    QTest::newRow("highest pay") << 10 << 20;
}

void GameTown::thousandMovesPay() {
    QFETCH(int, roll);
    QFETCH(int, pay);
    // Starting from 7 shows that the pay is added and does not replace the purse: 7 + 10 = 17 for
    // the lowest roll, 7 + 20 = 27 for the highest.
    hero.copper = 7;
    StartWork();
    ScriptedRandom rolls({roll});
    MoveOverFreeArea(999);
    QCOMPARE(Game->ProgressBar1->Position(), 999);
    QVERIFY(Working());
    QCOMPARE(hero.copper, 7);
    // No roll is asked for before the work is complete.
    QVERIFY(rolls.asked.isEmpty());
    MoveOverFreeArea(1); // the thousandth pays at once
    QVERIFY(Idle());
    QCOMPARE(Game->ProgressBar1->Position(), 0);
    QCOMPARE(hero.copper, 7 + pay);
    // One roll, asked with 11; the rows cover results 0 and 10.
    QCOMPARE(rolls.asked, QList<int>({11}));
    MoveOverFreeArea(5); // no work, no pay
    QCOMPARE(Game->ProgressBar1->Position(), 0);
    QCOMPARE(hero.copper, 7 + pay);
    QCOMPARE(rolls.asked.size(), 1);
}

// The casts give each value the exact type of the column, which QTest requires.
void GameTown::movesOverControlsDoNotCount_data() {
    QTest::addColumn<QWidget*>("control");
    QTest::newRow("Button4") << static_cast<QWidget*>(Game->Button4->Widget());
    QTest::newRow("Label55") << static_cast<QWidget*>(Game->Label55->Widget());
    QTest::newRow("Label56") << static_cast<QWidget*>(Game->Label56->Widget());
    QTest::newRow("ProgressBar1") << static_cast<QWidget*>(Game->ProgressBar1->Widget());
}

// Twenty moves alternate between (2, 2) and (3, 3) of the control and must leave the bar at 3.
// Then 3 + 997 = 1000 completes the work, which also shows that the first move back on the page
// counts.
void GameTown::movesOverControlsDoNotCount() {
    QFETCH(QWidget*, control);
    StartWork();
    MoveOverFreeArea(3);
    for (int i = 0; i < 20; ++i)
        QTest::mouseMove(control, QPoint(2 + i % 2, 2 + i % 2));
    QCOMPARE(Game->ProgressBar1->Position(), 3);
    ScriptedRandom rolls({0});
    MoveOverFreeArea(997);
    QVERIFY(Idle());
}

// The count goes on where it stopped: 10 moves before leaving, 1 after returning and 989 more make
// 1000.
void GameTown::leavingThePageKeepsTheWork() {
    StartWork();
    MoveOverFreeArea(10);
    Game->PageControl1->Tabs()->setCurrentIndex(1);
    QVERIFY(!Game->ProgressBar1->Showing());
    Game->PageControl1->Tabs()->setCurrentIndex(2);
    QVERIFY(Game->ProgressBar1->Showing());
    QCOMPARE(Game->ProgressBar1->Position(), 10);
    MoveOverFreeArea(1);
    QCOMPARE(Game->ProgressBar1->Position(), 11);
    ScriptedRandom rolls({0});
    MoveOverFreeArea(989);
    QVERIFY(Idle());
}

void GameTown::everyMoveOverThePageClearsTheHint_data() {
    QTest::addColumn<bool>("working");
    QTest::newRow("idle") << false;
    QTest::newRow("working") << true;
}

void GameTown::everyMoveOverThePageClearsTheHint() {
    QFETCH(bool, working);
    if (working) StartWork();
    // The hint is filled after StartWork, so that only the single move below can have cleared it.
    // The first and last lines and one colour are set, and the loop then checks all ten entries.
    hintLines[0] = "Идти работать";
    hintLines[9] = "x";
    hintColors[2] = clRed;
    MoveOverFreeArea(1);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(hintLines[i], QString());
        QCOMPARE(hintColors[i], clWhite);
    }
    // One move has already counted, so 999 complete the work.
    if (working) {
        ScriptedRandom rolls({0});
        MoveOverFreeArea(999);
    }
}

// A potion costs 20 copper and adds 10 life, up to maxLife. In the first row 50 - 20 = 30 and 100
// + 10 = 110.
void GameTown::potion_data() {
    QTest::addColumn<int>("copper");
    QTest::addColumn<int>("gold");
    QTest::addColumn<int>("silver");
    QTest::addColumn<int>("life");
    QTest::addColumn<int>("copperAfter");
    QTest::addColumn<int>("lifeAfter");
    // The hero's maxLife is 300.
    QTest::newRow("bought") << 50 << 0 << 0 << 100 << 30 << 110;
    QTest::newRow("exactly the price") << 20 << 0 << 0 << 100 << 0 << 110;
    QTest::newRow("19 copper") << 19 << 0 << 0 << 100 << 19 << 100;
    // At full life the sale is refused and the copper stays.
    QTest::newRow("full life") << 500 << 0 << 0 << 300 << 500 << 300;
    // The full price is taken even when only part of the potion helps: 297 + 10 is cut to 300.
    QTest::newRow("3 below the maximum") << 20 << 0 << 0 << 297 << 0 << 300;
    QTest::newRow("one below the maximum") << 45 << 0 << 0 << 299 << 25 << 300;
    QTest::newRow("gold and silver do not pay") << 0 << 3 << 5 << 100 << 0 << 100;
    QTest::newRow("gold does not help 19 copper") << 19 << 3 << 0 << 100 << 19 << 100;
}

void GameTown::potion() {
    QFETCH(int, copper);
    QFETCH(int, gold);
    QFETCH(int, silver);
    QFETCH(int, life);
    QFETCH(int, copperAfter);
    QFETCH(int, lifeAfter);
    hero.copper = copper, hero.gold = gold, hero.silver = silver, hero.life = life;
    // The placeholder shows that the click rewrites the caption after a refusal too: with 19
    // copper it must read 19 again.
    Game->Label56->SetCaption("—");
    MessageSeam messages;
    QTest::mouseClick(Game->Button4->Widget(), Qt::LeftButton);
    QCOMPARE(hero.copper, copperAfter);
    QCOMPARE(hero.life, lifeAfter);
    QCOMPARE(hero.gold, gold);
    QCOMPARE(hero.silver, silver);
    QCOMPARE(hero.maxLife, 300);
    QCOMPARE(Game->Label56->Caption(), QString::number(copperAfter));
    QVERIFY(messages.texts.isEmpty()); // a refusal says nothing
}

// The two handlers write different counts to the same label. A purchase leaves 45 - 20 = 25 and
// shows the copper alone, while the timer shows everything in copper, with a gold coin worth 144
// and a silver one 12.
void GameTown::refreshReplacesTheCopperCount() {
    hero.copper = 45, hero.gold = 1, hero.silver = 2, hero.life = 100;
    Game->Button4Click(Game->Button4->Widget());
    QCOMPARE(Game->Label56->Caption(), QString("25"));
    Game->Timer1Timer(Game->Timer1);
    QCOMPARE(Game->Label56->Caption(), QString("193")); // 144 + 24 + 25: the whole purse
}

GRIM_TEST_MAIN(GameTown)
#include "tst_game_town.moc"
