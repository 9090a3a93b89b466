/*
 * Routes Qt's clicked signal to Click(), because TControlOf leaves button releases to that signal.
 */
#include "Buttons.h"

TSpeedButton::TSpeedButton(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setText(p.Caption);
    ApplyCommon(p, Reads);
    QObject::connect(this, &QToolButton::clicked, this, [this] { Click(); });
}
