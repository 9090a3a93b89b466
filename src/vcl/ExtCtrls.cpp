#include "ExtCtrls.h"

TPanel::TPanel(QWidget* parent, const TProps& p) : TControlOf(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    ApplyCommon(p);
}

TBevel::TBevel(QWidget* parent, const TProps& p) : TControlOf(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    ApplyCommon(p);
}

TShape::TShape(QWidget* parent, const TProps& p) : TControlOf(parent) {
    setFrameStyle(QFrame::NoFrame);
    ApplyCommon(p);
}

TTimer::TTimer(QObject* owner, const TTimerProps& p) : QObject(owner), OnTimer(p.OnTimer) {
    timer.setInterval(p.Interval);
    QObject::connect(&timer, &QTimer::timeout, this, [this] {
        Fire(OnTimer, this);
    });
    SetEnabled(p.Enabled);
}

void TTimer::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    if (enabled)
        timer.start();
    else
        timer.stop();
}
