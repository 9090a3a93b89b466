// What the X11 benchmark reads from each program it starts, one line each on standard output.
#pragma once

#include <QWidget>
#include <functional>

// Prints "painted <ns>", the CLOCK_MONOTONIC time once the first window has been painted and
// flushed, then runs `next`. Call it before the event loop starts.
void ReportFirstPaint(std::function<void()> next);

// Prints "opened <x> <y>": a screen point on the window's own background near the bottom-right
// corner of its client area, where the benchmark rests the cursor.
void ReportOpened(const QWidget* window);
