#include "vcl/Platform.h"
#include "vcl/System.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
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

QString ExeName() { return QFile::symLinkTarget("/proc/self/exe"); }

// On the connection Qt's bridge made to the accessibility bus, with the object path it gives the
// object, so that readers take the event for one of the object's own.
void SendAccessibleState(QAccessibleInterface* object, const char* state, bool value) {
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) return;
    const QString path =
        "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(object));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", "StateChanged");
    signal << QString::fromLatin1(state) << int(value) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariantMap();
    bus.send(signal);
}
