/*
 * Drives and inspects windows from outside the program, by running X tools to their end. The
 * program's own events wait while a tool runs, so a click or key takes effect in it after the
 * call, once the caller serves events, as the QTRY macros do. Points in a widget become screen
 * points through the window's origin as the X server reports it.
 */
#include "XSession.h"

#include "GrimTest.h"
#include "WindowManagers.h"
#include "game/Igra.h"
#include "game/Main.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QRegularExpression>

QString RunXTool(const QString& program, const QStringList& arguments) {
    QString failure;
    const std::optional<QString> output = ToolOutput(program, arguments, &failure);
    // The failure is recorded and the caller goes on with an empty string, from which XScreenRect
    // reads zeros.
    if (!output) QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
    return output.value_or(QString());
}

namespace {

QStringList Numbers(QPoint p) { return {QString::number(p.x()), QString::number(p.y())}; }

} // namespace

namespace {

// Where the X server has the point: a window manager places windows after Qt has shown them.
QPoint OnScreen(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    return XClientOrigin(window->winId()) + widget->mapTo(window, at);
}

} // namespace

void XMoveToScreen(QPoint global) {
    RunXTool("xdotool", QStringList{"mousemove", "--sync"} + Numbers(global));
}

void XMoveTo(QWidget* widget, QPoint at) { XMoveToScreen(OnScreen(widget, at)); }

void XClickAt(QPoint global) {
    // One run does both, so the click follows the finished move.
    RunXTool("xdotool",
             QStringList{"mousemove", "--sync"} + Numbers(global) + QStringList{"click", "1"});
}

void XClick(QWidget* widget, QPoint at) { XClickAt(OnScreen(widget, at)); }

void XClick(QWidget* widget) { XClick(widget, widget->rect().center()); }

QPoint TabInWindow(const TPageControl* pages, int page) {
    const QTabBar* tabs = pages->Tabs();
    return tabs->mapTo(tabs->window(), tabs->tabRect(page).center());
}

// Spaces part the keys: "Tab space" presses Tab, then space.
void XKey(const QString& keys) { RunXTool("xdotool", QStringList{"key"} + keys.split(' ')); }
// The key stays down on the X server, for its other programs too, until XKeyUp.
void XKeyDown(const QString& key) { RunXTool("xdotool", {"keydown", key}); }
void XKeyUp(const QString& key) { RunXTool("xdotool", {"keyup", key}); }

QString XProperty(WId window, const QString& property) {
    const QString line = RunXTool("xprop", {"-id", QString::number(window), property});
    // xprop prints _NET_WM_NAME(UTF8_STRING) = "Меню"; a property that is not set comes without "
    // = " and gives an empty string.
    const qsizetype equals = line.indexOf(" = ");
    return equals < 0 ? QString() : line.mid(equals + 3);
}

QRect XScreenRect(WId window) {
    const QString info = RunXTool("xwininfo", {"-id", QString::number(window)});
    const auto number = [&](const char* label) {
        // Takes -5 from "Absolute upper-left X:  -5"; the sign occurs when a window reaches past
        // the left or top edge. A label that is not found gives 0.
        const QRegularExpression pattern(QString(label) + R"(:\s+(-?\d+))");
        return pattern.match(info).captured(1).toInt();
    };
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
            number("Height")};
}

QPoint XClientOrigin(WId window) { return XScreenRect(window).topLeft(); }

QList<WId> XFindWindows(const QString& title) {
    QProcess search; // finding none is an answer, not a failure
    search.start("xdotool", {"search", "--onlyvisible", "--name",
                             '^' + QRegularExpression::escape(title) + '$'});
    search.waitForFinished(10000);
    QList<WId> windows;
    for (const QByteArray& line : search.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) windows << line.trimmed().toULongLong();
    return windows;
}

WId XWaitForWindow(const QString& title, int timeoutMs) {
    WId found = 0;
    WaitFor(
        [&] {
            const QList<WId> windows = XFindWindows(title);
            // An empty list gives 0, which is no window's id.
            found = windows.value(0);
            return found != 0;
        },
        timeoutMs);
    return found;
}

WindowManager::WindowManager() {
    const TWindowManager* wm = ChosenWindowManager();
    QVERIFY2(wm, "GRIM_WINDOW_MANAGER names no window manager of the table");
    running = std::make_unique<TRunningWindowManager>(*wm);
    QVERIFY2(running->failure.isEmpty(), qPrintable(running->failure));
}

WindowManager::~WindowManager() = default;

QImage XScreenshot(const QString& name) {
    QDir().mkpath(GRIM_SCREENSHOT_DIR);
    const QString path = QString(GRIM_SCREENSHOT_DIR) + "/" + name + ".png";
    RunXTool("import", {"-window", "root", path});
    return QImage(path);
}

void BuildFormsWithMenuAside() {
    BuildForms();
    MenuForm->Show();
    QVERIFY(QTest::qWaitForWindowActive(MenuForm->Widget(), kWindowManagerAnswers));
    // Frame and all on the screen, which every window manager keeps it to, and right of the game
    // window, which opens centred.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On a screen 1280 wide right() is 1279: a menu 300 wide goes to 939, and the check below then
    // holds for a game window up to 559 wide.
    const int left = screen.right() - MenuForm->Width() - 40;
    QVERIFY(left > screen.center().x() + Game->Width() / 2 + 20);
    MenuForm->Widget()->move(left, 200);
    // At least, not exactly: move() places the frame, and the client area starts to the right of
    // its border.
    QTRY_VERIFY(XClientOrigin(MenuForm->Widget()->winId()).x() >= left);
}
