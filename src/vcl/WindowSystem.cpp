#include "WindowSystem.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

enum class TDisplayKind { None, X, Wayland };

// What a Qt platform plugin needs to start; offscreen, minimal, vnc and the like need no display.
TDisplayKind DisplayNeededBy(const QByteArray& platform) {
    const QByteArray plugin = platform.split(':').first();
    if (plugin == "xcb") return TDisplayKind::X;
    if (plugin.startsWith("wayland")) return TDisplayKind::Wayland;
    return TDisplayKind::None;
}

const char* VariableOf(TDisplayKind kind) {
    return kind == TDisplayKind::X ? "DISPLAY" : "WAYLAND_DISPLAY";
}

// Kept until Qt has connected too: an X server whose last client leaves resets itself, and Qt's
// connection would then wait for the reset or fail.
xcb_connection_t* heldConnection = nullptr;

// The same handshake as Qt's xcb plugin, authorisation included: a DISPLAY left over from a
// finished session fails here instead of aborting in the plugin.
bool XReachable(const TEnvironment& env) {
    const QByteArray display = env("DISPLAY");
    // Given none, xcb would read the process's own DISPLAY.
    if (display.isEmpty()) return false;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    ReleaseDisplayCheck();
    heldConnection = connection;
    return true;
}

// Where libwayland-client looks for the compositor.
QByteArray WaylandSocketPath(const TEnvironment& env) {
    QByteArray name = env("WAYLAND_DISPLAY");
    if (name.isEmpty()) name = "wayland-0";
    if (name.startsWith('/')) return name;
    const QByteArray runtimeDir = env("XDG_RUNTIME_DIR");
    return runtimeDir.isEmpty() ? QByteArray() : runtimeDir + '/' + name;
}

bool WaylandReachable(const TEnvironment& env) {
    const QByteArray path = WaylandSocketPath(env);
    sockaddr_un address{};
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reachable = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reachable;
}

bool Reachable(TDisplayKind kind, const TEnvironment& env) {
    switch (kind) {
    case TDisplayKind::X:
        return XReachable(env);
    case TDisplayKind::Wayland:
        return WaylandReachable(env);
    case TDisplayKind::None:
        break;
    }
    return true;
}

// As Qt reads them: the last -platform argument, else QT_QPA_PLATFORM; either may be a list
// of platforms to try in turn.
QList<QByteArray> NamedPlatforms(const TEnvironment& env, const QStringList& arguments) {
    QByteArray named = env("QT_QPA_PLATFORM");
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            named = arguments[i + 1].toLocal8Bit();
    if (named.isEmpty()) return {};
    return named.split(';');
}

QString NoDisplay(const TEnvironment& env, const QList<TDisplayKind>& tried) {
    QStringList looked;
    for (TDisplayKind kind : tried) {
        const char* variable = VariableOf(kind);
        const QByteArray value = env(variable);
        looked << (value.isEmpty()
                       ? QString("%1 не задан").arg(variable)
                       : QString("%1=%2 не отвечает").arg(variable, QString::fromLocal8Bit(value)));
    }
    return "Игре нужен графический сеанс, но дисплея нет: " + looked.join(", ") + '.';
}

} // namespace

TWindowSystemChoice ChooseWindowSystem(const TEnvironment& env, const QStringList& arguments) {
    const QList<QByteArray> named = NamedPlatforms(env, arguments);
    const QList<QByteArray> candidates =
        named.isEmpty() ? QList<QByteArray>{"xcb", "wayland"} : named;
    QList<TDisplayKind> tried;
    for (const QByteArray& platform : candidates) {
        const TDisplayKind kind = DisplayNeededBy(platform);
        if (Reachable(kind, env)) return {named.isEmpty() ? platform : QByteArray(), {}};
        if (!tried.contains(kind)) tried << kind;
    }
    return {{}, NoDisplay(env, tried)};
}

bool PrepareWindowSystem(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TWindowSystemChoice choice =
        ChooseWindowSystem([](const char* name) { return qgetenv(name); }, arguments);
    if (!choice.failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", choice.failure.toUtf8().constData());
        return false;
    }
    if (!choice.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", choice.platform);
    return true;
}

void ReleaseDisplayCheck() {
    if (heldConnection) xcb_disconnect(heldConnection);
    heldConnection = nullptr;
}

QString WaylandLimitation() {
    return "На Wayland окна подсказок не открываются у курсора. Для этого нужен XWayland: "
           "установите пакет xwayland (или включите Xwayland в настройках композитора), чтобы "
           "был задан DISPLAY, и запускайте игру без QT_QPA_PLATFORM=wayland.";
}
