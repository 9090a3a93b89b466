// What differs between Linux and Windows below the layer; each has its unit in linux/ or windows/.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <variant>

class QAccessibleInterface;
class QWidget;

// Opens a file to read. Opening never waits (a named pipe with no writer would) and the descriptor
// is not inherited by programs started later. A descriptor, or -1 with errno set.
int OpenToRead(const QString& fileName);

// The size of the regular file open as fd; -1 for anything else (a folder, a pipe, a device).
qint64 RegularFileSize(int fd);

// The form descriptions name Windows font families; where one is missing, Qt is told what to
// draw instead.
void InsertFontSubstitutions();

// The family a description's font is drawn in where the named one is installed but cannot be
// drawn at the character heights the descriptions name; else the name itself.
QString DrawnFamily(const QString& name);

// How a description's font of that name is fitted to the pixel grid.
QFont::HintingPreference DescribedFontHinting(const QString& name);

// Whether a screen reader listens to state changes now; with none, nothing is sent.
bool StateChangesHeard();

// Sends a state change of the accessible object to the screen readers, for a state that Qt's
// bridge does not report itself.
void SendAccessibleState(QAccessibleInterface* object, const char* state, bool value);

// The full path of the running program; known before the application object exists.
QString ExeName();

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

// The display check: which window system the program runs on, chosen before the application
// object exists. It tells why no display can be reached as facts; the game words them.

// Reads one environment variable; an unset one reads as empty.
using TEnvironment = std::function<QByteArray(const char* name)>;

// A display as the user named it: in a variable ("DISPLAY", "WAYLAND_DISPLAY") or in Qt's
// option ("-display").
struct TNamedDisplay {
    QByteArray setting;
    bool option = false;
    QByteArray name;
};

// Why one platform cannot run here: no display named, ...
struct TDisplayNotNamed {
    QByteArray variable;
};
// ... one that does not answer within the limit, ...
struct TDisplaySilent {
    TNamedDisplay display;
};
// ... an X server that refuses the program, with the reason it gave (through libxcb), ...
struct TDisplayRefuses {
    TNamedDisplay display;
    QByteArray reason;
};
// ... a platform that is not installed, beside those that are (sorted) and the folders they were
// looked for in, ...
struct TPlatformMissing {
    QByteArray platform;
    QStringList installed;
    QStringList folders;
};
// ... or one that is installed but did not start in a child process.
struct TPlatformFails {
    QByteArray platform;
};
using TPlatformFailure = std::variant<TDisplayNotNamed, TDisplaySilent, TDisplayRefuses,
                                      TPlatformMissing, TPlatformFails>;

struct TWindowSystemChoice {
    // The Qt platform to run on; empty keeps the one the user named.
    QByteArray platform;
    // Why the program cannot run at all, one failure per platform tried; empty when a display can
    // be reached.
    QList<TPlatformFailure> failures;
};

// The one line on stderr when no display can be reached, in the program's words.
using TNoDisplayWords = std::function<QString(const QList<TPlatformFailure>& failures)>;

// How long a display server, or a platform tried in a child process, may take to answer: plenty
// for a local or a remote server; a stuck one would otherwise hold the start for ever.
inline constexpr std::chrono::milliseconds kDisplayAnswerLimit{5000};

// X comes first, also where XWayland brings it to a Wayland session, because only there can a
// window open at the cursor. A platform named in QT_QPA_PLATFORM or by -platform is kept. A
// reachable X display stays connected until ReleaseDisplayCheck.
TWindowSystemChoice ChooseWindowSystem(const TEnvironment& env, const QStringList& arguments,
                                       std::chrono::milliseconds answerLimit);

// Applies the choice to this process. False, after the words' one line on stderr, when no
// display can be reached: Qt would abort there with a message about its plugins.
bool PrepareWindowSystem(int argc, char** argv, const TNoDisplayWords& words,
                         std::chrono::milliseconds answerLimit);

// Once the application object has connected to the display itself.
void ReleaseDisplayCheck();
