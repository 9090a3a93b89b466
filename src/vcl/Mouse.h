// The mouse cursor's position on the screen.
#pragma once

#include <functional>

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Where the cursor is now, in screen coordinates; every call reads it anew.
TPoint GetCursorPos();

// Test seam: while set, GetCursorPos asks the source instead of the screen.
using TCursorSource = std::function<TPoint()>;
void SetCursorSource(TCursorSource source);
