#include "CGauges.h"

#include "System.h"

#include <QPainter>

TCGauge::TCGauge(QWidget* parent, const TProps& p)
    : TControlOf(parent), maxValue(p.MaxValue), foreColor(ToQColor(p.ForeColor)),
      backColor(ToQColor(p.Color == clDefault ? clWhite : p.Color)) {
    ApplyCommon(p);
}

void TCGauge::SetMaxValue(int value) {
    if (value == maxValue) return;
    maxValue = value;
    progress = Clamped(progress);
    update();
}

void TCGauge::SetProgress(int value) {
    const int kept = Clamped(value);
    if (kept == progress) return;
    progress = kept;
    update();
}

int TCGauge::PercentDone() const { return maxValue == 0 ? 0 : progress * 100 / maxValue; }

void TCGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(backColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (maxValue != 0) {
        const int filled = inner.width() * progress / maxValue;
        painter.fillRect(inner.x(), inner.y(), filled, inner.height(), foreColor);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inner, Qt::AlignCenter, IntToStr(PercentDone()) + u'%');
}
