// The window managers players use on X, and one of them running on the test's X server.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

struct TWindowManager {
    QString name;
    QStringList command;
    QStringList environment{};
    // Files written into its home folder first: path, contents.
    QList<std::pair<QString, QByteArray>> homeFiles{};
};

extern const QList<TWindowManager> windowManagers;

// The one named by GRIM_WINDOW_MANAGER, openbox when it is not set; nullptr for a name not in the
// table.
const TWindowManager* ChosenWindowManager();

// A window manager on the X server of DISPLAY, with a home folder and a session bus of its own,
// while this lives.
class TRunningWindowManager {
public:
    explicit TRunningWindowManager(const TWindowManager& wm);
    ~TRunningWindowManager();
    TRunningWindowManager(const TRunningWindowManager&) = delete;
    TRunningWindowManager& operator=(const TRunningWindowManager&) = delete;

    // Why it did not take over the screen; empty once it manages it.
    QString failure;

private:
    QTemporaryDir home;
    QProcess bus;
    QProcess manager;
};
