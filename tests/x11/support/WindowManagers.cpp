/*
 * Starts a window manager from a table entry in an environment of its own: first the session bus,
 * whose address the manager needs, then the home folder and its files, then the manager, and last
 * a wait until it manages the screen. What went wrong is left in `failure` for the owner to read,
 * and the destructor stops both processes.
 */
#include "WindowManagers.h"

#include "Processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QList<TWindowManager> windowManagers = {
    {"openbox", {"openbox"}},
    {"xfwm4", {"xfwm4", "--compositor=off"}},
    {"kwin_x11", {"kwin_x11", "--replace"}, {"KWIN_COMPOSE=N"}},
    {"mutter", {"mutter", "--x11", "--replace"}},
    {"metacity", {"metacity", "--replace"}},
    {"marco", {"marco", "--replace"}},
    {"icewm", {"icewm"}},
    // Its wallpaper setter fails on a bare X server and says so in a window over the game's.
    {"fluxbox", {"fluxbox"}, {}, {{".fluxbox/overlay", "background: none\n"}}},
};

const TWindowManager* ChosenWindowManager() {
    // A variable that is set but empty is not replaced by openbox: it matches no name and gives
    // nullptr.
    const QString name = qEnvironmentVariable("GRIM_WINDOW_MANAGER", "openbox");
    for (const TWindowManager& wm : windowManagers)
        if (wm.name == name) return &wm;
    return nullptr;
}

TRunningWindowManager::TRunningWindowManager(const TWindowManager& wm) {
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    const QString busAddress = ReadLine(bus);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QDir(home.path()).mkpath("runtime");
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    environment.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    environment.insert("NO_AT_BRIDGE", "1");
    for (const auto& [path, contents] : wm.homeFiles) {
        QFile file(home.filePath(path));
        QDir().mkpath(QFileInfo(file).path());
        if (file.open(QIODevice::WriteOnly)) file.write(contents);
    }
    // Split at the first '=', so KWIN_COMPOSE=N gives KWIN_COMPOSE and N, and a value may hold
    // further '='. Set last, the table's settings win over the ones above.
    for (const QString& setting : wm.environment)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    manager.setProcessEnvironment(environment);
    manager.setProcessChannelMode(QProcess::MergedChannels);
    manager.start(wm.command.first(), wm.command.mid(1));
    // It has taken over once it names itself on the root window; a program mapping its first
    // window before that may be missed for good.
    const bool managing = WaitFor(
        [&] {
            // A manager that has exited does not count, even if it left the property behind.
            return manager.state() == QProcess::Running &&
                   ToolOutput("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"})
                       .value_or(QString())
                       .contains("window id");
        },
        15000);
    if (!managing)
        failure =
            wm.name + " cannot start on Xvfb: " + QString::fromUtf8(manager.readAll()).right(400);
}

TRunningWindowManager::~TRunningWindowManager() {
    // The manager goes first, while its bus still answers.
    Stop(manager);
    Stop(bus);
}
