// Panels and timers.
#pragma once

#include "Controls.h"
#include "Graphics.h"

#include <QFrame>
#include <QTimer>

class TPanel : public TControlOf<QFrame> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible;
    TPanel(TControl* parent, const TProps& p);
};

// A sunken frame around other controls; it draws only its outline.
class TBevel : public TControlOf<QFrame> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible;
    TBevel(TControl* parent, const TProps& p);
};

// A rectangle filled with its brush colour (Color in the description).
class TShape : public TControlOf<QFrame> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible;
    TShape(TControl* parent, const TProps& p);
};

// Shows its picture unscaled at its top-left corner; without a picture it draws nothing.
class TImage : public TControlOf<QWidget> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfPicture;
    TImage(TControl* parent, const TProps& p);
    const TBitmap* Picture() const { return &picture; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TBitmap picture;
};

struct TTimerProps {
    int Interval = 1000;
    bool Enabled = true;
    TNotifyEvent OnTimer{};
};

// Ticks from the start of the event loop, whether its window is shown or not and also while a
// modal dialog or message box runs its own loop.
class TTimer : public QObject {
public:
    TTimer(TControl* owner, const TTimerProps& p);
    bool Enabled() const { return enabled; }
    // Enabling a running timer leaves its schedule undisturbed.
    void SetEnabled(bool value);
    int Interval() const { return timer.interval(); }
    // A running timer starts counting the new interval afresh.
    void SetInterval(int milliseconds) { timer.setInterval(milliseconds); }

    TNotifyEvent OnTimer{};

private:
    QTimer timer;
    bool enabled = false;
};

inline void Flip(TTimer* timer) { timer->SetEnabled(!timer->Enabled()); }
