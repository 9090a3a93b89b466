// What differs between Linux and Windows below the layer; each has its unit in linux/ or windows/.
#pragma once

#include <QString>
#include <QtGlobal>

// Opens a file to read. Opening never waits (a named pipe with no writer would) and the descriptor
// is not inherited by programs started later. A descriptor, or -1 with errno set.
int OpenToRead(const QString& fileName);

// The size of the regular file open as fd; -1 for anything else (a folder, a pipe, a device).
qint64 RegularFileSize(int fd);

// The form descriptions name Windows font families; where one is missing, Qt is told what to
// draw instead.
void InsertFontSubstitutions();

// Sends a state change of the accessible object to the screen readers, for a state that Qt's
// bridge does not report itself.
class QAccessibleInterface;
void SendAccessibleState(QAccessibleInterface* object, const char* state, bool value);
