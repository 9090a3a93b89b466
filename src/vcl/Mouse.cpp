#include "Mouse.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QSinglePointEvent>
#include <optional>

namespace {

TCursorSource cursorSource;

// Where the pointer is, as the program's own windows are told by the pointer events they
// receive, each of which carries the pointer's screen position. Asking the window system is a
// round trip to the X server. The position is known from the pointer's entering one of the
// windows, or any move or click there, until it leaves them or the window it was in goes (the
// window system tells the program nothing of a pointer left over the bare desktop by a window
// closing under it, as a message box does when OK is clicked); also forgotten when the program
// stops being the active one, as another program may then hold the pointer (a grab), so that the
// program's windows hear nothing of its moves, not even that it left.
class TPointerWatch : public QObject {
public:
    std::optional<QPointF> known;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The window gets every pointer event first, whichever widget it then goes to.
        if (watched->isWindowType()) Track(e);
        if (e->type() == QEvent::ApplicationDeactivate) known.reset();
        return false;
    }

private:
    void Track(const QEvent* e) {
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            known = static_cast<const QSinglePointEvent*>(e)->globalPosition();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            known.reset();
            break;
        default:
            break;
        }
    }
};

TPointerWatch pointerWatch;

// From the application object's construction on, so that no pointer event is missed.
void WatchPointer() {
    pointerWatch.known.reset();
    QCoreApplication::instance()->installEventFilter(&pointerWatch);
}
Q_COREAPP_STARTUP_FUNCTION(WatchPointer)

// In the screen's own pixels, where the pointer always lies on a whole one; Qt's positions are
// in its scaled pixels (at 1.5, the pointer at 127 is at 84.67).
QPoint PointerPosition() {
    const QPointF pos = pointerWatch.known ? *pointerWatch.known : QPointF(QCursor::pos());
    return (pos * qApp->devicePixelRatio()).toPoint();
}

} // namespace

void SetCursorSource(TCursorSource source) { cursorSource = std::move(source); }

TPoint GetCursorPos() {
    if (cursorSource) return cursorSource();
    const QPoint pos = PointerPosition();
    return {pos.x(), pos.y()};
}
