// Speed buttons.
#pragma once

#include "Controls.h"

#include <QToolButton>

// A flat button that never takes the keyboard focus, so keys go on reaching the window.
class TSpeedButton : public TControlOf<QToolButton> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfCaption;
    TSpeedButton(TControl* parent, const TProps& p);
    QString Caption() const { return text(); }
};
