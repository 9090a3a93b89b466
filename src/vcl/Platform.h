// What differs between Linux and Windows below the layer; each has its unit in linux/ or windows/.
#pragma once

#include <QFont>
#include <QString>
#include <QtGlobal>

class QAccessibleInterface;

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
