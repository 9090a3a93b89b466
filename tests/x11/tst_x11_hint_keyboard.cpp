// A hint window closed while its activation is still on its way to the window manager or the X
// server, and the click that follows on the name field: the keyboard goes to the window under
// the click, never stays with the hidden hint.
#include "GrimTest.h"
#include "WindowManagers.h"
#include "XSession.h"

#include "game/Hints.h"
#include "game/HintsCatalogue.h"
#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"

#include <QElapsedTimer>

#include <memory>

class X11HintKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void clickAfterAHintClosedEarlyGivesTheKeys_data();
    void clickAfterAHintClosedEarlyGivesTheKeys();

private:
    // Started for the first row that wants one, kept for the rows after it.
    std::unique_ptr<WindowManager> windowManager;
};

void X11HintKeyboard::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    BuildForms();
    MenuForm->Show();
    QVERIFY(QTest::qWaitForWindowActive(MenuForm->Widget()));
    NGForm->Show();
    QVERIFY(QTest::qWaitForWindowActive(NGForm->Widget()));
}

// Without a window manager Qt gives the X focus itself; with one it asks the manager. Rows
// without one come first.
void X11HintKeyboard::clickAfterAHintClosedEarlyGivesTheKeys_data() {
    QTest::addColumn<bool>("managed");
    QTest::addColumn<int>("closedAfterMs");
    const TWindowManager* chosen = ChosenWindowManager();
    const QByteArray manager = chosen ? chosen->name.toUtf8() : "no such window manager";
    for (bool managed : {false, true})
        for (int ms : {0, 0, 1, 2, 5, 10, 20, 50})
            QTest::addRow("%s, closed after %d ms",
                          managed ? manager.constData() : "no window manager", ms)
                << managed << ms;
}

void X11HintKeyboard::clickAfterAHintClosedEarlyGivesTheKeys() {
    QFETCH(bool, managed);
    QFETCH(int, closedAfterMs);
    if (managed && !windowManager) windowManager = std::make_unique<WindowManager>();
    XClick(NGForm->Widget(), {410, 185}); // an empty corner of the dialog
    QTRY_VERIFY(NGForm->Widget()->isActiveWindow());
    SetHint(nameHint);
    ShowHintWindow(hintLines, hintColors);
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < closedAfterMs)
        QCoreApplication::processEvents();
    hint->Close();
    ClearHint();
    QTest::qWait(200); // for an activation still on its way
    NGForm->Edit1->Widget()->clear();
    XClick(NGForm->Edit1->Widget());
    QTRY_VERIFY(NGForm->Widget()->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), NGForm->Edit1->Widget());
    XKey("x");
    QTRY_COMPARE(NGForm->Edit1->Text(), QString("x"));
}

GRIM_TEST_MAIN(X11HintKeyboard)
#include "tst_x11_hint_keyboard.moc"
