// The percentage on every gauge of the game reads against what lies beneath it, the bar or the
// ground, at any fill: measured on the gauge's own pixels.
#include "GrimTest.h"

#include "game/Igra.h"
#include "vcl/CGauges.h"

#include <QFontMetrics>

namespace {

// The guideline's minimum for normal text.
constexpr double kReadable = 4.5;

struct PartSeen {
    int textPixels = 0;
    double contrast = 1; // of the text pixel that stands out most from what lies under it
};

// Row 1 of the bar's inside lies above the number, so it shows what is beneath each column.
PartSeen Measure(const QImage& image, const QRect& part) {
    PartSeen seen;
    for (int x = part.left(); x <= part.right(); ++x) {
        const QColor beneath = image.pixelColor(x, 1);
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == beneath) continue;
            ++seen.textPixels;
            seen.contrast = std::max(seen.contrast, ContrastRatio(pixel, beneath));
        }
    }
    return seen;
}

} // namespace

class GaugeText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { BuildForms(); }
    void contrastRatioOfKnownColours();
    void percentageReadsOverBarAndGround_data();
    void percentageReadsOverBarAndGround();
};

void GaugeText::contrastRatioOfKnownColours() {
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(ContrastRatio(Qt::red, Qt::red), 1.0);
    QVERIFY(qAbs(ContrastRatio(Qt::blue, Qt::black) - 2.44) < 0.01);
    QVERIFY(qAbs(ContrastRatio(Qt::red, Qt::white) - 4.0) < 0.01);
}

void GaugeText::percentageReadsOverBarAndGround_data() {
    QTest::addColumn<TControl*>("control");
    QTest::addColumn<int>("percent");
    const std::pair<const char*, TCGauge*> gauges[] = {
        {"fight hero life", Game->CGauge1},   {"fight hero mana", Game->CGauge2},
        {"fight zombie life", Game->CGauge3}, {"fight zombie mana", Game->CGauge4},
        {"sheet life", Game->CGauge5},        {"sheet mana", Game->CGauge6}};
    for (const auto& [name, gauge] : gauges)
        for (int percent : {10, 50, 90})
            QTest::addRow("%s at %d%%", name, percent) << static_cast<TControl*>(gauge) << percent;
}

// The number's place comes from the gauge's font; each part of it, over the bar and over the
// ground, must show and read.
void GaugeText::percentageReadsOverBarAndGround() {
    QFETCH(TControl*, control);
    auto* gauge = static_cast<TCGauge*>(control);
    QFETCH(int, percent);
    gauge->SetMaxValue(300);
    gauge->SetProgress(3 * percent);
    const QImage image = gauge->Widget()->grab().toImage();
    SaveScreenshot(gauge->Widget(),
                   "gauge_" + QString(QTest::currentDataTag()).remove('%').replace(' ', '_'));
    const QRect inner = gauge->Widget()->rect().adjusted(1, 1, -1, -1);
    const QRect text = QFontMetrics(gauge->Widget()->font())
                           .boundingRect(inner, Qt::AlignCenter, QString::number(percent) + '%')
                           .intersected(inner.adjusted(0, 1, 0, 0));
    const int barEnd = inner.left() + inner.width() * percent / 100; // first column of the ground
    const QRect overBar = text.intersected(QRect(QPoint(inner.left(), 0), QPoint(barEnd - 1, 99)));
    const QRect overGround = text.intersected(QRect(QPoint(barEnd, 0), QPoint(inner.right(), 99)));
    QVERIFY(!overBar.isEmpty() || !overGround.isEmpty());
    for (const auto& [where, part] : {std::pair{"bar", overBar}, std::pair{"ground", overGround}}) {
        // A sliver of the number beside the bar's end may hold no stroke.
        if (part.width() < 4) continue;
        const PartSeen seen = Measure(image, part);
        qInfo("%s: contrast %.2f over %d pixels", where, seen.contrast, seen.textPixels);
        QVERIFY2(seen.textPixels > 0, where);
        QVERIFY2(seen.contrast >= kReadable,
                 qPrintable(QString("%1: %2").arg(where).arg(seen.contrast, 0, 'f', 2)));
    }
}

GRIM_TEST_MAIN(GaugeText)
#include "tst_gauge_text.moc"
