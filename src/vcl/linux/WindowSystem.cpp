#include "vcl/WindowSystem.h"
#include "vcl/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

namespace {

enum class TDisplayKind { None, X, Wayland, Other };

QByteArray PluginOf(const QByteArray& platform) { return platform.split(':').first().toLower(); }

// What a Qt platform plugin needs to start; offscreen and minimal need nothing, the rest are
// tried before the game relies on them.
TDisplayKind DisplayNeededBy(const QByteArray& platform) {
    const QByteArray plugin = PluginOf(platform);
    if (plugin == "xcb") return TDisplayKind::X;
    if (plugin.startsWith("wayland")) return TDisplayKind::Wayland;
    if (plugin == "offscreen" || plugin == "minimal") return TDisplayKind::None;
    return TDisplayKind::Other;
}

// A value the user gave, as a message shows it: one line, and not much of one.
QString Shown(const QByteArray& value) {
    constexpr qsizetype kLongest = 40;
    QString shown = QString::fromLocal8Bit(value);
    const auto control = std::find_if(shown.begin(), shown.end(),
                                      [](QChar c) { return c.category() == QChar::Other_Control; });
    const qsizetype end = std::min<qsizetype>(control - shown.begin(), kLongest);
    return end < shown.size() ? shown.left(end) + "…" : shown;
}

// The value of the last `option` argument, given with one dash or two, as Qt reads its own.
QByteArray LastOption(const QStringList& arguments, const QString& option) {
    QByteArray value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == '-' + option || arguments[i] == "--" + option)
            value = arguments[++i].toLocal8Bit();
    return value;
}

// Where Qt's xcb plugin connects: its own -display argument, else DISPLAY.
struct TXDisplay {
    QByteArray name;
    QString origin;
};

TXDisplay XDisplayOf(const TEnvironment& env, const QStringList& arguments) {
    const QByteArray argument = LastOption(arguments, "display");
    if (!argument.isEmpty()) return {argument, "-display "};
    return {env("DISPLAY"), "DISPLAY="};
}

// Kept until Qt has connected too: an X server whose last client leaves resets itself, and Qt's
// connection would then wait for the reset or fail.
xcb_connection_t* heldConnection = nullptr;

// xcb_connect has no time limit: it runs beside, and one left waiting goes down with the process.
xcb_connection_t* ConnectWithinLimit(const QByteArray& display, std::chrono::milliseconds limit) {
    auto result = std::make_shared<std::promise<xcb_connection_t*>>();
    std::future<xcb_connection_t*> connected = result->get_future();
    std::thread([result, display] {
        result->set_value(xcb_connect(display.constData(), nullptr));
    }).detach();
    if (connected.wait_for(limit) != std::future_status::ready) return nullptr;
    return connected.get();
}

// libxcb writes a server's reason for refusing a client to stderr itself; while this lives,
// stderr goes to a pipe instead, so that the reason can be told in the program's one line.
class TCaughtStandardError {
public:
    TCaughtStandardError() : saved(dup(STDERR_FILENO)) {
        if (saved < 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
        dup2(ends[1], STDERR_FILENO);
    }
    ~TCaughtStandardError() {
        Restore();
        for (int end : ends)
            if (end >= 0) close(end);
    }
    QByteArray Text() {
        Restore();
        char text[512];
        const ssize_t length = ends[0] >= 0 ? read(ends[0], text, sizeof text) : 0;
        return QByteArray(text, std::max<ssize_t>(length, 0)).trimmed();
    }

private:
    void Restore() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    int saved;
    int ends[2] = {-1, -1};
};

// The same handshake as Qt's xcb plugin, authorisation included: a DISPLAY left over from a
// finished session fails here instead of aborting in the plugin.
QString XFailure(const TEnvironment& env, const QStringList& arguments,
                 std::chrono::milliseconds limit) {
    const TXDisplay display = XDisplayOf(env, arguments);
    // Given none, xcb would read the process's own DISPLAY.
    if (display.name.isEmpty()) return "DISPLAY не задан";
    const QString failure = display.origin + Shown(display.name) + " не отвечает";
    TCaughtStandardError caught;
    xcb_connection_t* connection = ConnectWithinLimit(display.name, limit);
    const QByteArray refusal = caught.Text();
    if (!connection) return failure;
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        if (refusal.isEmpty()) return failure;
        return display.origin + Shown(display.name) + " не пускает игру: " + Shown(refusal);
    }
    ReleaseDisplayCheck();
    heldConnection = connection;
    return {};
}

// Where libwayland-client looks for the compositor.
QByteArray WaylandSocketPath(const TEnvironment& env) {
    QByteArray name = env("WAYLAND_DISPLAY");
    if (name.isEmpty()) name = "wayland-0";
    if (name.startsWith('/')) return name;
    const QByteArray runtimeDir = env("XDG_RUNTIME_DIR");
    return runtimeDir.isEmpty() ? QByteArray() : runtimeDir + '/' + name;
}

// The round trip Qt's Wayland plugin makes first: wl_display.sync, answered by the done event of
// the new callback object.
bool CompositorAnswers(int fd, std::chrono::milliseconds limit) {
    constexpr quint32 kDisplay = 1, kCallback = 2, kSyncSize = 12;
    const quint32 sync[] = {kDisplay, kSyncSize << 16, kCallback};
    if (send(fd, sync, sizeof sync, MSG_NOSIGNAL) != ssize_t(sizeof sync)) return false;
    pollfd answer{fd, POLLIN, 0};
    if (poll(&answer, 1, int(limit.count())) != 1) return false;
    quint32 event[2];
    return recv(fd, event, sizeof event, MSG_DONTWAIT) == ssize_t(sizeof event) &&
           event[0] == kCallback;
}

QString WaylandFailure(const TEnvironment& env, std::chrono::milliseconds limit) {
    const QByteArray name = env("WAYLAND_DISPLAY");
    const QString failure = name.isEmpty() ? "WAYLAND_DISPLAY не задан"
                                           : "WAYLAND_DISPLAY=" + Shown(name) + " не отвечает";
    const QByteArray path = WaylandSocketPath(env);
    sockaddr_un address{};
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return failure;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return failure;
    const bool answers = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                         CompositorAnswers(fd, limit);
    close(fd);
    return answers ? QString() : failure;
}

// Starts the platform in a child process, as the game would, and makes a window on it: plugins
// such as eglfs and linuxfb abort the process where they cannot run.
bool StartsHere(const QByteArray& platform, const QStringList& arguments,
                std::chrono::milliseconds limit) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        QByteArray program = arguments.value(0, "grimhollow").toLocal8Bit(), option = "-platform",
                   name = platform;
        char* argv[] = {program.data(), option.data(), name.data(), nullptr};
        int argc = 3;
        const QGuiApplication probe(argc, argv);
        QWindow window;
        window.create();
        _exit(window.handle() ? 0 : 1);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        usleep(10000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The folders Qt looks for platform plugins in, in its order.
QStringList PlatformPluginFolders(const TEnvironment& env, const QStringList& arguments) {
    QStringList folders;
    QByteArray direct = LastOption(arguments, "platformpluginpath");
    if (direct.isEmpty()) direct = env("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!direct.isEmpty()) folders << QString::fromLocal8Bit(direct);
    for (const QByteArray& path : env("QT_PLUGIN_PATH").split(':'))
        if (!path.isEmpty()) folders << QString::fromLocal8Bit(path) + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    folders << QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + "/platforms";
    folders.removeDuplicates();
    return folders;
}

QStringList PluginKeys(const QString& file) {
    QStringList keys;
    const QJsonObject meta = QPluginLoader(file).metaData();
    for (const QJsonValue key : meta.value("MetaData").toObject().value("Keys").toArray())
        keys << key.toString().toLower();
    return keys;
}

// The platform plugins Qt would find, by the names they answer to. Most are in a file named
// after that name: it is read first, and all of them only when it is not there.
class TPlatformPlugins {
public:
    explicit TPlatformPlugins(const QStringList& folders) : folders(folders) {}

    bool Installed(const QString& name) {
        if (name.contains('/')) return false;
        for (const QString& folder : folders)
            if (PluginKeys(folder + "/libq" + name + ".so").contains(name)) return true;
        return All().contains(name);
    }

    const QStringList& All() {
        if (!all.isEmpty()) return all;
        for (const QString& folder : folders)
            for (const QFileInfo& file : QDir(folder).entryInfoList({"*.so"}, QDir::Files))
                all << PluginKeys(file.filePath());
        all.removeDuplicates();
        all.sort();
        return all;
    }

    const QStringList folders;

private:
    QStringList all;
};

struct TTrial {
    // Empty when the platform can run here.
    QString failure;
    // Whether the platform itself is wanting, not a display.
    bool ofPlugin = false;
};

// A display that cannot be reached is named first, whether the platform is installed or not: a
// player without any display learns that, not which plugins there are.
TTrial Try(const QByteArray& platform, const TEnvironment& env, const QStringList& arguments,
           TPlatformPlugins& plugins, std::chrono::milliseconds answerLimit) {
    const TDisplayKind kind = DisplayNeededBy(platform);
    const QString display = kind == TDisplayKind::X ? XFailure(env, arguments, answerLimit)
                            : kind == TDisplayKind::Wayland ? WaylandFailure(env, answerLimit)
                                                            : QString();
    if (!display.isEmpty()) return {display};
    const QString name = Shown(PluginOf(platform));
    if (!plugins.Installed(QString::fromLocal8Bit(PluginOf(platform))))
        return {QString("платформы Qt «%1» нет среди установленных (%2) в %3")
                    .arg(name, plugins.All().join(", "), plugins.folders.join(", ")),
                true};
    if (kind == TDisplayKind::Other && !StartsHere(platform, arguments, answerLimit))
        return {QString("платформа Qt «%1» здесь не запускается").arg(name), true};
    return {};
}

// As Qt reads them: the last -platform argument, else QT_QPA_PLATFORM; either may be a list
// of platforms to try in turn.
QList<QByteArray> NamedPlatforms(const TEnvironment& env, const QStringList& arguments) {
    QByteArray named = LastOption(arguments, "platform");
    if (named.isEmpty()) named = env("QT_QPA_PLATFORM");
    if (named.isEmpty()) return {};
    return named.split(';');
}

QString Failure(const QStringList& reasons, bool ofPlugin) {
    const QString lead = ofPlugin ? "Игре не запустить графический сеанс: "
                                  : "Игре нужен графический сеанс, но дисплея нет: ";
    return lead + reasons.join(", ") + '.';
}

} // namespace

TWindowSystemChoice ChooseWindowSystem(const TEnvironment& env, const QStringList& arguments,
                                       std::chrono::milliseconds answerLimit) {
    const QList<QByteArray> named = NamedPlatforms(env, arguments);
    const QList<QByteArray> candidates =
        named.isEmpty() ? QList<QByteArray>{"xcb", "wayland"} : named;
    TPlatformPlugins plugins(PlatformPluginFolders(env, arguments));
    QStringList reasons;
    bool ofPlugin = false;
    for (const QByteArray& platform : candidates) {
        const TTrial trial = Try(platform, env, arguments, plugins, answerLimit);
        if (trial.failure.isEmpty()) return {named.isEmpty() ? platform : QByteArray(), {}};
        if (!reasons.contains(trial.failure)) reasons << trial.failure;
        ofPlugin = ofPlugin || trial.ofPlugin;
    }
    return {{}, Failure(reasons, ofPlugin)};
}

bool PrepareWindowSystem(int argc, char** argv, std::chrono::milliseconds answerLimit) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TWindowSystemChoice choice =
        ChooseWindowSystem([](const char* name) { return qgetenv(name); }, arguments, answerLimit);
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

void ReturnKeyboardTo(const QWidget* window) {
    // The offscreen platform answers for X too, without a connection.
    if (QGuiApplication::platformName() != "xcb" || !window->windowHandle()) return;
    xcb_connection_t* connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    // The program holds the keyboard, in the window going, so it may pass it on (ICCCM 4.1.7).
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window->winId(), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

bool WindowManagerMovesWindows() { return QGuiApplication::platformName() == "xcb"; }

QMargins FrameExtents(const QWidget* window) {
    if (QGuiApplication::platformName() != "xcb" || !window->windowHandle()) return {};
    xcb_connection_t* connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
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
    if (QGuiApplication::platformName() != "xcb" || !window->windowHandle()) return;
    xcb_connection_t* connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const uint32_t corner[] = {uint32_t(x), uint32_t(y)};
    xcb_configure_window(connection, window->winId(), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         corner);
    xcb_flush(connection);
}

QString WaylandLimitation() {
    return "На Wayland окна подсказок не открываются у курсора. Для этого нужен XWayland: "
           "установите пакет xwayland (или включите Xwayland в настройках композитора), чтобы "
           "был задан DISPLAY, и запускайте игру без QT_QPA_PLATFORM=wayland.";
}
