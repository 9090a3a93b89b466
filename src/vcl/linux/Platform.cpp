#include "vcl/Platform.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QFont>
#include <QStringList>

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

namespace {

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRegistryPath = QStringLiteral("/org/a11y/atspi/registry");

// An event name of the registry as one string to compare: "Object:StateChanged:Showing" and
// "object:state-changed:showing" alike.
QString Folded(QString event) { return event.remove(u'-').toLower(); }

// Whether a client of the bus listens to state changes, as the registry tells, and
// followed as listeners come and go, the way Qt's bridge follows them for its own events: with
// no screen reader running nothing is sent.
class TStateListeners : public QObject {
    Q_OBJECT
public:
    explicit TStateListeners(const QDBusConnection& bus) : bus(bus) {
        for (const char* signal : {"EventListenerRegistered", "EventListenerDeregistered"})
            this->bus.connect(kRegistry, kRegistryPath, kRegistry, signal, this, SLOT(Update()));
        Update();
    }
    // A reader that listens to some state changes receives them all, and its cache follows each.
    bool Listen() const {
        const QString stateChanges = Folded("object:state-changed:");
        for (const QString& listened : events)
            if (stateChanges.startsWith(listened) || listened.startsWith(stateChanges)) return true;
        return false;
    }

private slots:
    void Update() {
        events.clear();
        const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
            kRegistry, kRegistryPath, kRegistry, "GetRegisteredEvents"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
        const QDBusArgument listeners = reply.arguments().at(0).value<QDBusArgument>();
        listeners.beginArray();
        while (!listeners.atEnd()) {
            QString client, event;
            listeners.beginStructure();
            listeners >> client >> event;
            listeners.endStructure();
            events << Folded(event);
        }
        listeners.endArray();
    }

private:
    QDBusConnection bus;
    QStringList events;
};

} // namespace

bool StateChangesHeard() {
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) return false;
    static TStateListeners* const listeners = new TStateListeners(bus);
    return listeners->Listen();
}

// On the connection Qt's bridge made to the accessibility bus, with the object path it gives the
// object, so that readers take the event for one of the object's own.
void SendAccessibleState(QAccessibleInterface* object, const char* state, bool value) {
    const QDBusConnection bus(QStringLiteral("a11y"));
    const QString path =
        "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(object));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", "StateChanged");
    signal << QString::fromLatin1(state) << int(value) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariantMap();
    bus.send(signal);
}

#include "Platform.moc"
