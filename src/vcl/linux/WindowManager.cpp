// What the program asks of the X window manager directly, below what Qt asks.
#include "vcl/Platform.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The application's connection to the X server, where the window has an X window; the offscreen
// platform answers for X too, without a connection.
xcb_connection_t* ConnectionOf(const QWidget* window) {
    if (QGuiApplication::platformName() != "xcb" || !window->windowHandle()) return nullptr;
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

} // namespace

void ReturnKeyboardTo(const QWidget* window) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (!connection) return;
    // The program holds the keyboard, in the window going, so it may pass it on (ICCCM 4.1.7).
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window->winId(), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

bool WindowManagerMovesWindows() { return QGuiApplication::platformName() == "xcb"; }

QMargins FrameExtents(const QWidget* window) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (!connection) return {};
    static const char name[] = "_NET_FRAME_EXTENTS";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) return {};
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window->winId(), atom->atom, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4 * sizeof(uint32_t)) return {};
    const auto* extents = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

void PlaceWindowAt(const QWidget* window, int x, int y) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (!connection) return;
    const uint32_t corner[] = {uint32_t(x), uint32_t(y)};
    xcb_configure_window(connection, window->winId(), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         corner);
    xcb_flush(connection);
}
