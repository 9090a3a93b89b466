#include "Mouse.h"

#include <QCursor>

namespace {
TCursorSource cursorSource;
}

void SetCursorSource(TCursorSource source) { cursorSource = std::move(source); }

TPoint GetCursorPos() {
    if (cursorSource) return cursorSource();
    const QPoint pos = QCursor::pos();
    return {pos.x(), pos.y()};
}
