// What the tests on a real X server share: real pointer and key input through the X server
// (xdotool), what the window manager reads of a window (xprop), one of the players' window
// managers (WindowManagers.h), screenshots, and running steps while a form is modal. The helper
// programs and the one poll are in Processes.h, a desktop of a test's own in Desktop.h.
#pragma once

#include "Processes.h"

#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <memory>

// How long a window manager may take to activate a window when the tests run side by side and the
// machine is loaded: alone it takes milliseconds.
constexpr int kWindowManagerAnswers = 15000;

// Runs an X tool to its end and returns what it printed; a tool that fails fails the test.
QString RunXTool(const QString& program, const QStringList& arguments);

// The pointer, moved and clicked by the X server as a person would; `at` is in the widget's own
// coordinates, its centre when left out.
void XMoveTo(QWidget* widget, QPoint at);
// The same, to a point of the screen.
void XMoveToScreen(QPoint global);
void XClick(QWidget* widget, QPoint at);
void XClick(QWidget* widget);
void XClickAt(QPoint global);
// The middle of a page's tab, in the coordinates of the page control's window: where a click
// selects the page, also in another process's copy of the window.
QPoint TabInWindow(const TPageControl* pages, int page);

// Keys by their X names ("space", "Return", "Tab", "s"), pressed and released, or held.
void XKey(const QString& keys);
void XKeyDown(const QString& key);
void XKeyUp(const QString& key);

// A window's property as the window manager reads it, the text after " = " ("_NET_WM_NAME" gives
// "\"Меню\"").
QString XProperty(WId window, const QString& property);
// Where a window (a client's, or a window manager's frame) is on the screen, from the X server.
QRect XScreenRect(WId window);
// The position of a window's client area on the screen.
QPoint XClientOrigin(WId window);

// The shown windows whose title is exactly `title`, of any program on the test's X server.
QList<WId> XFindWindows(const QString& title);
// Waits until a window with that title is shown, and returns it; 0 after `timeoutMs`.
WId XWaitForWindow(const QString& title, int timeoutMs = 5000);

// Builds the game's windows and shows the menu at the right, beside the game window and the
// dialogs, which open centred, as a player would put it.
void BuildFormsWithMenuAside();

class TRunningWindowManager;

// The window manager that GRIM_WINDOW_MANAGER names (openbox when it is not set) manages the
// windows of the test's X server while this lives.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();

private:
    std::unique_ptr<TRunningWindowManager> running;
};

// The whole screen, written to <build>/screenshots/<name>.png.
QImage XScreenshot(const QString& name);
