// What the program asks of Windows' window manager directly, below what Qt asks.
#include "vcl/Platform.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <windows.h>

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
