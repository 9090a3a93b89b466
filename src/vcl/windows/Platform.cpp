#include "vcl/Platform.h"
#include "vcl/System.h"

#include <QFont>
#include <QStringList>

#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>
#include <windows.h>

// The wide-character calls: a player may unzip the game into a folder named outside the ANSI
// code page ("Загрузки" on a western Windows).
int OpenToRead(const QString& fileName) {
    return ::_wopen(reinterpret_cast<const wchar_t*>(fileName.utf16()),
                    _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

qint64 RegularFileSize(int fd) {
    struct _stat64 status;
    if (::_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return -1;
    return status.st_size;
}

void InsertFontSubstitutions() {
    // Every Windows has the named families; these stand in where one is missing (wine ships
    // Tahoma, with Cyrillic, but no Comic Sans MS, Arial or Times New Roman).
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Tahoma"});
    QFont::insertSubstitution("Arial", "Tahoma");
    QFont::insertSubstitution("Times New Roman", "Tahoma");
    QFont::insertSubstitution("Courier", "Courier New");
    QFont::insertSubstitution("Comic Sans MS", "Tahoma");
}

QString ExeName() {
    // Long paths pass MAX_PATH; the buffer grows until the name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (length == 0) return QString();
        if (length < name.size()) return QString::fromWCharArray(name.data(), int(length));
        name.resize(name.size() * 2);
    }
}

// UI Automation reads the state from the object whenever asked; nothing is cached to correct.
void SendAccessibleState(QAccessibleInterface*, const char*, bool) {}
