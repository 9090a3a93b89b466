// The bar gauge.
#pragma once

#include "Controls.h"

#include <algorithm>

class QAccessibleInterface;

// A horizontal bar on its ground colour (Color, white unless given) filled in ForeColor in
// proportion to Progress over MaxValue, with the whole-number percentage centred on it in the
// font's colour. Progress is kept within 0 and MaxValue: a progress cut by a small maximum stays
// cut when the maximum grows, so callers set the maximum first. Writing a value the gauge already
// holds costs nothing. Assistive technology sees a progress bar with the gauge's value and range,
// told of each change.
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
    // Qt hands it the widget, a base that only the gauge itself may cast back.
    static QAccessibleInterface* AccessibleOf(const QString& key, QObject* object);
    int Clamped(int value) const { return std::max(0, std::min(value, maxValue)); }
    void ValueChanged();

    int maxValue;
    int progress = 0;
    QColor foreColor;
    QColor backColor;
};
