// Steering the hero with the keyboard: turns, steps, the backward walk and who gets the keys.
#include "GrimTest.h"
#include "MapFrames.h"

#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Main.h"

#include <QKeySequence>
#include <cmath>

namespace {

// Keys as the window system delivers them: to whatever holds the keyboard. A held key repeats
// as further presses marked as repeated.
void Send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {}, bool repeated = false) {
    // With no widget holding the keyboard the key goes to the active window. sendEvent delivers at
    // once, so the effects can be checked as soon as it returns. The event carries no text, which
    // leaves the key code and modifiers to go by.
    QWidget* focus = QApplication::focusWidget();
    QKeyEvent event(type, key, modifiers, QString(), repeated);
    QApplication::sendEvent(focus ? focus : QApplication::activeWindow(), &event);
}
void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
    Send(QEvent::KeyPress, key, modifiers);
}
void Release(int key) { Send(QEvent::KeyRelease, key); }
void Repeat(int key) { Send(QEvent::KeyPress, key, {}, true); }
// The modifiers go with the press only; the release comes without them.
void Click(int key, Qt::KeyboardModifiers modifiers = {}) {
    Press(key, modifiers);
    Release(key);
}

// FirstDifference gives (-1, -1) when the pictures are equal. The expected picture follows the
// hero as he is now, so moving him without a redraw makes this false.
bool ShowsTheHero() {
    return FirstDifference(ShownMapFrame(), ExpectedMapFrame()) == QPoint(-1, -1);
}

// Calls the handler directly, with the timer as sender, so a test can count ticks exactly instead
// of waiting for them.
void Tick(TTimer* timer) { timer->OnTimer(timer); }

// Under a Russian layout Qt reports the code of the Cyrillic letter as the key: the A key arrives
// as 0x0424, not as Qt::Key_A.
constexpr int kCyrillicEf = 0x0424;   // on the A key
constexpr int kCyrillicVe = 0x0412;   // on the D key
constexpr int kCyrillicTse = 0x0426;  // on the W key
constexpr int kCyrillicYery = 0x042B; // on the S key

} // namespace

// Checks steering on the global hero, which init resets before each test and each data row.
// Headings run clockwise from 1 to 16 in steps of 22.5 degrees: 1 is right, 5 down, 9 left and 13
// up. Heading 0 belongs to a hero who has not turned yet and moves like 1. Forward steps come from
// key presses, while the walk backward comes from Timer4 for as long as the key is held. Both
// coordinates stay within 0 to 170.
class Steering : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void turns_data();
    void turns();
    void firstStepGoesRightKeepingTheInitialSprite_data();
    void firstStepGoesRightKeepingTheInitialSprite();
    void steps_data();
    void steps();
    void tinyCosinesAtTheEdges();
    void keysOnOtherPagesRedrawButDoNotMove_data();
    void keysOnOtherPagesRedrawButDoNotMove();
    void anyKeyOnTheMapPageAppliesTheHeadingsSprite();
    void holdingBackwardWalks_data();
    void holdingBackwardWalks();
    void backwardWalkOutlivesAPageChange();
    void backwardKeyOnAnotherPageDoesNotWalk();
    void losingActivationEndsTheBackwardWalk_data();
    void losingActivationEndsTheBackwardWalk();
    void clickedButtonKeepsTheKeysUntilTheMapIsClicked();
    void leavingThePageOfTheFocusedButtonKeepsTheKeysOnThePages_data();
    void leavingThePageOfTheFocusedButtonKeepsTheKeysOnThePages();
    void clickingAButtonWhileSIsHeldEndsTheBackwardWalk();
    void clickOnTheMapActivatesTheGameWindow();
    void screenshots();

private:
    // Taken when the test object is constructed, before initTestCase runs.
    const KeptHero pristine;
    TBitmap initialSprite;
};

void Steering::initTestCase() {
    BuildForms();
    // A turn overwrites slot 0 with the picture of the new heading, so the starting picture has to
    // be copied before the first key arrives.
    initialSprite.Assign(hero.sprites[0]);
}

void Steering::init() {
    pristine.Restore();
    hero.sprites[0]->Assign(&initialSprite);
    // Sets the lengths the tests count on: 22 * 0.1 = 2.2 for a step forward and 22 * 0.05 = 1.1
    // for a tick backward.
    hero.speed = 22;
    ClearHint();
    // A test that broke off with S held would otherwise leave the walk running into the next one.
    Game->Timer4->SetEnabled(false);
    Game->PageControl1->SetActivePageIndex(0);
    Game->Show();
    // QApplication::focusWidget() is null while no window of the program is active, so the click
    // and the check below have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(Game->Widget()));
    QTest::mouseClick(Game->Image1->Widget(), Qt::LeftButton, {}, QPoint(300, 300)); // to steer
    QCOMPARE(QApplication::focusWidget(), Game->Widget());
}

// Turning wraps round within 1 to 16: left of 1 is 16, and right of 16 is 1. From 0 the first turn
// leads to 16 or 1, and no turn leads back to 0.
void Steering::turns_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    QTest::newRow("A at 1") << 1 << int(Qt::Key_A) << 0 << 16;
    QTest::newRow("Left at 1") << 1 << int(Qt::Key_Left) << 0 << 16;
    QTest::newRow("D at 16") << 16 << int(Qt::Key_D) << 0 << 1;
    QTest::newRow("Right at 16") << 16 << int(Qt::Key_Right) << 0 << 1;
    QTest::newRow("A before any turn") << 0 << int(Qt::Key_A) << 0 << 16;
    QTest::newRow("D before any turn") << 0 << int(Qt::Key_D) << 0 << 1;
    QTest::newRow("Left at 5") << 5 << int(Qt::Key_Left) << 0 << 4;
    QTest::newRow("Right at 5") << 5 << int(Qt::Key_Right) << 0 << 6;
    QTest::newRow("shifted D") << 7 << int(Qt::Key_D) << int(Qt::ShiftModifier) << 8;
    QTest::newRow("A under a Russian layout") << 3 << kCyrillicEf << 0 << 2;
    QTest::newRow("D under a Russian layout") << 3 << kCyrillicVe << 0 << 4;
}

void Steering::turns() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    hero.heading = from;
    hero.x = 60;
    hero.y = 70;
    Click(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(hero.heading, to);
    // Slot 0 is the picture being shown; a turn copies the sprite of the new heading into it.
    QCOMPARE(hero.sprites[0]->Image(), hero.sprites[to]->Image());
    QCOMPARE(hero.x, 60.0);
    QCOMPARE(hero.y, 70.0);
    QVERIFY(ShowsTheHero());
}

void Steering::firstStepGoesRightKeepingTheInitialSprite_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("W") << int(Qt::Key_W);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("W under a Russian layout") << kCyrillicTse;
}

void Steering::firstStepGoesRightKeepingTheInitialSprite() {
    QFETCH(int, key);
    Click(key);
    QCOMPARE(hero.x, 22 * 0.1);
    QCOMPARE(hero.y, 0.0);
    // A step does not change heading 0 into 1, so the starting picture stays. The turn to the left
    // below therefore goes from 0 to 16.
    QCOMPARE(hero.heading, 0);
    QCOMPARE(hero.sprites[0]->Image(), initialSprite.Image());
    QVERIFY(ShowsTheHero());
    Click(Qt::Key_A); // the first turn shows a heading's sprite
    QCOMPARE(hero.sprites[0]->Image(), hero.sprites[16]->Image());
}

void Steering::steps_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("heading");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("toX");
    QTest::addColumn<double>("toY");
    // A distance of 2 at 45 degrees moves each axis by 2 * cos 45 = 1.414..., the square root of
    // 2.
    const double diagonal = std::sqrt(2.0);
    QTest::newRow("right along the top") << 0.0 << 0.0 << 1 << 2.2 << 2.2 << 0.0;
    QTest::newRow("heading 0 like heading 1") << 0.0 << 0.0 << 0 << 2.2 << 2.2 << 0.0;
    // A step that would leave the map is dropped, not shortened: 169.5 + 2.2 = 171.7 is over 170,
    // so x stays at 169.5.
    QTest::newRow("half a pixel short of the edge") << 169.5 << 0.0 << 1 << 2.2 << 169.5 << 0.0;
    // The edges themselves belong to the map: 167 + 3 = 170 is accepted.
    QTest::newRow("right to exactly 170") << 167.0 << 10.0 << 1 << 3.0 << 170.0 << 10.0;
    QTest::newRow("down to exactly 170") << 10.0 << 167.0 << 5 << 3.0 << 10.0 << 170.0;
    QTest::newRow("back to exactly 0") << 2.0 << 10.0 << 1 << -2.0 << 0.0 << 10.0;
    QTest::newRow("back below 0") << 1.0 << 10.0 << 1 << -2.0 << 1.0 << 10.0;
    QTest::newRow("left below 0") << 1.0 << 10.0 << 9 << 2.0 << 1.0 << 10.0;
    QTest::newRow("up below 0") << 50.0 << 1.5 << 13 << 2.0 << 50.0 << 1.5;
    QTest::newRow("diagonal inside")
        << 100.0 << 100.0 << 3 << 2.0 << 100 + diagonal << 100 + diagonal;
    // One axis over the edge cancels both. Here y would be 170.41, so x stays at 100 as well,
    // although 101.41 would fit; the hero does not slide along an edge.
    QTest::newRow("diagonal over the bottom only") << 100.0 << 169.0 << 3 << 2.0 << 100.0 << 169.0;
    QTest::newRow("diagonal over the right only") << 169.0 << 100.0 << 3 << 2.0 << 169.0 << 100.0;
    QTest::newRow("diagonal back over the top only") << 100.0 << 0.5 << 3 << -2.0 << 100.0 << 0.5;
    // Heading 11 points up and to the left, so walking backward makes both coordinates grow.
    QTest::newRow("backward up-left")
        << 100.0 << 100.0 << 11 << -2.0 << 100 + diagonal << 100 + diagonal;
}

void Steering::steps() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, heading);
    QFETCH(double, distance);
    QFETCH(double, toX);
    QFETCH(double, toY);
    hero.x = x;
    hero.y = y;
    hero.heading = heading;
    hero.Step(distance);
    // Sines and cosines are not exact, hence a fixed tolerance, which also works where the
    // expected value is 0. A failure prints 17 digits, enough to tell any two doubles apart.
    QVERIFY2(std::abs(hero.x - toX) < 1e-9, qPrintable(QString::number(hero.x, 'g', 17)));
    QVERIFY2(std::abs(hero.y - toY) < 1e-9, qPrintable(QString::number(hero.y, 'g', 17)));
    QCOMPARE(hero.heading, heading);
}

void Steering::tinyCosinesAtTheEdges() {
    hero.heading = 5; // straight down, but its cosine is about 6.1e-17
    hero.Step(2);
    QVERIFY(hero.x > 0 && hero.x < 1e-15);
    QCOMPARE(hero.y, 2.0);

    hero.x = 0;
    hero.y = 100;
    hero.heading = 13; // straight up: its cosine, about -1.8e-16, would take x below 0
    hero.Step(2);
    // The edge is compared without tolerance: x would become about -3.7e-16, so the step is
    // refused as a whole and y stays at 100 instead of 98.
    QCOMPARE(hero.x, 0.0);
    QCOMPARE(hero.y, 100.0);

    hero.x = 100;
    hero.y = 0;
    hero.heading = 9; // left: its sine, about 1.2e-16, lifts y off 0 going forward
    hero.Step(2);
    QVERIFY(hero.y > 0 && hero.y < 1e-15);
    hero.y = 0;
    hero.Step(-2); // and takes it below 0 going backward
    QCOMPARE(hero.y, 0.0);
    // The step forward led from 100 to 98; the refused one backward would have led to 100 again.
    QCOMPARE(hero.x, 98.0);
}

void Steering::keysOnOtherPagesRedrawButDoNotMove_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    // Three pages by six keys make 18 rows, each named after its page and key so that a failure
    // tells which one it was.
    for (int page : {1, 2, 4})
        for (int key : {Qt::Key_W, Qt::Key_A, Qt::Key_D, Qt::Key_S, Qt::Key_Up, Qt::Key_Space})
            QTest::addRow("page %d, %s", page, qPrintable(QKeySequence(key).toString()))
                << page << key;
}

void Steering::keysOnOtherPagesRedrawButDoNotMove() {
    QFETCH(int, page);
    QFETCH(int, key);
    hero.heading = 3;
    hero.SetSprite(3);
    hero.x = 50;
    hero.y = 50;
    DrawMap();
    Game->PageControl1->Tabs()->setCurrentIndex(page); // the tabs never take the keyboard
    QCOMPARE(QApplication::focusWidget(), Game->Widget());
    hero.x = 80; // not drawn yet
    hintLines[0] = "Пустырь";
    // Proves that the picture is out of date before the key, so that the match after it can only
    // come from a redraw.
    QVERIFY(!ShowsTheHero());

    // Pressed without a release, because releasing S stops Timer4 and would hide a walk that had
    // wrongly begun.
    Press(key);
    QCOMPARE(hero.heading, 3);
    QCOMPARE(hero.x, 80.0);
    QCOMPARE(hero.y, 50.0);
    QCOMPARE(hero.sprites[0]->Image(), hero.sprites[3]->Image());
    QVERIFY(!Game->Timer4->Enabled());
    QVERIFY(ShowsTheHero()); // redrawn off screen
    QCOMPARE(hintLines[0], QString());
    Release(key);
}

void Steering::anyKeyOnTheMapPageAppliesTheHeadingsSprite() {
    hero.heading = 7;
    // Sprite and heading disagree on purpose. Space neither turns nor steps, so a change to sprite
    // 7 shows that the key handler applies the heading's sprite by itself.
    hero.SetSprite(2);
    hintLines[0] = "Пустырь";
    Click(Qt::Key_Space);
    QCOMPARE(hero.heading, 7);
    QCOMPARE(hero.sprites[0]->Image(), hero.sprites[7]->Image());
    QVERIFY(ShowsTheHero());
    QCOMPARE(hintLines[0], QString());
}

void Steering::holdingBackwardWalks_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("S") << int(Qt::Key_S);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("S under a Russian layout") << kCyrillicYery;
}

void Steering::holdingBackwardWalks() {
    QFETCH(int, key);
    hero.heading = 1;
    hero.x = 100;
    hero.y = 50;
    QCOMPARE(Game->Timer4->Interval(), 100);
    QVERIFY(!Game->Timer4->Enabled());
    Press(key);
    QVERIFY(Game->Timer4->Enabled());
    QCOMPARE(hero.x, 100.0); // the timer walks, not the key
    // A repeated press arrives with no release before it and must leave the walk running.
    Repeat(key);
    QVERIFY(Game->Timer4->Enabled());
    // Each tick takes 1.1 off x, from 100 to 98.9 and then to 97.8. The test does not return to
    // the event loop here, so the timer's own ticks do not add to the count.
    Tick(Game->Timer4);
    QCOMPARE(hero.x, 100 - 22 * 0.05);
    Tick(Game->Timer4);
    QCOMPARE(hero.x, 100 - 22 * 0.05 - 22 * 0.05);
    QCOMPARE(hero.y, 50.0);
    Release(key);
    QVERIFY(!Game->Timer4->Enabled());
}

// The page matters only when the walk starts. Once it is running, the release has to stop it from
// whichever page is open.
void Steering::backwardWalkOutlivesAPageChange() {
    Press(Qt::Key_S);
    Game->PageControl1->Tabs()->setCurrentIndex(2);
    QVERIFY(Game->Timer4->Enabled());
    Release(Qt::Key_S);
    QVERIFY(!Game->Timer4->Enabled());
}

void Steering::backwardKeyOnAnotherPageDoesNotWalk() {
    Game->PageControl1->Tabs()->setCurrentIndex(2);
    Press(Qt::Key_S);
    QVERIFY(!Game->Timer4->Enabled());
    Release(Qt::Key_S);
}

void Steering::losingActivationEndsTheBackwardWalk_data() {
    QTest::addColumn<bool>("toAnotherProgram");
    QTest::newRow("another window of the game") << false;
    QTest::newRow("another program") << true;
}

// S is never released here: with the game window inactive, the release would go elsewhere. Losing
// activation has to stop the timer by itself.
void Steering::losingActivationEndsTheBackwardWalk() {
    QFETCH(bool, toAnotherProgram);
    Press(Qt::Key_S);
    QVERIFY(Game->Timer4->Enabled());
    if (toAnotherProgram) {
        // Leaves no window of this program active, as when the user switches to another program.
        QApplication::setActiveWindow(nullptr);
    } else {
        MenuForm->Show();
        QVERIFY(QTest::qWaitForWindowActive(MenuForm->Widget()));
    }
    QVERIFY(!Game->Widget()->isActiveWindow());
    QVERIFY(!Game->Timer4->Enabled());
    if (toAnotherProgram)
        QApplication::setActiveWindow(Game->Widget()); // back from the other program
}

void Steering::clickedButtonKeepsTheKeysUntilTheMapIsClicked() {
    auto* button = new TButton(
        Game->TabSheet1, {.Left = 450, .Top = 10, .Width = 75, .Height = 25, .Caption = "Кнопка"});
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), button->Widget());
    // Qt passes a key that the button ignores on to its parents, up to the game window, which must
    // not steer by it while the button holds the keyboard.
    Click(Qt::Key_D);
    Click(Qt::Key_W);
    QCOMPARE(hero.heading, 0);
    QCOMPARE(hero.x, 0.0);

    QTest::mouseClick(Game->Image1->Widget(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(QApplication::focusWidget(), Game->Widget());
    Click(Qt::Key_D);
    QCOMPARE(hero.heading, 1);
    // The next test needs a map page without any control that could take the keyboard.
    delete button;
}

void Steering::leavingThePageOfTheFocusedButtonKeepsTheKeysOnThePages_data() {
    QTest::addColumn<int>("key"); // that hands the keyboard to the window; 0: a click on the map
    QTest::newRow("the map clicked") << 0;
    QTest::newRow("return on the page") << int(Qt::Key_Return);
    QTest::newRow("space on the page") << int(Qt::Key_Space);
}

// As when the game window opens on the town page: "Идти работать" holds the keyboard. The map
// page, which has no control to take it, keeps it after the switch, until the map is clicked or,
// without a mouse, Return or Space is pressed on the page; neither presses a button of the town.
void Steering::leavingThePageOfTheFocusedButtonKeepsTheKeysOnThePages() {
    QFETCH(int, key);
    Game->PageControl1->Tabs()->setCurrentIndex(2);
    Game->Button3->Widget()->setFocus();
    QCOMPARE(QApplication::focusWidget(), Game->Button3->Widget());
    Game->PageControl1->Tabs()->setCurrentIndex(0); // a click on the tab "Карта"
    QCOMPARE(QApplication::focusWidget(), Game->TabSheet1->Widget());
    MessageSeam messages;
    Click(Qt::Key_D);
    Click(Qt::Key_W);
    // Only pressed, so that the timer is checked while S is still down.
    Press(Qt::Key_S);
    QCOMPARE(hero.heading, 0);
    QCOMPARE(hero.x, 0.0);
    QVERIFY(!Game->Timer4->Enabled());
    Release(Qt::Key_S);

    if (key)
        Click(key);
    else
        QTest::mouseClick(Game->Image1->Widget(), Qt::LeftButton, {}, QPoint(200, 200));
    QVERIFY(messages.texts.isEmpty());
    QVERIFY(!Game->ProgressBar1->Visible());
    QCOMPARE(QApplication::focusWidget(), Game->Widget());
    Click(Qt::Key_D);
    QCOMPARE(hero.heading, 1);
}

// The clicked button takes the keyboard, and the release of S would go to it.
void Steering::clickingAButtonWhileSIsHeldEndsTheBackwardWalk() {
    Press(Qt::Key_S);
    Game->PageControl1->Tabs()->setCurrentIndex(2); // the walk goes on, unseen
    QVERIFY(Game->Timer4->Enabled());
    // Press and release are sent apart because the press alone already moves the keyboard and has
    // to end the walk.
    QTest::mousePress(Game->Button4->Widget(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Game->Button4->Widget());
    QVERIFY(!Game->Timer4->Enabled());
    QTest::mouseRelease(Game->Button4->Widget(), Qt::LeftButton);
    // Goes to the button, which holds the keyboard by now, so it cannot be what stopped the timer.
    Release(Qt::Key_S);
    QVERIFY(!Game->Timer4->Enabled());
}

void Steering::clickOnTheMapActivatesTheGameWindow() {
    MenuForm->Show();
    QVERIFY(QTest::qWaitForWindowActive(MenuForm->Widget()));
    // The event is sent straight to the widget with no window manager in between, so the game has
    // to activate its window itself.
    QTest::mouseClick(Game->Image1->Widget(), Qt::LeftButton, {}, QPoint(10, 390));
    QVERIFY(QTest::qWaitForWindowActive(Game->Widget()));
    QCOMPARE(QApplication::focusWidget(), Game->Widget());
    Click(Qt::Key_D);
    QCOMPARE(hero.heading, 1);
}

void Steering::screenshots() {
    DrawMap();
    SaveScreenshot(Game->Widget(), "map_page_start");
    // Two steps at heading 0 give x = 4.4, and three turns lead to heading 3. Thirty diagonal
    // steps add about 46.7 to both axes, two turns back lead to heading 1, and ten steps add 22 to
    // x. Eight ticks backward take off 8.8 and the last turn gives heading 2, so the hero ends
    // near (64.3, 46.7), clear of the edges.
    for (int key : {Qt::Key_W, Qt::Key_W, Qt::Key_D, Qt::Key_D, Qt::Key_D})
        Click(key);
    for (int step = 0; step < 30; ++step)
        Click(Qt::Key_W);
    Click(Qt::Key_A);
    Click(Qt::Key_Left);
    for (int step = 0; step < 10; ++step)
        Click(Qt::Key_Up);
    Press(Qt::Key_S);
    for (int tick = 0; tick < 8; ++tick)
        Tick(Game->Timer4);
    Release(Qt::Key_S);
    Click(Qt::Key_Right);
    QCOMPARE(hero.heading, 2);
    QVERIFY(hero.x > 60 && hero.y > 40);
    QVERIFY(ShowsTheHero());
    QVERIFY(QFile::exists(SaveScreenshot(Game->Widget(), "map_page_after_steps")));
}

GRIM_TEST_MAIN(Steering)
#include "tst_steering.moc"
