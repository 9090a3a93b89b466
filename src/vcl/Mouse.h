// The mouse cursor's position on the screen.
#pragma once

#include <functional>

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Where the cursor is now, in the screen's own pixels, as the pointer events of the program's own
// windows last told it; the window system is asked only while they know nothing of it.
TPoint GetCursorPos();

// Test seam: while set, GetCursorPos asks the source instead of the screen.
using TCursorSource = std::function<TPoint()>;
void SetCursorSource(TCursorSource source);
