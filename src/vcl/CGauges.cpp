#include "CGauges.h"

#include "System.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <typeinfo>

namespace {

// A gauge as assistive technology reads it: a progress bar with its value and range.
class TCGaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TCGaugeAccessible(TCGauge* gauge)
        : QAccessibleWidget(gauge->Widget(), QAccessible::ProgressBar), gauge(gauge) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return IntToStr(Gauge()->PercentDone()) + u'%';
        return QAccessibleWidget::text(type);
    }
    QVariant currentValue() const override { return Gauge()->Progress(); }
    // The gauge only shows a value; the game alone sets it.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Gauge()->MaxValue(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TCGauge* Gauge() const { return gauge; }
    TCGauge* gauge;
};

} // namespace

// The gauge declares no meta-object of its own, so Qt would take it for a plain QWidget.
QAccessibleInterface* TCGauge::AccessibleOf(const QString&, QObject* object) {
    if (typeid(*object) != typeid(TCGauge)) return nullptr;
    return new TCGaugeAccessible(static_cast<TCGauge*>(object));
}

TCGauge::TCGauge(TControl* parent, const TProps& p)
    : TControlOf(parent->Widget()), maxValue(p.MaxValue), foreColor(ToQColor(p.ForeColor)),
      backColor(ToQColor(p.Color == clDefault ? clWhite : p.Color)) {
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(AccessibleOf), true);
    ApplyCommon(p, Reads);
}

void TCGauge::SetMaxValue(int value) {
    if (value == maxValue) return;
    maxValue = value;
    progress = Clamped(progress);
    update();
    ValueChanged();
}

void TCGauge::SetProgress(int value) {
    const int kept = Clamped(value);
    if (kept == progress) return;
    progress = kept;
    update();
    ValueChanged();
}

// As Qt's own controls do: updateAccessibility returns at once unless something listens.
void TCGauge::ValueChanged() {
    QAccessibleValueChangeEvent event(this, progress);
    QAccessible::updateAccessibility(&event);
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
