// The compositor's first round trip, made before Qt's Wayland plugin makes it.
#pragma once

#include "vcl/Platform.h"

#include <optional>

// Nothing when the compositor named by WAYLAND_DISPLAY (or its default socket) answers within
// the limit.
std::optional<TPlatformFailure> WaylandFailure(const TEnvironment& env,
                                               std::chrono::milliseconds limit);
