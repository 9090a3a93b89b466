// The real program under each window manager players use, each on an X server of its own: what
// its task list, Alt+Tab, stacking and close box make of the game's windows. One table of window
// managers, one of checks; every check runs under every window manager.
#include "Desktop.h"
#include "GrimTest.h"
#include "Helper.h"
#include "WindowManagers.h"
#include "XSession.h"

#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"

#include <QDir>
#include <QFile>

#include <numeric>

namespace {

// Where a control lies in its window: our own copy of the forms, never shown, is built from the
// same descriptions with the same fonts as the program's.
QPoint InWindow(QWidget* control) {
    return control->mapTo(control->window(), control->rect().center());
}

// The windows a property names ("WM_TRANSIENT_FOR", "_NET_CLIENT_LIST_STACKING"), in its order.
QList<WId> WindowsNamedBy(const QStringList& arguments, const QString& tool = "xprop") {
    const QString text = RunXTool(tool, arguments);
    QList<WId> ids;
    static const QRegularExpression hex("0x[0-9a-fA-F]+");
    for (auto match = hex.globalMatch(text.section(':', 1)); match.hasNext();)
        ids << match.next().captured().toULongLong(nullptr, 16);
    return ids;
}

WId ActiveWindow() {
    const QList<WId> ids = WindowsNamedBy({"-root", "_NET_ACTIVE_WINDOW"});
    return ids.isEmpty() ? 0 : ids.first();
}

// Bottom to top, as the window manager stacks its windows.
QList<WId> Stacking() { return WindowsNamedBy({"-root", "_NET_CLIENT_LIST_STACKING"}); }

bool Above(WId upper, WId lower) {
    const QList<WId> stacking = Stacking();
    return stacking.indexOf(upper) > stacking.indexOf(lower) && stacking.contains(lower);
}

// The child of the root window that holds the window: its frame, or itself when it has none.
WId TopLevelOf(WId window) {
    static const QRegularExpression parent(
        R"(Parent window id: (0x[0-9a-fA-F]+)( \(the root window\))?)");
    for (;;) {
        const auto match =
            parent.match(RunXTool("xwininfo", {"-children", "-id", QString::number(window)}));
        if (!match.hasMatch() || !match.captured(2).isEmpty()) return window;
        window = match.captured(1).toULongLong(nullptr, 16);
    }
}

// What the X server shows on top, managed by the window manager or not; xwininfo lists the root's
// children top first.
bool ShownAbove(WId upper, WId lower) {
    const QList<WId> stacking = WindowsNamedBy({"-root", "-children"}, "xwininfo");
    const qsizetype up = stacking.indexOf(TopLevelOf(upper));
    const qsizetype low = stacking.indexOf(TopLevelOf(lower));
    return up >= 0 && low >= 0 && up < low;
}

QString Hex(WId id) { return "0x" + QString::number(id, 16); }

// How much ink a title bar holds, column by column.
using TInk = QList<int>;

// A screen of the desktop: its size in pixels, and the scale factor Qt draws the game at.
struct TScreen {
    QSize size{1024, 768};
    QByteArray scale{};
};

// A desktop of its own with one window manager on it, the game started there, and a task list
// asked about it. The X tools the test runs talk to that desktop's server while this lives.
class TGameDesktop {
public:
    explicit TGameDesktop(const TWindowManager& manager, const TScreen& screen = {});
    ~TGameDesktop() { Stop(game); }

    QString name;
    TDesktop desktop;
    QProcess game;
    // Started at the first question, by the checks that have one.
    std::unique_ptr<THelper> tasklist;
    WId menu = 0;
    WId dialog = 0;
    WId window = 0;
    WId hint = 0;
    // The letters of the title "Grimhollow" as the window manager draws it whole.
    TInk title;
};

TGameDesktop::TGameDesktop(const TWindowManager& wm, const TScreen& screen)
    : name(wm.name), desktop(&wm, screen.size) {
    if (!desktop.failure.isEmpty()) return;
    QProcessEnvironment gameEnvironment = QProcessEnvironment::systemEnvironment();
    gameEnvironment.insert("QT_QPA_PLATFORM", "xcb");
    if (!screen.scale.isEmpty()) gameEnvironment.insert("QT_SCALE_FACTOR", screen.scale);
    game.setProcessEnvironment(gameEnvironment);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(GRIM_EXECUTABLE, {});
}

// What the desktop's task list answers, one line per window for "list".
QString Tasklist(TGameDesktop& d, const QStringList& question) {
    if (!d.tasklist)
        d.tasklist = std::make_unique<THelper>(QStringList{"/usr/bin/python3", TASKLIST_SCRIPT});
    return d.tasklist->AskOrFail(question).join('\n');
}

// The task list's view of one window: "listed"/"unlisted", "paged"/"unpaged",
// "minimised"/"shown"; empty when it has no such window.
QStringList TasklistEntry(TGameDesktop& d, const QString& title) {
    for (const QString& line : Tasklist(d, {"list"}).split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 4 && fields[0] == title) return fields.mid(1);
    }
    return {};
}

void ClickIn(WId window, QWidget* control) { XClickAt(XClientOrigin(window) + InWindow(control)); }

// Each check takes the game a step further and says what went wrong, or nothing; "n/a: ..." where
// the window manager offers no such thing.
using TCheck = std::pair<const char*, std::function<QString(TGameDesktop&)>>;

QString MenuHasTitleAndCloseBox(TGameDesktop& d) {
    d.menu = XWaitForWindow("Меню", 10000);
    if (!d.menu) return "no window titled \"Меню\"";
    // The window manager frames it a moment after mapping it.
    QTest::qWait(500);
    XScreenshot(d.name + "_menu");
    const QStringList extents = XProperty(d.menu, "_NET_FRAME_EXTENTS").split(", ");
    if (extents.size() == 4 && extents[2].toInt() < 10)
        return "no title bar: frame " + extents.join(',');
    const QString allowed = XProperty(d.menu, "_NET_WM_ALLOWED_ACTIONS");
    if (!allowed.isEmpty() && !allowed.contains("_NET_WM_ACTION_CLOSE"))
        return "close not allowed: " + allowed;
    return {};
}

// Asked once the game window is open too: libwnck reads nothing until the window manager's two
// lists of windows agree, and xfwm4 publishes its stacking list only when it first restacks.
QString MenuIsListed(TGameDesktop& d) {
    WaitFor([&] { return !TasklistEntry(d, "Меню").isEmpty(); }, 3000);
    const QStringList entry = TasklistEntry(d, "Меню");
    if (entry.value(0) != "listed")
        return "the task list has: " + Tasklist(d, {"list"}).replace(QChar('\n'), "; ");
    return {};
}

// The rows of the window manager's frame above the window's client: its title bar.
QImage TitleBar(const QImage& screen, WId window) {
    const QRect frame = XScreenRect(TopLevelOf(window));
    return screen.copy(frame.left(), frame.top(), frame.width(),
                       XClientOrigin(window).y() - frame.top());
}

// The title bar of an active window of another program, 600 pixels wide, with this title.
QImage TitleBarOfAWideWindow(const QString& title) {
    const QList<WId> before = XFindWindows(title);
    QProcess other;
    other.start("xmessage", {"-title", title, "-geometry", "600x100+0+0", "wide"});
    WId window = 0;
    WaitFor([&] {
        for (const WId w : XFindWindows(title))
            if (!before.contains(w)) window = w;
        return window != 0;
    });
    QImage bar;
    if (window) {
        RunXTool("xdotool", {"windowactivate", QString::number(window)});
        if (WaitFor([&] { return ActiveWindow() == window; })) {
            QTest::qWait(300);
            bar = TitleBar(XScreenshot("title_bar"), window);
        }
    }
    other.kill();
    other.waitForFinished(3000);
    WaitFor([&] { return XFindWindows(title).size() == before.size(); });
    return bar;
}

// How much each column of a title bar stands out from its rows' own colour: the letters' ink,
// column by column, which a shift by part of a pixel only spreads to the next column.
TInk Ink(const QImage& bar) {
    TInk columns(bar.width(), 0);
    for (int y = 0; y < bar.height(); ++y) {
        QHash<QRgb, int> count;
        for (int x = 0; x < bar.width(); ++x)
            ++count[bar.pixel(x, y)];
        const int ground =
            qGray(std::max_element(count.keyValueBegin(), count.keyValueEnd(), [](auto a, auto b) {
                      return a.second < b.second;
                  })->first);
        for (int x = 0; x < bar.width(); ++x)
            columns[x] += std::abs(qGray(bar.pixel(x, y)) - ground);
    }
    return columns;
}

// The ink of the whole title as the window manager draws it in a window wide enough: the columns
// where its bar differs from the bar of a title of one dot, which has the same buttons.
TInk WholeTitle(const QString& title) {
    const QImage bar = TitleBarOfAWideWindow(title);
    const QImage dot = TitleBarOfAWideWindow(".");
    if (bar.isNull() || bar.size() != dot.size()) return {};
    int left = bar.width(), right = -1;
    for (int x = 0; x < bar.width(); ++x)
        for (int y = 0; y < bar.height(); ++y)
            if (bar.pixel(x, y) != dot.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? TInk() : Ink(bar).mid(left, right - left + 1);
}

// The share of the ink left of each column.
QList<double> Spread(const TInk& ink) {
    const double total = std::accumulate(ink.begin(), ink.end(), 0.0);
    QList<double> spread;
    double sum = 0;
    for (const int column : ink)
        spread << (sum += column) / std::max(total, 1.0);
    return spread;
}

// Whether the bar shows the whole title somewhere: its ink spread over the columns as in the wide
// window, within 5 % of it at every column. A title cut short ends in an ellipsis of little ink.
bool Holds(const QImage& bar, const TInk& title) {
    if (title.isEmpty()) return false;
    const TInk drawn = Ink(bar);
    const QList<double> wanted = Spread(title);
    for (qsizetype x = 0; x + title.size() <= drawn.size(); ++x) {
        const QList<double> got = Spread(drawn.mid(x, title.size()));
        double apart = 0;
        for (qsizetype i = 0; i < wanted.size(); ++i)
            apart = std::max(apart, std::abs(wanted[i] - got[i]));
        if (apart <= 0.05) return true;
    }
    return false;
}

// "Загрузить" answers in a box kept above the menu, with its whole title, which a close request
// closes. It asks for a close box only; openbox and kwin add minimise all the same.
QString MessageBoxBelongsToTheMenu(TGameDesktop& d) {
    d.title = WholeTitle("Grimhollow");
    const TInk& title = d.title;
    ClickIn(d.menu, MenuForm->Button2->Widget());
    const WId box = XWaitForWindow("Grimhollow");
    if (!box) return "no message box";
    QTest::qWait(300);
    const QImage bar = TitleBar(XScreenshot(d.name + "_message"), box);
    QString failure;
    if (WindowsNamedBy({"-id", QString::number(box), "WM_TRANSIENT_FOR"}) != QList{d.menu})
        failure = "not transient for the menu";
    if (title.isEmpty())
        failure += " no title drawn in a wide window";
    else if (!Holds(bar, title))
        failure += QString(" the title is cut in %1 pixels").arg(bar.width());
    Tasklist(d, {"close", "Grimhollow"});
    if (!WaitFor([] { return XFindWindows("Grimhollow").isEmpty(); }, 3000))
        failure += " a close request left it open";
    return failure;
}

QString DialogIsModalAboveTheMenu(TGameDesktop& d) {
    ClickIn(d.menu, MenuForm->Button1->Widget());
    d.dialog = XWaitForWindow("Создание персонажа");
    if (!d.dialog) return "the dialog did not open";
    if (WindowsNamedBy({"-id", QString::number(d.dialog), "WM_TRANSIENT_FOR"}) != QList{d.menu})
        return "not transient for the menu";
    if (!XProperty(d.dialog, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"))
        return "not modal: " + XProperty(d.dialog, "_NET_WM_STATE");
    // A click on the menu reaches nothing and does not bring it above the dialog.
    ClickIn(d.menu, MenuForm->Button2->Widget());
    QTest::qWait(300);
    XScreenshot(d.name + "_dialog");
    if (!XFindWindows("Grimhollow").isEmpty()) return "the menu took a click";
    if (!Above(d.dialog, d.menu)) return "the menu covers the dialog";
    return {};
}

QString GameWindowTakesTheKeyboard(TGameDesktop& d) {
    ClickIn(d.dialog, NGForm->RadioButton1->Widget());
    ClickIn(d.dialog, NGForm->Button1->Widget());
    d.window = XWaitForWindow("Grimhollow");
    if (!d.window) return "the game window did not open";
    if (!WaitFor([&] { return ActiveWindow() == d.window; }, 3000))
        return "active: " + Hex(ActiveWindow());
    const WId focus = RunXTool("xdotool", {"getwindowfocus"}).toULongLong();
    if (focus != d.window) return "the keyboard is with " + Hex(focus);
    return {};
}

QString MenuStaysBelowTheGameWindow(TGameDesktop& d) {
    return Above(d.window, d.menu) ? QString() : "the menu covers the game window";
}

// The pointer rests on "Идти работать" of the town page, shown first.
QString HintOpens(TGameDesktop& d, QPoint restAt) {
    const QPoint button = XClientOrigin(d.window) + InWindow(Game->Button3->Widget());
    XMoveToScreen(button);
    XMoveToScreen(restAt);
    d.hint = XWaitForWindow("hint", 4000);
    if (!d.hint) return "no hint opened";
    QTest::qWait(200);
    const QPoint corner = XClientOrigin(d.hint);
    if (corner != restAt)
        return QString("at (%1, %2), the cursor at (%3, %4)")
            .arg(corner.x())
            .arg(corner.y())
            .arg(restAt.x())
            .arg(restAt.y());
    return {};
}

QString CloseHint(TGameDesktop& d) {
    XClickAt(XClientOrigin(d.hint) + QPoint(4, 4));
    if (!WaitFor([] { return XFindWindows("hint").isEmpty(); }, 3000))
        return "a click left it open";
    return {};
}

QString HintIsAFramelessPopupOnTop(TGameDesktop& d) {
    QString failure =
        HintOpens(d, XClientOrigin(d.window) + InWindow(Game->Button3->Widget()) + QPoint(1, 0));
    if (!failure.isEmpty()) return failure;
    XScreenshot(d.name + "_hint");
    const WId focus = RunXTool("xdotool", {"getwindowfocus"}).toULongLong();
    if (const QRect frame = XScreenRect(TopLevelOf(d.hint)); frame != XScreenRect(d.hint))
        failure = QString("framed: %1 x %2 around %3 x %4")
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(XScreenRect(d.hint).width())
                      .arg(XScreenRect(d.hint).height());
    else if (!ShownAbove(d.hint, d.window) || !ShownAbove(d.hint, d.menu))
        failure = "not on top";
    else if (focus != d.hint)
        failure = "the keyboard is with " + Hex(focus);
    else if (const QStringList entry = TasklistEntry(d, "hint");
             !entry.isEmpty() && (entry.value(0) != "unlisted" || entry.value(1) != "unpaged"))
        failure = "task list and pager: " + entry.join(' ');
    const QString closing = CloseHint(d);
    return failure.isEmpty() ? closing : failure;
}

QString HintAtTheScreensEdge(TGameDesktop& d) {
    const QString failure = HintOpens(d, QPoint(1024 - 12, 500));
    const QString closing = d.hint ? CloseHint(d) : QString();
    return failure.isEmpty() ? closing : failure;
}

QString AltTabReachesTheMenu(TGameDesktop& d) {
    if (!WaitFor([&] { return ActiveWindow() == d.window; }, 2000))
        return "the game window is not active: " + Hex(ActiveWindow());
    // The closed hint's hand-back of the keyboard may still be on its way to the window manager.
    QTest::qWait(300);
    if (ActiveWindow() != d.window) return "the game window lost the keyboard";
    // Held a moment, as a person does: some switchers show their list before they switch. Under
    // load openbox now and then lets the first press pass unseen, and a person presses again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        XKeyDown("alt");
        XKey("Tab");
        QTest::qWait(300);
        XKeyUp("alt");
        if (WaitFor([&] { return ActiveWindow() == d.menu; }, 1500)) return {};
    }
    return "active after Alt+Tab: " + Hex(ActiveWindow()) + ", the game window " + Hex(d.window);
}

// Another program's window, once active, covers every window of the game, and the menu's task
// button brings the menu back over it.
QString OtherProgramCoversTheGame(TGameDesktop& d) {
    QProcess other;
    other.start("xmessage", {"-geometry", "1000x740+0+0", "another program"});
    const WId window = XWaitForWindow("xmessage");
    QString failure;
    if (!window)
        failure = "xmessage did not open";
    else {
        Tasklist(d, {"activate", "xmessage"});
        if (!WaitFor([&] { return ActiveWindow() == window; }, 3000))
            failure = "xmessage was not activated";
        else if (!ShownAbove(window, d.menu) || !ShownAbove(window, d.window))
            failure = "a window of the game stays above it";
        Tasklist(d, {"activate", "Меню"});
        if (!WaitFor([&] { return ActiveWindow() == d.menu; }, 3000) || !ShownAbove(d.menu, window))
            failure += " the menu's task button does not bring it back";
    }
    other.kill();
    other.waitForFinished(3000);
    return failure;
}

QString MinimisedMenuComesBack(TGameDesktop& d) {
    const QString allowed = XProperty(d.menu, "_NET_WM_ALLOWED_ACTIONS");
    if (!allowed.contains("_NET_WM_ACTION_MINIMIZE")) return "n/a: no minimise";
    Tasklist(d, {"minimise", "Меню"});
    if (!WaitFor([&] { return TasklistEntry(d, "Меню").value(2) == "minimised"; }, 3000))
        return "not minimised";
    if (TasklistEntry(d, "Меню").value(0) != "listed") return "minimised out of the task list";
    Tasklist(d, {"activate", "Меню"});
    if (!WaitFor([&] { return ActiveWindow() == d.menu; }, 3000)) return "not brought back";
    return {};
}

// Under load a window manager may activate a window only after the input meant for it has gone
// elsewhere: the window is activated and given the input again, a few times, until it is done.
bool RepeatedUntil(const std::function<bool()>& done, int waitMs, WId window,
                   const std::function<void()>& input) {
    for (int attempt = 0; attempt < 3 && !done(); ++attempt) {
        RunXTool("xdotool", {"windowactivate", QString::number(window)});
        WaitFor([&] { return ActiveWindow() == window; }, 3000);
        input();
        WaitFor(done, waitMs);
    }
    return done();
}

// "Идти работать" answers "Крути мышкой" in a box as narrow as Qt would make it for the text.
QString ShortMessageHasItsWholeTitle(TGameDesktop& d) {
    if (d.title.isEmpty()) return "no title drawn in a wide window";
    WId box = 0;
    const auto opened = [&] {
        for (const WId w : XFindWindows("Grimhollow"))
            if (w != d.window) box = w;
        return box != 0;
    };
    if (!RepeatedUntil(opened, 5000, d.window, [&] { ClickIn(d.window, Game->Button3->Widget()); }))
        return "no message box";
    QTest::qWait(300);
    const QImage bar = TitleBar(XScreenshot(d.name + "_short_message"), box);
    const auto closed = [] { return XFindWindows("Grimhollow").size() == 1; };
    if (!RepeatedUntil(closed, 2000, box, [] { XKey("Return"); })) return "Return left it open";
    if (!Holds(bar, d.title)) return QString("the title is cut in %1 pixels").arg(bar.width());
    return {};
}

QString CloseBoxEndsTheGame(TGameDesktop& d) {
    Tasklist(d, {"close", "Меню"});
    // It may have ended while the task list answered.
    if (d.game.state() != QProcess::NotRunning && !d.game.waitForFinished(5000))
        return "still running";
    if (d.game.exitStatus() != QProcess::NormalExit || d.game.exitCode() != 0)
        return "status " + QString::number(d.game.exitCode());
    return {};
}

const TCheck checks[] = {
    {"menu: title and close box", MenuHasTitleAndCloseBox},
    {"message box of the menu", MessageBoxBelongsToTheMenu},
    {"dialog modal above the menu", DialogIsModalAboveTheMenu},
    {"game window takes the keyboard", GameWindowTakesTheKeyboard},
    {"menu in the task list", MenuIsListed},
    {"menu below the game window", MenuStaysBelowTheGameWindow},
    {"hint frameless, on top, unlisted", HintIsAFramelessPopupOnTop},
    {"hint at the cursor by the edge", HintAtTheScreensEdge},
    {"Alt+Tab reaches the menu", AltTabReachesTheMenu},
    {"another program covers the game", OtherProgramCoversTheGame},
    {"minimised menu restored", MinimisedMenuComesBack},
    {"short message box: whole title", ShortMessageHasItsWholeTitle},
    {"close box ends the game, status 0", CloseBoxEndsTheGame},
};

// On a short or scaled screen: where the game's windows open, and the hint at the cursor. Our own
// copy of the forms is at scale 1; the game's windows are at the screen's scale.
class TScreenCheck {
public:
    TScreenCheck(TGameDesktop& d, QString screen, double scale)
        : d(d), screen(std::move(screen)), scale(scale) {}

    QString Run() {
        const WId menu = XWaitForWindow("Меню", 10000);
        if (!menu) return "no window titled \"Меню\"";
        QTest::qWait(500);
        QString failure = FrameCornerOnTheScreen(menu);
        ClickIn(menu, MenuForm->Button1->Widget());
        const WId dialog = XWaitForWindow("Создание персонажа");
        if (!dialog) return failure + " the dialog did not open";
        QTest::qWait(300);
        failure += FrameCornerOnTheScreen(dialog);
        ClickIn(dialog, NGForm->RadioButton1->Widget());
        ClickIn(dialog, NGForm->Button1->Widget());
        const WId window = XWaitForWindow("Grimhollow");
        if (!window) return failure + " the game window did not open";
        QTest::qWait(500);
        XScreenshot(d.name + "_screen_" + screen);
        return failure + FrameCornerOnTheScreen(window) + HintAtTheCursor(window);
    }

private:
    void ClickIn(WId window, QWidget* control) {
        XClickAt(XClientOrigin(window) + InWindow(control) * scale);
    }
    // The frame as the window manager declares it: the window around it can be larger, with
    // invisible borders and room for shadows (mutter, metacity), that may lie off the screen.
    static QString FrameCornerOnTheScreen(WId window) {
        const QStringList extents = XProperty(window, "_NET_FRAME_EXTENTS").split(", ");
        const QPoint corner =
            extents.size() == 4
                ? XClientOrigin(window) - QPoint(extents[0].toInt(), extents[2].toInt())
                : XScreenRect(TopLevelOf(window)).topLeft();
        if (corner.x() >= 0 && corner.y() >= 0) return {};
        return QString(" the frame of \"%1\" starts at (%2, %3)")
            .arg(XProperty(window, "WM_NAME"))
            .arg(corner.x())
            .arg(corner.y());
    }
    // At rest on a point that no scale divides, near the middle of "Идти работать".
    QString HintAtTheCursor(WId window) {
        const QPoint button = XClientOrigin(window) + InWindow(Game->Button3->Widget()) * scale;
        QPoint rest = button + QPoint(1, 1);
        while (rest.x() % 2 == 0 || rest.x() % 3 == 0)
            rest.rx()++;
        while (rest.y() % 2 == 0 || rest.y() % 3 == 0)
            rest.ry()++;
        XMoveToScreen(button);
        XMoveToScreen(rest);
        const WId hint = XWaitForWindow("hint", 4000);
        if (!hint) return " no hint opened";
        QTest::qWait(200);
        const QPoint corner = XClientOrigin(hint);
        if (corner == rest) return {};
        return QString(" the hint at (%1, %2), the cursor at (%3, %4)")
            .arg(corner.x())
            .arg(corner.y())
            .arg(rest.x())
            .arg(rest.y());
    }

    TGameDesktop& d;
    QString screen;
    double scale;
};

} // namespace

class X11WindowManagers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { BuildForms(); }
    void cleanupTestCase();
    void everyCheckUnderEach_data();
    void everyCheckUnderEach();
    void shortAndScaledScreensUnderEach_data();
    void shortAndScaledScreensUnderEach();

private:
    // One line of the matrix per window manager.
    QStringList matrix;
    // One line per window manager and screen.
    QStringList screens;
};

void X11WindowManagers::everyCheckUnderEach_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < windowManagers.size(); ++i)
        QTest::newRow(qPrintable(windowManagers[i].name)) << i;
}

void X11WindowManagers::everyCheckUnderEach() {
    QFETCH(int, index);
    TGameDesktop desktop(windowManagers[index]);
    if (!desktop.desktop.failure.isEmpty()) {
        matrix << "| " + desktop.name + " | skipped: " + desktop.desktop.failure + " |";
        QSKIP(qPrintable(desktop.desktop.failure));
    }
    QStringList failures;
    QStringList row{desktop.name};
    for (const auto& [name, check] : checks) {
        const QString result = check(desktop);
        row << (result.isEmpty() ? "yes" : result.startsWith("n/a") ? result : "**NO**: " + result);
        if (!result.isEmpty() && !result.startsWith("n/a"))
            failures << QString(name) + ": " + result;
    }
    matrix << "| " + row.join(" | ") + " |";
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
}

void X11WindowManagers::shortAndScaledScreensUnderEach_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    for (int i = 0; i < windowManagers.size(); ++i) {
        const QString name = windowManagers[i].name;
        QTest::newRow(qPrintable(name + " 1024x600")) << i << QSize(1024, 600) << 1.0;
        QTest::newRow(qPrintable(name + " 1920x1080 x1.5")) << i << QSize(1920, 1080) << 1.5;
        QTest::newRow(qPrintable(name + " 1920x1080 x2")) << i << QSize(1920, 1080) << 2.0;
    }
}

// The game window is larger than a 1024 x 600 screen, and than a 1920 x 1080 one at scale 2.
void X11WindowManagers::shortAndScaledScreensUnderEach() {
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(double, scale);
    const QByteArray factor = scale == 1.0 ? QByteArray() : QByteArray::number(scale);
    TGameDesktop desktop(windowManagers[index], {size, factor});
    const QString screen = QString("%1x%2_x%3").arg(size.width()).arg(size.height()).arg(scale);
    const QString row = QString("| %1 | %2 x %3 | %4 | ")
                            .arg(desktop.name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale);
    if (!desktop.desktop.failure.isEmpty()) {
        screens << row + "skipped: " + desktop.desktop.failure + " |";
        QSKIP(qPrintable(desktop.desktop.failure));
    }
    const QString failure = TScreenCheck(desktop, screen, scale).Run();
    screens << row + (failure.isEmpty() ? "yes" : "**NO**:" + failure) + " |";
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The matrix as a table, beside the screenshots.
void X11WindowManagers::cleanupTestCase() {
    QStringList header{"window manager"};
    for (const auto& check : checks)
        header << check.first;
    QFile table(QString(GRIM_SCREENSHOT_DIR) + "/window_managers.md");
    QDir().mkpath(GRIM_SCREENSHOT_DIR);
    if (!table.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    const QString separator = "|" + QString("---|").repeated(header.size());
    table.write(("| " + header.join(" | ") + " |\n" + separator + "\n" + matrix.join('\n') + '\n')
                    .toUtf8());
    table.write(
        ("\n| window manager | screen | scale | frames on the screen, hint at the cursor |\n"
         "|---|---|---|---|\n" +
         screens.join('\n') + '\n')
            .toUtf8());
}

GRIM_TEST_MAIN(X11WindowManagers)
#include "tst_x11_window_managers.moc"
