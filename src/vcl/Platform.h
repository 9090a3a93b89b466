// What differs between Linux and Windows below the layer; each has its unit in linux/ or windows/.
#pragma once

#include <QFont>
#include <QMargins>
#include <QString>
#include <QtGlobal>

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
