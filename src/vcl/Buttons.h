// Speed buttons.
#pragma once

#include "Controls.h"

#include <QToolButton>

// A flat button: a click leaves the keyboard where it was, so keys go on reaching the window. A
// player without a mouse reaches it with Tab and presses it with Space or Return.
class TSpeedButton : public TControlOf<QToolButton> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfCaption;
    TSpeedButton(TControl* parent, const TProps& p);
    QString Caption() const { return text(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
