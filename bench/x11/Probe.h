// What the X11 benchmark reads from each program it starts, one line each on standard output.
#pragma once

#include <QWidget>
#include <functional>

// Prints "painted <ns>", the CLOCK_MONOTONIC time once the first window has been painted and
// flushed, then runs `next`. Call it before the event loop starts.
void ReportFirstPaint(std::function<void()> next);

// A named point on the screen that the benchmark clicks: the middle of `area` of `widget`.
struct TPlace {
    const char* name;
    const QWidget* widget;
    QRect area;
};

// Prints "opened <x> <y>" and then, on the same line, "<name> <x> <y>" for each place: the first
// point lies on the window's own background near the bottom-right corner of its client area,
// where the benchmark rests the cursor.
void ReportOpened(const QWidget* window, std::initializer_list<TPlace> places = {});
