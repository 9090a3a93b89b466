#include "Desktop.h"

#include "Processes.h"
#include "WindowManagers.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

QString NewCookie() {
    QByteArray bytes(16, 0);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 4);
    return QString::fromLatin1(bytes.toHex());
}

void Restore(const char* name, const QByteArray& value) {
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

TXServer::TXServer(QSize screen) {
    const QString cookie = NewCookie();
    const QString serverAuthority = folder.filePath("server");
    const QString clientAuthority = folder.filePath("client");
    // The server takes every cookie of its file, whatever display the entry names.
    if (!ToolOutput("xauth", {"-q", "-f", serverAuthority, "add", ":0", ".", cookie}, &failure))
        return;
    // Without -noreset the server resets whenever its last client leaves, as the tools polling
    // it do, and a window manager or program connecting meanwhile fails.
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // Its warnings go to a file: unread in a pipe they would stop it once the pipe is full.
    server.setStandardErrorFile(folder.filePath("xvfb.log"));
    server.start("Xvfb", {"-displayfd", "1", "-noreset", "-auth", serverAuthority, "-screen", "0",
                          size, "-nolisten", "tcp"});
    // It writes the number once it accepts clients.
    const QString number = ReadLine(server, 10000);
    if (number.isEmpty()) {
        Stop(server);
        QFile log(folder.filePath("xvfb.log"));
        log.open(QIODevice::ReadOnly);
        failure = "Xvfb did not start: " + server.errorString() + ' ' +
                  QString::fromUtf8(log.readAll()).right(300);
        return;
    }
    const QString display = ':' + number;
    if (!ToolOutput("xauth", {"-q", "-f", clientAuthority, "add", display, ".", cookie}, &failure))
        return;
    qputenv("DISPLAY", display.toUtf8());
    qputenv("XAUTHORITY", clientAuthority.toUtf8());
}

TXServer::~TXServer() {
    Stop(server);
    Restore("DISPLAY", previousDisplay);
    Restore("XAUTHORITY", previousAuthority);
}

TDesktop::TDesktop(const TWindowManager* wm, QSize screen) : server(screen) {
    failure = server.failure;
    if (!failure.isEmpty() || !wm) return;
    manager = std::make_unique<TRunningWindowManager>(*wm);
    failure = manager->failure;
}

TDesktop::~TDesktop() = default;
