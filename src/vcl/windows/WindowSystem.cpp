#include "vcl/WindowSystem.h"
#include "vcl/Platform.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <windows.h>

// A program a player starts on Windows always has its desktop, and Qt's windows platform needs
// nothing else: there is no display to look for, and a platform the user named is kept.

TWindowSystemChoice ChooseWindowSystem(const TEnvironment&, const QStringList&,
                                       std::chrono::milliseconds) {
    return {};
}

bool PrepareWindowSystem(int, char**, std::chrono::milliseconds) { return true; }

void ReleaseDisplayCheck() {}

// Windows itself gives the keyboard back to the window below a popup that goes.
void ReturnKeyboardTo(const QWidget*) {}

bool WindowManagerMovesWindows() { return false; }

// Qt reads Windows' frames itself.
QMargins FrameExtents(const QWidget*) { return {}; }

void PlaceWindowAt(const QWidget* window, int x, int y) {
    if (QGuiApplication::platformName() != "windows" || !window->windowHandle()) return;
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), nullptr, x, y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Qt has no Wayland platform on Windows.
QString WaylandLimitation() { return QString(); }
