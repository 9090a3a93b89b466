// The hint open over the map, another program's window activated, then the game window clicked:
// the hint closes as the game window becomes the program's active window again, and the keyboard
// is where the click put it.
#include "GrimTest.h"
#include "XSession.h"

#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Main.h"

class X11HintActivation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete windowManager; }
    void clickOnTheGameWindowAfterAnotherProgramClosesTheHint();

private:
    WindowManager* windowManager = nullptr;
};

void X11HintActivation::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    windowManager = new WindowManager();
    BuildFormsWithMenuAside();
    Game->Show();
    QVERIFY(QTest::qWaitForWindowActive(Game->Widget()));
    Game->PageControl1->SetActivePageIndex(0);
}

void X11HintActivation::clickOnTheGameWindowAfterAnotherProgramClosesTheHint() {
    XMoveTo(Game->Image1->Widget(), QPoint(150, 150));
    XMoveTo(Game->Image1->Widget(), QPoint(151, 150));
    QTRY_VERIFY_WITH_TIMEOUT(hint->Showing(), 3000);
    QTRY_VERIFY(hint->Widget()->isActiveWindow());

    // Below the game window, clear of it and of the hint.
    QProcess other;
    other.start("xmessage", {"-geometry", "300x60+20+940", "another program"});
    const WId window = XWaitForWindow("xmessage");
    QVERIFY(window);
    XClickAt(XScreenRect(window).center());
    QTRY_VERIFY(!QApplication::activeWindow());
    QVERIFY(hint->Showing()); // losing the keyboard to another program does not close it

    XClick(Game->Image1->Widget(), QPoint(390, 390));
    QTRY_VERIFY(Game->Widget()->isActiveWindow());
    QTRY_VERIFY(!hint->Showing());
    QTRY_COMPARE(QApplication::focusWidget(), Game->Widget());
    hero.heading = 1;
    XKey("d");
    QTRY_COMPARE(hero.heading, 2);
    XScreenshot("x11_hint_closed_on_coming_back");
    Stop(other);
}

GRIM_TEST_MAIN(X11HintActivation)
#include "tst_x11_hint_activation.moc"
