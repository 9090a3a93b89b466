// The game's windows on a real X server under openbox, driven by real clicks and keys: who holds
// the keyboard, modality, the hint window, the backward walk, and titles.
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
    QTabBar* tabs = Game->PageControl1->Tabs();
    XClick(tabs, tabs->tabRect(page).center());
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
    void leavingTheTownGivesTheKeysToTheGameWindow();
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
    BuildForms();
    MenuForm->Show();
    QVERIFY(QTest::qWaitForWindowActive(MenuForm));
    // Beside the game window and the dialogs, which open centred over it, as a player would put it.
    MenuForm->move(915, 200);
    QTRY_VERIFY(XClientOrigin(MenuForm->winId()).x() >= 915);
}

void X11Windows::titlesAreTheCaptions() {
    const QList<std::pair<TForm*, QString>> windows{{MenuForm, "Меню"},
                                                    {NGForm, "Создание персонажа"},
                                                    {HelpForm, "Помощь"},
                                                    {OptionsForm, "Опции"},
                                                    {Game, "Grimhollow"}};
    for (const auto& [form, caption] : windows) {
        if (form != MenuForm) form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(XProperty(form->winId(), "_NET_WM_NAME"), '"' + caption + '"');
        if (form != MenuForm) form->Close();
    }
    QVERIFY(QTest::qWaitForWindowActive(MenuForm));
}

// "Воин" by a click; then a click in the memo, Tab to "Подтверждаю" and Return confirm.
void X11Windows::newCharacterByKeyboardAfterTheClass() {
    bool confirmed = false;
    WhenModal(NGForm, [&] {
        XClick(NGForm->RadioButton1,
               QPoint(8, 8)); // on its circle: Qt takes clicks there and on the text
        QTRY_VERIFY(NGForm->RadioButton1->Checked());
        XClick(NGForm->Memo1);
        QTRY_COMPARE(QApplication::focusWidget(), NGForm->Memo1);
        const QString preview = NGForm->Memo1->Text();
        XKey("Tab");
        QTRY_COMPARE(QApplication::focusWidget(), NGForm->Button1);
        QCOMPARE(NGForm->Memo1->Text(), preview);
        XKey("Return");
        confirmed = true;
    });
    XClick(MenuForm->Button1);
    QTRY_VERIFY(confirmed);
    QTRY_VERIFY(Game->isActiveWindow());
    QVERIFY(!NGForm->isVisible());
    QCOMPARE(hero.className, QString("Воин"));
    QCOMPARE(Game->PageControl1->ActivePageIndex(), 2);
}

// "Идти работать" holds the keyboard when the game window opens; after a click on "Карта" the
// keys steer at once, and Space does not click the hidden button.
void X11Windows::leavingTheTownGivesTheKeysToTheGameWindow() {
    QTRY_COMPARE(QApplication::focusWidget(), Game->Button3);
    XClickTab(0);
    MessageSeam messages; // "Крути мышкой", were the hidden button clicked
    hero.heading = 0;
    XKey("space d");
    QTRY_COMPARE(hero.heading, 1);
    QVERIFY(messages.texts.isEmpty());
    QVERIFY(!Game->ProgressBar1->Visible());
    QCOMPARE(QApplication::focusWidget(), Game);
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
    XClick(Game->Button4); // "Купить зелье" takes the keyboard, and the release goes to it
    XKeyUp("s");
    QTRY_COMPARE(QApplication::focusWidget(), Game->Button4);
    QTRY_VERIFY(!Game->Timer4->Enabled());
    const double stopped = hero.x;
    QTest::qWait(300);
    QCOMPARE(hero.x, stopped);
}

// "Начать!" takes the keyboard when clicked and the fight flips it away: Space and Return must not
// start the fight a second time, which would leave the page in no state of the fight.
void X11Windows::startFlippedAwayLeavesTheKeysWithTheGameWindow() {
    XClickTab(4);
    XClick(Game->Button1);
    QTRY_VERIFY(Game->Button2->Visible());
    QTRY_COMPARE(QApplication::focusWidget(), Game);
    XKey("space Return");
    XClickTab(0);
    hero.heading = 1;
    XKey("d");
    QTRY_COMPARE(hero.heading, 2);
    QVERIFY(!Game->Button1->Visible());
    QVERIFY(Game->Button2->Visible() && Game->Button5->Visible() && !Game->Button6->Visible());
    QVERIFY(!Game->Regenerate->Enabled());
    XClickTab(4);
    XClick(Game->Button5); // flee
    QTRY_VERIFY(Game->Button1->Visible());
    QVERIFY(Game->Regenerate->Enabled());
}

void X11Windows::hintOpensAtTheRestingCursorAndHandsTheKeysBack() {
    XClickTab(0);
    XMoveTo(Game->Image1, QPoint(150, 150));
    XMoveTo(Game->Image1, QPoint(151, 150));
    QTRY_VERIFY_WITH_TIMEOUT(hint->isVisible(), 3000);
    QCOMPARE(hint->pos(), QCursor::pos());
    SaveScreenshot(hint, "x11_map_hint");
    XClick(hint->Label1);
    QTRY_VERIFY(!hint->isVisible());
    QTRY_VERIFY(Game->isActiveWindow());
    hero.heading = 1;
    XKey("d");
    QTRY_COMPARE(hero.heading, 2);
}

// Clicks on "Загрузить", on a tab and on "Идти работать" reach nothing while the dialog is open.
void X11Windows::dialogBlocksTheMenuAndTheGameWindow() {
    MessageSeam messages;
    bool clicked = false;
    WhenModal(NGForm, [&] {
        XClick(MenuForm->Button2);
        XClick(Game->PageControl1->Tabs(), Game->PageControl1->Tabs()->tabRect(2).center());
        XClick(Game->Button3);
        QTest::qWait(300);
        clicked = true;
        NGForm->Close();
    });
    XClick(MenuForm->Button1);
    QTRY_VERIFY(clicked);
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(Game->PageControl1->ActivePageIndex(), 0);
    QVERIFY(Game->Button3->Visible());
}

// Help opens on its memo; Tab goes on to "OK" and Return closes the dialog.
void X11Windows::helpIsLeftWithTabAndReturn() {
    const QString credit = HelpForm->Memo1->Text();
    bool left = false;
    WhenModal(HelpForm, [&] {
        QTRY_COMPARE(QApplication::focusWidget(), HelpForm->Memo1);
        XKey("Tab");
        QTRY_COMPARE(QApplication::focusWidget(), HelpForm->Button1);
        XKey("Return");
        left = true;
    });
    XClick(MenuForm->Button3);
    QTRY_VERIFY(left);
    QTRY_VERIFY(!HelpForm->isVisible());
    QCOMPARE(HelpForm->Memo1->Text(), credit);
}

GRIM_TEST_MAIN(X11Windows)
#include "tst_x11_windows.moc"
