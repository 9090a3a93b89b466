/*
 * Draws the gauge and keeps its numbers consistent. Both setters note how the gauge looks, change
 * the value and pass the old look to ValueChanged, which repaints only on a visible difference.
 * Painting splits the inside into bar and ground and draws the same number over each, in a colour
 * chosen for what lies beneath.
 */
#include "CGauges.h"

#include "System.h"

#include <QPainter>

#include <cmath>

namespace {

// The web's guideline for large text and for the parts of a control: the described colour is kept
// wherever it reads at least this well.
constexpr double kReadableContrast = 3.0;

// Undoes the sRGB curve for each channel, then weights them; the weights add up to 1, so black
// gives 0 and white 1.
double Luminance(const QColor& c) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor ReadableOn(const QColor& beneath, const QColor& preferred) {
    if (ContrastRatio(preferred, beneath) >= kReadableContrast) return preferred;
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, beneath) >= ContrastRatio(white, beneath) ? black : white;
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps the divisor above zero; white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TCGauge::TCGauge(TControl* parent, const TProps& p)
    : TControlOf(parent->Widget()), maxValue(p.MaxValue), foreColor(ToQColor(p.ForeColor)),
      backColor(ToQColor(p.Color == clDefault ? clWhite : p.Color)) {
    ApplyCommon(p, Reads);
    // Its frame and fill cover every pixel: nothing beneath need be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCGauge::SetMaxValue(int value) {
    if (value == maxValue) return;
    const TShown before = Shown();
    maxValue = value;
    progress = Clamped(progress);
    ValueChanged(before);
}

void TCGauge::SetProgress(int value) {
    // Compared after clamping, so writing 15 to a full gauge with maximum 10 changes nothing and
    // tells nobody.
    const int kept = Clamped(value);
    if (kept == progress) return;
    const TShown before = Shown();
    progress = kept;
    ValueChanged(before);
}

void TCGauge::ValueChanged(TShown before) {
    if (Shown() != before) update();
    // Told even without a repaint: at width 102 and maximum 1000, going from 500 to 501 leaves 50
    // pixels and 50%.
    Tell(ccValueChanged);
}

// Multiplies before dividing, or any part short of the maximum would round to 0; the 2 is the
// frame's two sides.
int TCGauge::FilledWidth() const { return maxValue == 0 ? 0 : (width() - 2) * progress / maxValue; }

int TCGauge::PercentDone() const { return maxValue == 0 ? 0 : progress * 100 / maxValue; }

void TCGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(backColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const QRect bar(inner.topLeft(), QSize(FilledWidth(), inner.height()));
    // topRight is the bar's last column, so the ground starts one further; with an empty bar it
    // covers the whole inside.
    const QRect ground(bar.topRight() + QPoint(1, 0), inner.bottomRight());
    painter.fillRect(bar, foreColor);
    DrawPercentOver(painter, bar, foreColor);
    DrawPercentOver(painter, ground, backColor);
}

void TCGauge::DrawPercentOver(QPainter& painter, const QRect& part, const QColor& beneath) {
    if (part.isEmpty()) return;
    // Replaces the previous clip. The text is centred in the whole gauge both times, so the two
    // halves of a split digit meet.
    painter.setClipRect(part);
    painter.setPen(ReadableOn(beneath, palette().color(QPalette::WindowText)));
    painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignCenter,
                     IntToStr(PercentDone()) + u'%');
}
