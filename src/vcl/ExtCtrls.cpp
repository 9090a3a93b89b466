/*
 * Builds frames, a picture control and a timer from their descriptions; the controls set their own
 * look or picture before handing the description to ApplyCommon.
 */
#include "ExtCtrls.h"

#include <QPainter>

TPanel::TPanel(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    ApplyCommon(p, Reads);
}

TBevel::TBevel(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    ApplyCommon(p, Reads);
}

TShape::TShape(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setFrameStyle(QFrame::NoFrame);
    ApplyCommon(p, Reads);
}

TImage::TImage(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    if (!p.Picture.isEmpty()) picture.LoadFromFile(p.Picture);
    ApplyCommon(p, Reads);
}

void TImage::paintEvent(QPaintEvent*) {
    if (!picture.Empty()) QPainter(this).drawImage(0, 0, picture.Image());
}

TTimer::TTimer(TControl* owner, const TTimerProps& p)
    : QObject(owner->Widget()), OnTimer(p.OnTimer) {
    timer.setInterval(p.Interval);
    // OnTimer is read at each tick, so a handler assigned later takes effect.
    QObject::connect(&timer, &QTimer::timeout, this, [this] { Fire(OnTimer, this); });
    // enabled is still false here, so true passes the equality check and starts the timer.
    SetEnabled(p.Enabled);
}

void TTimer::SetEnabled(bool value) {
    // Calling start() on a running QTimer would begin its interval anew.
    if (value == enabled) return;
    enabled = value;
    if (enabled)
        timer.start();
    else
        timer.stop();
}
