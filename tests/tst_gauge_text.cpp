// The percentage on every gauge of the game is in its described font colour wherever that reads
// against what lies beneath it, the bar or the ground, and in black or white where it does not, at
// any fill: measured on the gauge's own pixels.
#include "GrimTest.h"

#include "game/Igra.h"
#include "vcl/CGauges.h"

#include <QFontMetrics>

namespace {

// The guideline's minimum for large text and for the parts of a control.
constexpr double kReadable = 3.0;

struct PartSeen {
    int textPixels = 0;
    // Of the text pixel that stands out most from what lies under it; the strokes are smoothed, so
    // none need be the font's colour itself, but each lies on its side of what is beneath.
    double contrast = 1;
    bool lighter = false;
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
            const double contrast = ContrastRatio(pixel, beneath);
            if (contrast <= seen.contrast) continue;
            seen.contrast = contrast;
            seen.lighter = qGray(pixel.rgb()) > qGray(beneath.rgb());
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
    QTest::addColumn<QColor>("overBarColour");
    QTest::addColumn<QColor>("overGroundColour");
    const QColor black(Qt::black), white(Qt::white);
    // CGauge1's white font reads on its red bar (4:1) but not on its white ground; the black font
    // of the blue gauges reads on white but not on blue (2.4:1).
    const struct {
        const char* name;
        TCGauge* gauge;
        QColor overBar, overGround;
    } gauges[] = {{"fight hero life", Game->CGauge1, white, black},
                  {"fight hero mana", Game->CGauge2, white, black},
                  {"fight zombie life", Game->CGauge3, black, black},
                  {"fight zombie mana", Game->CGauge4, white, black},
                  {"sheet life", Game->CGauge5, black, black},
                  {"sheet mana", Game->CGauge6, white, black}};
    for (const auto& row : gauges)
        for (int percent : {10, 50, 90})
            QTest::addRow("%s at %d%%", row.name, percent)
                << static_cast<TControl*>(row.gauge) << percent << row.overBar << row.overGround;
}

// The number's place comes from the gauge's font; each part of it, over the bar and over the
// ground, must show, read and be in its colour.
void GaugeText::percentageReadsOverBarAndGround() {
    QFETCH(TControl*, control);
    auto* gauge = static_cast<TCGauge*>(control);
    QFETCH(int, percent);
    QFETCH(QColor, overBarColour);
    QFETCH(QColor, overGroundColour);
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
    const struct {
        const char* where;
        QRect part;
        QColor colour;
    } parts[] = {{"bar", overBar, overBarColour}, {"ground", overGround, overGroundColour}};
    for (const auto& [where, part, colour] : parts) {
        // A sliver of the number beside the bar's end may hold no stroke.
        if (part.width() < 4) continue;
        const PartSeen seen = Measure(image, part);
        qInfo("%s: contrast %.2f over %d pixels", where, seen.contrast, seen.textPixels);
        QVERIFY2(seen.textPixels > 0, where);
        QVERIFY2(seen.contrast >= kReadable,
                 qPrintable(QString("%1: %2").arg(where).arg(seen.contrast, 0, 'f', 2)));
        QVERIFY2(seen.lighter == (colour == Qt::white),
                 qPrintable(QString("%1: not in %2").arg(where, colour.name())));
    }
}

GRIM_TEST_MAIN(GaugeText)
#include "tst_gauge_text.moc"
