#include "Buttons.h"

#include <QKeyEvent>

TSpeedButton::TSpeedButton(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setText(p.Caption);
    ApplyCommon(p, Reads);
    QObject::connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

// Space is the button's own; Return presses it too, as it does a push button.
void TSpeedButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        click();
        e->accept();
        return;
    }
    TControlOf::keyPressEvent(e);
}
