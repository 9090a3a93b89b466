// The real program on a real X server under a window manager, played with real clicks and keys:
// the titles the window manager shows, and the hero's death ending the process with status 0.
#include "GrimTest.h"
#include "XSession.h"

#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"

namespace {

// Where a control of our own, never shown, copy of a window lies in the program's window: both
// are built from the same description with the same fonts.
QPoint InWindow(QWidget* control, QPoint at) { return control->mapTo(control->window(), at); }
QPoint InWindow(QWidget* control) { return InWindow(control, control->rect().center()); }

void ClickIn(WId window, QPoint at) { XClickAt(XClientOrigin(window) + at); }

} // namespace

class X11GameProcess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete windowManager; }
    void aGameTitledByItsCaptionsEndsWithTheHerosDeath();

private:
    WindowManager* windowManager = nullptr;
};

void X11GameProcess::initTestCase() {
    windowManager = new WindowManager();
    BuildForms();
}

void X11GameProcess::aGameTitledByItsCaptionsEndsWithTheHerosDeath() {
    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(GRIM_EXECUTABLE, {});
    QVERIFY(game.waitForStarted());

    const WId menu = XWaitForWindow("Меню");
    QVERIFY2(menu, "no window titled exactly \"Меню\"");
    // Help and options, each left with the keyboard.
    const std::pair<TButton*, QString> dialogs[] = {{MenuForm->Button3, "Помощь"},
                                                    {MenuForm->Button5, "Опции"}};
    for (const auto& [button, title] : dialogs) {
        ClickIn(menu, InWindow(button->Widget()));
        const WId shown = XWaitForWindow(title);
        QVERIFY2(shown, qPrintable("no window titled exactly " + title));
        QCOMPARE(XProperty(shown, "_NET_WM_NAME"), '"' + title + '"');
        XKey(title == "Помощь" ? "Tab Return" : "Return");
        QTRY_VERIFY(XFindWindows(title).isEmpty());
    }
    ClickIn(menu, InWindow(MenuForm->Button1->Widget()));
    const WId dialog = XWaitForWindow("Создание персонажа");
    QVERIFY2(dialog, "no window titled exactly \"Создание персонажа\"");
    QCOMPARE(XProperty(dialog, "_NET_WM_NAME"), QString("\"Создание персонажа\""));
    ClickIn(dialog, InWindow(NGForm->RadioButton4->Widget())); // "Маг": the weakest life
    ClickIn(dialog, InWindow(NGForm->Button1->Widget()));
    const WId window = XWaitForWindow("Grimhollow");
    QVERIFY2(window, "no game window titled exactly \"Grimhollow\"");
    // What the window manager shows as titles: the captions, and nothing after them.
    QCOMPARE(XProperty(menu, "_NET_WM_NAME"), QString("\"Меню\""));
    QCOMPARE(XProperty(window, "_NET_WM_NAME"), QString("\"Grimhollow\""));
    QTest::qWait(200);
    ClickIn(window, TabInWindow(Game->PageControl1, 4));

    // Start, strike, collect: each click reaches only the button shown. A message box, titled
    // "Grimhollow" too, is answered with Return; the last one is the death.
    QStringList boxTitles;
    const auto answerBox = [&] {
        for (WId shown : XFindWindows("Grimhollow"))
            if (shown != window) {
                boxTitles << XProperty(shown, "_NET_WM_NAME");
                RunXTool("xdotool", {"windowactivate", "--sync", QString::number(shown)});
                XKey("Return");
                return;
            }
    };
    const QPoint origin = XClientOrigin(window);
    const auto click = [&](TButton* button, int times) {
        const QPoint at = origin + InWindow(button->Widget());
        RunXTool("xdotool",
                 {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click",
                  "--repeat", QString::number(times), "--delay", "15", "1"});
    };
    for (int round = 0; round < 60 && game.state() == QProcess::Running; ++round) {
        click(Game->Button1, 1);
        click(Game->Button2, 25);
        QTest::qWait(100);
        answerBox();
        if (game.waitForFinished(300)) break;
        click(Game->Button6, 1);
        QTest::qWait(100);
        answerBox();
    }
    QVERIFY2(game.state() == QProcess::NotRunning || game.waitForFinished(5000),
             "the hero did not die, or the game went on after it");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(!boxTitles.isEmpty());
    QCOMPARE(boxTitles.last(), QString("\"Grimhollow\""));
}

GRIM_TEST_MAIN(X11GameProcess)
#include "tst_x11_game_process.moc"
