// Qt's platform plugins: which are installed, and whether one that needs no display server
// starts here.
#pragma once

#include "vcl/Platform.h"

// The platform plugins Qt would find, by the names they answer to. Most are in a file named
// after that name: it is read first, and all of them only when it is not there.
class TPlatformPlugins {
public:
    TPlatformPlugins(const TEnvironment& env, const QStringList& arguments);

    bool Installed(const QString& name);
    const QStringList& All();

    // Where Qt looks for them, in its order.
    const QStringList folders;

private:
    QStringList all;
};

// Starts the platform in a child process, as the game would, and makes a window on it: plugins
// such as eglfs and linuxfb abort the process where they cannot run.
bool StartsHere(const QByteArray& platform, const QStringList& arguments,
                std::chrono::milliseconds limit);
