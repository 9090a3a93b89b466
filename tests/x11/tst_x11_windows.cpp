// The game's windows on a real X server under a window manager, driven by real clicks and keys:
// who holds the keyboard, modality, the hint window, the backward walk, and titles.
#include "GrimTest.h"
#include "XSession.h"

#include "game/Help.h"
#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"
#include "game/Options.h"

#include <QCursor>

namespace {

void XClickTab(int page) {
    XClick(Game->Widget(), TabInWindow(Game->PageControl1, page));
    QTRY_COMPARE(Game->PageControl1->ActivePageIndex(), page);
}

} // namespace

class X11Windows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete windowManager; }

    // In order: one game, as a player would play it.
    void titlesAreTheCaptions();
    void newCharacterByKeyboardAfterTheClass();
    void ctrlTabGoesRoundThePages_data();
    void ctrlTabGoesRoundThePages();
    void leavingTheTownKeepsTheKeysOnThePagesUntilTheMapIsClicked();
    void holdingSWalksBackwardUntilReleased();
    void clickingAButtonWhileSIsHeldEndsTheBackwardWalk();
    void startFlippedAwayLeavesTheKeysWithTheGameWindow();
    void hintOpensAtTheRestingCursorAndHandsTheKeysBack();
    void dialogBlocksTheMenuAndTheGameWindow();
    void helpIsLeftWithTabAndReturn();

private:
    WindowManager* windowManager = nullptr;
};

void X11Windows::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    windowManager = new WindowManager();
    BuildFormsWithMenuAside();
}

void X11Windows::titlesAreTheCaptions() {
    const QList<std::pair<TForm*, QString>> windows{{MenuForm, "Меню"},
                                                    {NGForm, "Создание персонажа"},
                                                    {HelpForm, "Помощь"},
                                                    {OptionsForm, "Опции"},
                                                    {Game, "Grimhollow"}};
    for (const auto& [form, caption] : windows) {
        if (form != MenuForm) form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Widget()));
        QCOMPARE(XProperty(form->Widget()->winId(), "_NET_WM_NAME"), '"' + caption + '"');
        if (form != MenuForm) form->Close();
    }
    QVERIFY(QTest::qWaitForWindowActive(MenuForm->Widget(), kWindowManagerAnswers));
}

// "Воин" by a click; then a click in the memo, Tab to "Подтверждаю" and Return confirm.
void X11Windows::newCharacterByKeyboardAfterTheClass() {
    bool confirmed = false;
    const WhenModal whileModal(NGForm->Widget(), [&](QWidget*) {
        XClick(NGForm->RadioButton1->Widget(),
               QPoint(8, 8)); // on its circle: Qt takes clicks there and on the text
        QTRY_VERIFY(NGForm->RadioButton1->Checked());
        XClick(NGForm->Memo1->Widget());
        QTRY_COMPARE(QApplication::focusWidget(), NGForm->Memo1->Widget());
        const QString preview = NGForm->Memo1->Text();
        XKey("Tab");
        QTRY_COMPARE(QApplication::focusWidget(), NGForm->Button1->Widget());
        QCOMPARE(NGForm->Memo1->Text(), preview);
        XKey("Return");
        confirmed = true;
    });
    XClick(MenuForm->Button1->Widget());
    QTRY_VERIFY(confirmed);
    QTRY_VERIFY(Game->Widget()->isActiveWindow());
    QVERIFY(!NGForm->Showing());
    QCOMPARE(hero.className, QString("Воин"));
    QCOMPARE(Game->PageControl1->ActivePageIndex(), 2);
}

// From "Идти работать", where the keyboard is when the game window opens, round the pages and
// back: each page gives it to its first control that takes it, or keeps it itself.
void X11Windows::ctrlTabGoesRoundThePages_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("page");
    QTest::addColumn<QWidget*>("keyboard");
    // In this order: each row starts where the one before left.
    const QList<std::pair<int, QWidget*>> forward{{3, Game->TabSheet4->Widget()},
                                                  {4, Game->Button1->Widget()},
                                                  {0, Game->TabSheet1->Widget()},
                                                  {1, Game->TabSheet2->Widget()},
                                                  {2, Game->Button3->Widget()}};
    for (const auto& [page, keyboard] : forward)
        QTest::addRow("forward to %d", page) << "ctrl+Tab" << page << keyboard;
    const QList<std::pair<int, QWidget*>> back{{1, Game->TabSheet2->Widget()},
                                               {0, Game->TabSheet1->Widget()},
                                               {4, Game->Button1->Widget()},
                                               {3, Game->TabSheet4->Widget()},
                                               {2, Game->Button3->Widget()}};
    for (const auto& [page, keyboard] : back)
        QTest::addRow("back to %d", page) << "ctrl+shift+Tab" << page << keyboard;
}

void X11Windows::ctrlTabGoesRoundThePages() {
    QFETCH(QString, keys);
    QFETCH(int, page);
    QFETCH(QWidget*, keyboard);
    const int heading = hero.heading;
    XKey(keys);
    QTRY_COMPARE(Game->PageControl1->ActivePageIndex(), page);
    QTRY_COMPARE(QApplication::focusWidget(), keyboard);
    QVERIFY(Game->Widget()->isActiveWindow());
    QCOMPARE(hero.heading, heading); // no key handler of the window ran
}

// "Идти работать" holds the keyboard; after a click on "Карта" the map page holds it, so the keys
// reach no key handler of the window and none clicks the hidden button. A click on the map gives
// them to the window, and the hero turns. (Space or Return on the page would click the map.)
void X11Windows::leavingTheTownKeepsTheKeysOnThePagesUntilTheMapIsClicked() {
    QTRY_COMPARE(QApplication::focusWidget(), Game->Button3->Widget());
    XClickTab(0);
    QTRY_COMPARE(QApplication::focusWidget(), Game->TabSheet1->Widget());
    MessageSeam messages; // "Крути мышкой", were the hidden button clicked
    hero.heading = 0;
    XKey("d w");
    XClick(Game->Image1->Widget(), QPoint(390, 390));
    // The click comes after the keys, so they have been delivered by now.
    QTRY_COMPARE(QApplication::focusWidget(), Game->Widget());
    QCOMPARE(hero.heading, 0);
    QVERIFY(messages.texts.isEmpty());
    QVERIFY(!Game->ProgressBar1->Visible());
    XKey("d");
    QTRY_COMPARE(hero.heading, 1);
    hero.x = 50;
    hero.y = 50;
    XKey("a w");
    QTRY_COMPARE(hero.heading, 16);
    QTRY_VERIFY(hero.x > 50);
}

// The X server repeats a held key as press and release pairs; only the real release stops.
void X11Windows::holdingSWalksBackwardUntilReleased() {
    hero.x = 100;
    hero.y = 100;
    hero.heading = 1;
    XKeyDown("s");
    QTRY_VERIFY(Game->Timer4->Enabled());
    QTest::qWait(700); // past the X server's repeat delay
    QVERIFY(Game->Timer4->Enabled());
    QVERIFY2(hero.x <= 100 - 4 * 22 * 0.05, qPrintable(QString::number(hero.x)));
    XKeyUp("s");
    QTRY_VERIFY(!Game->Timer4->Enabled());
    const double stopped = hero.x;
    QTest::qWait(300);
    QCOMPARE(hero.x, stopped);
    QCOMPARE(hero.y, 100.0);
}

void X11Windows::clickingAButtonWhileSIsHeldEndsTheBackwardWalk() {
    hero.x = 100;
    XKeyDown("s");
    QTRY_VERIFY(Game->Timer4->Enabled());
    XClickTab(2); // the walk goes on, unseen
    QVERIFY(Game->Timer4->Enabled());
    XClick(
        Game->Button4->Widget()); // "Купить зелье" takes the keyboard, and the release goes to it
    XKeyUp("s");
    QTRY_COMPARE(QApplication::focusWidget(), Game->Button4->Widget());
    QTRY_VERIFY(!Game->Timer4->Enabled());
    const double stopped = hero.x;
    QTest::qWait(300);
    QCOMPARE(hero.x, stopped);
}

// "Начать!" takes the keyboard when clicked and the fight flips it away: Space and Return must not
// start the fight a second time, which would leave the page in no state of the fight.
void X11Windows::startFlippedAwayLeavesTheKeysWithTheGameWindow() {
    XClickTab(4);
    XClick(Game->Button1->Widget());
    QTRY_VERIFY(Game->Button2->Visible());
    QTRY_COMPARE(QApplication::focusWidget(), Game->Widget());
    XKey("space Return");
    XClickTab(0);
    hero.heading = 1;
    XKey("d");
    QTRY_COMPARE(hero.heading, 2);
    QVERIFY(!Game->Button1->Visible());
    QVERIFY(Game->Button2->Visible() && Game->Button5->Visible() && !Game->Button6->Visible());
    QVERIFY(!Game->Regenerate->Enabled());
    XClickTab(4);
    XClick(Game->Button5->Widget()); // flee
    QTRY_VERIFY(Game->Button1->Visible());
    QVERIFY(Game->Regenerate->Enabled());
}

void X11Windows::hintOpensAtTheRestingCursorAndHandsTheKeysBack() {
    XClickTab(0);
    XMoveTo(Game->Image1->Widget(), QPoint(150, 150));
    XMoveTo(Game->Image1->Widget(), QPoint(151, 150));
    QTRY_VERIFY_WITH_TIMEOUT(hint->Showing(), 3000);
    QCOMPARE(hint->Widget()->pos(), QCursor::pos());
    SaveScreenshot(hint->Widget(), "x11_map_hint");
    XClick(hint->Label1->Widget());
    QTRY_VERIFY(!hint->Showing());
    QTRY_VERIFY(Game->Widget()->isActiveWindow());
    hero.heading = 1;
    XKey("d");
    QTRY_COMPARE(hero.heading, 2);
}

// Clicks on "Загрузить", on a tab and on "Идти работать" reach nothing while the dialog is open.
void X11Windows::dialogBlocksTheMenuAndTheGameWindow() {
    MessageSeam messages;
    bool clicked = false;
    const WhenModal whileModal(NGForm->Widget(), [&](QWidget*) {
        XClick(MenuForm->Button2->Widget());
        XClick(Game->Widget(), TabInWindow(Game->PageControl1, 2));
        XClick(Game->Button3->Widget());
        QTest::qWait(300);
        clicked = true;
        NGForm->Close();
    });
    XClick(MenuForm->Button1->Widget());
    QTRY_VERIFY(clicked);
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(Game->PageControl1->ActivePageIndex(), 0);
    QVERIFY(Game->Button3->Visible());
}

// Help opens on its memo; Tab goes on to "OK" and Return closes the dialog.
void X11Windows::helpIsLeftWithTabAndReturn() {
    const QString credit = HelpForm->Memo1->Text();
    bool left = false;
    const WhenModal whileModal(HelpForm->Widget(), [&](QWidget*) {
        QTRY_COMPARE(QApplication::focusWidget(), HelpForm->Memo1->Widget());
        XKey("Tab");
        QTRY_COMPARE(QApplication::focusWidget(), HelpForm->Button1->Widget());
        XKey("Return");
        left = true;
    });
    XClick(MenuForm->Button3->Widget());
    QTRY_VERIFY(left);
    QTRY_VERIFY(!HelpForm->Showing());
    QCOMPARE(HelpForm->Memo1->Text(), credit);
}

GRIM_TEST_MAIN(X11Windows)
#include "tst_x11_windows.moc"
