// A desktop of its own, the one way the X tests and the X benchmark start one: an X server that
// picks a free display itself (Xvfb -displayfd) and lets in only holders of its cookie, and one
// window manager of the table (WindowManagers.h) with its session bus. Needs no game and no test.
#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

struct TWindowManager;
class TRunningWindowManager;

// Whether the condition comes true within the time, asked every 50 ms with the events running.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
// The next line a process prints, waiting up to `timeoutMs` for it; empty when none comes.
QString ReadLine(QProcess& process, int timeoutMs = 5000);
// Ends a process: asked first, killed when it does not go.
void Stop(QProcess& process);
// What a tool printed once it has ended well; nothing when it could not run or failed.
std::optional<QString> ToolOutput(const QString& program, const QStringList& arguments,
                                  QString* failure = nullptr);

// An X server on a display of its own; DISPLAY and XAUTHORITY name it while this lives, so that
// the X clients started meanwhile (tools, programs) are its.
class TXServer {
public:
    explicit TXServer(QSize screen);
    ~TXServer();
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    // Why it could not be started; empty once it accepts clients.
    QString failure;

private:
    QTemporaryDir folder;
    QProcess server;
    QByteArray previousDisplay = qgetenv("DISPLAY");
    QByteArray previousAuthority = qgetenv("XAUTHORITY");
};

// An X server with a window manager managing its screen (none for nullptr).
class TDesktop {
public:
    explicit TDesktop(const TWindowManager* manager, QSize screen = {1280, 1024});
    ~TDesktop();
    TDesktop(const TDesktop&) = delete;
    TDesktop& operator=(const TDesktop&) = delete;

    // Why the server or the window manager could not be started; empty once it manages the screen.
    QString failure;

private:
    TXServer server;
    std::unique_ptr<TRunningWindowManager> manager;
};
