// A desktop of its own, the one way the X tests and the X benchmark start one: an X server that
// picks a free display itself (Xvfb -displayfd) and lets in only holders of its cookie, and one
// window manager of the table (WindowManagers.h) with its session bus. Needs no game and no test.
#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>

struct TWindowManager;
class TRunningWindowManager;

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
