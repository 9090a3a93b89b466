// The bar gauge.
#pragma once

#include "Controls.h"

#include <algorithm>
#include <utility>

// How well two colours read against each other, from 1 (the same) to 21 (black on white), as
// the web's accessibility guidelines measure it from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

// A horizontal bar on its ground colour (Color, white unless given) filled in ForeColor in
// proportion to Progress over MaxValue, with the whole-number percentage centred on it. The
// percentage is in the font's colour where that reads against what lies beneath it at 3:1 or
// better, over the bar and over the ground alike, and in black or white, whichever reads better,
// where it does not: a bar passing under the number splits it in two colours. Progress is kept
// within 0 and MaxValue: a progress cut by a small maximum stays cut when the maximum grows, so
// callers set the maximum first. Writing a value the gauge already holds costs nothing, and one
// that moves neither the bar nor the percentage repaints nothing. Assistive technology sees a
// read-only progress bar described by the percentage, told of each change.
class TCGauge : public TControlOf<QWidget> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfForeColor | pfMaxValue;
    TCGauge(TControl* parent, const TProps& p);

    int MaxValue() const { return maxValue; }
    void SetMaxValue(int value);
    int Progress() const { return progress; }
    void SetProgress(int value);
    // 0 while the maximum is 0: an empty bar, never a division by zero.
    int PercentDone() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void DrawPercentOver(QPainter& painter, const QRect& part, const QColor& beneath);
    int Clamped(int value) const { return std::max(0, std::min(value, maxValue)); }
    // The bar's width inside the frame, in pixels.
    int FilledWidth() const;
    // What the values look like: the bar's width and the percentage.
    using TShown = std::pair<int, int>;
    TShown Shown() const { return {FilledWidth(), PercentDone()}; }
    void ValueChanged(TShown before);

    int maxValue;
    int progress = 0;
    QColor foreColor;
    QColor backColor;
};
