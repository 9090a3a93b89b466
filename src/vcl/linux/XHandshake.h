// The X server's handshake, made before Qt's xcb plugin makes it.
#pragma once

#include "vcl/Platform.h"

#include <optional>

// The same handshake as Qt's xcb plugin, authorisation included: a DISPLAY left over from a
// finished session fails here instead of aborting in the plugin. Nothing when the display
// answers; it then stays connected until ReleaseDisplayCheck.
std::optional<TPlatformFailure> XFailure(const TEnvironment& env, const QStringList& arguments,
                                         std::chrono::milliseconds limit);
