// Which window system the program runs on, chosen before the application object exists.
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

class QWidget;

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

// Gives the keyboard to one of the program's windows directly. A window that no window manager
// looks after (the hint) takes the keyboard itself; when it goes, a window manager that never saw
// the keyboard leave the window before it may believe that one still has it, and neither a request
// to activate it nor a click on it brings the keyboard back.
void ReturnKeyboardTo(const QWidget* window);

// Whether a window manager frames the program's windows, and may move them, after they are shown:
// on X. Windows and the offscreen platform leave a window where the program put it.
bool WindowManagerMovesWindows();

// The frame a window manager drew around the window, as it says in _NET_FRAME_EXTENTS; Qt reads
// the frame from the window tree, which not every window manager builds the way Qt expects.
QMargins FrameExtents(const QWidget* window);

// Puts the top-left corner of a window that no window manager places (the hint) at a point in the
// screen's own pixels: at a scale factor of 1.5 or 2 Qt's positions name only some of them.
void PlaceWindowAt(const QWidget* window, int x, int y);
