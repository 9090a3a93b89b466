#include "Buttons.h"

TSpeedButton::TSpeedButton(QWidget* parent, const TProps& p) : TControlOf(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setText(p.Caption);
    ApplyCommon(p, Reads);
    QObject::connect(this, &QToolButton::clicked, this, [this] { Click(); });
}
