#include "vcl/Platform.h"
#include "vcl/System.h"

#include <QFile>
#include <QFont>

#include <fcntl.h>
#include <sys/stat.h>

int OpenToRead(const QString& fileName) {
    return ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

qint64 RegularFileSize(int fd) {
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    return status.st_size;
}

void InsertFontSubstitutions() {
    // The Debian fonts closest to the Windows ones.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier", "Liberation Mono");
    // Comic-style fonts in Debian lack Cyrillic; this one has every letter of the hints.
    QFont::insertSubstitution("Comic Sans MS", "URW Gothic");
}

QString DrawnFamily(const QString& name) { return name; }

QFont::HintingPreference DescribedFontHinting(const QString&) {
    return QFont::PreferDefaultHinting;
}

QString ExeName() { return QFile::symLinkTarget("/proc/self/exe"); }
