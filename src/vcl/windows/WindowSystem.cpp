#include "vcl/Platform.h"

// A program a player starts on Windows always has its desktop, and Qt's windows platform needs
// nothing else: there is no display to look for, and a platform the user named is kept.

TWindowSystemChoice ChooseWindowSystem(const TEnvironment&, const QStringList&,
                                       std::chrono::milliseconds) {
    return {};
}

bool PrepareWindowSystem(int, char**, const TNoDisplayWords&, std::chrono::milliseconds) {
    return true;
}

void ReleaseDisplayCheck() {}
