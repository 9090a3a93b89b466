// Which window system the program runs on, chosen before the application object exists.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// Reads one environment variable; an unset one reads as empty.
using TEnvironment = std::function<QByteArray(const char* name)>;

struct TWindowSystemChoice {
    // The Qt platform to run on; empty keeps the one the user named.
    QByteArray platform;
    // Why the program cannot run at all; empty when a display can be reached.
    QString failure;
};

// How long a display server, or a platform tried in a child process, may take to answer: plenty
// for a local or a remote server; a stuck one would otherwise hold the start for ever.
inline constexpr std::chrono::milliseconds kDisplayAnswerLimit{5000};

// X comes first, also where XWayland brings it to a Wayland session, because only there can a
// window open at the cursor. A platform named in QT_QPA_PLATFORM or by -platform is kept. A
// reachable X display stays connected until ReleaseDisplayCheck.
TWindowSystemChoice ChooseWindowSystem(const TEnvironment& env, const QStringList& arguments,
                                       std::chrono::milliseconds answerLimit = kDisplayAnswerLimit);

// Applies the choice to this process. False, after one line on stderr, when no display can be
// reached: Qt would abort there with a message about its plugins.
bool PrepareWindowSystem(int argc, char** argv,
                         std::chrono::milliseconds answerLimit = kDisplayAnswerLimit);

// Once the application object has connected to the display itself.
void ReleaseDisplayCheck();

// What stderr gets once the application runs on Wayland.
QString WaylandLimitation();
