#include "vcl/Platform.h"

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
    // Tahoma, with Cyrillic, but no Microsoft Sans Serif, Comic Sans MS, Arial or Times New Roman).
    QFont::insertSubstitution("Microsoft Sans Serif", "Tahoma");
    QFont::insertSubstitution("Arial", "Tahoma");
    QFont::insertSubstitution("Times New Roman", "Tahoma");
    QFont::insertSubstitution("Courier New", "Tahoma");
    QFont::insertSubstitution("Comic Sans MS", "Tahoma");
}

// "MS Sans Serif" and "Courier" are raster faces of a few sizes, which Qt files under their cell
// heights: asked for 11 pixels it picks the 8-point "MS Sans Serif" (cell 13) and then has GDI
// draw a character height of 13, the 10-point face; at 32 pixels there is no size at all. Windows
// itself draws its dialogs' "MS Sans Serif" in the TrueType "Microsoft Sans Serif"; both TrueType
// faces have every height.
QString DrawnFamily(const QString& name) {
    if (name == "MS Sans Serif") return QStringLiteral("Microsoft Sans Serif");
    if (name == "Courier") return QStringLiteral("Courier New");
    return name;
}

// The buttons of the descriptions were laid out on the raster "MS Sans Serif", whose widths the
// TrueType face drawn in its place keeps only unhinted: GDI's hinting widens small letters to
// whole pixels (11-pixel Tahoma makes "Подтверждаю" 74 pixels wide, more than a 75-pixel button
// holds), while Qt draws an unhinted font with DirectWrite at the face's own widths (71, as the
// 8-point raster face). Unhinted stems fall across pixels and look uneven, so every other face,
// whose labels fit themselves to their text, keeps GDI's hinting.
QFont::HintingPreference DescribedFontHinting(const QString& name) {
    return name == "MS Sans Serif" ? QFont::PreferNoHinting : QFont::PreferDefaultHinting;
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
bool StateChangesHeard() { return false; }
void SendAccessibleState(QAccessibleInterface*, const char*, bool) {}
