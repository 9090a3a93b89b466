// Gauges, progress bars and speed buttons of the layer, on real widgets.
#include "VclTest.h"

#include "vcl/Buttons.h"
#include "vcl/CGauges.h"
#include "vcl/ComCtrls.h"

namespace {

// The width of 249 leaves 247 columns inside a 1-pixel frame, the number the expected bar lengths
// below are worked out from.
const TProps gaugeAt{.Left = 10, .Top = 10, .Width = 249, .Height = 17, .ForeColor = clRed};

// The colours along the gauge's middle row, inside its frame.
QList<QRgb> MiddleRow(QWidget* widget) {
    // grab() renders the widget without the form being shown. Masking off the alpha byte lets
    // callers compare with plain values such as 0xFF0000. They index the row by widget column,
    // which presumes a device pixel ratio of 1.
    const QImage image = widget->grab().toImage();
    QList<QRgb> row;
    for (int x = 0; x < image.width(); ++x)
        row << (image.pixel(x, image.height() / 2) & 0xFFFFFF);
    return row;
}

// Stops at the first pixel that satisfies the predicate; an image without pixels gives false.
bool Contains(const QImage& image, const std::function<bool(QColor)>& wanted) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixelColor(x, y))) return true;
    return false;
}

} // namespace

class VclGauges : public QObject {
    Q_OBJECT
private slots:
    void progressIsKeptWithinTheMaximum_data();
    void progressIsKeptWithinTheMaximum();
    void maximumFirstMatters();
    void barIsFilledInProportion_data();
    void barIsFilledInProportion();
    void percentageIsWrittenInTheFontColourWhereItReads();
    void unchangedValueCostsNoRepaint();
    void valueThatLooksTheSameCostsNoRepaint();
    void progressBarHoldsItsRange_data();
    void progressBarHoldsItsRange();
    void progressBarFillsContinuously();
    void speedButtonTakesTheKeyboardOnlyFromTab_data();
    void speedButtonTakesTheKeyboardOnlyFromTab();
    void speedButtonIsFlat();
};

// The percentage is taken from the kept progress, not the requested one, and is cut rather than
// rounded: 2 of 3 is 66, 9 of 1000 is 0. A maximum of 0 must give 0 percent instead of dividing by
// it.
void VclGauges::progressIsKeptWithinTheMaximum_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("percent");
    QTest::newRow("inside") << 200 << 50 << 50 << 25;
    QTest::newRow("at the maximum") << 200 << 200 << 200 << 100;
    QTest::newRow("above") << 200 << 300 << 200 << 100;
    QTest::newRow("below zero") << 200 << -7 << 0 << 0;
    QTest::newRow("percent truncated") << 3 << 2 << 2 << 66;
    QTest::newRow("just under one percent") << 1000 << 9 << 9 << 0;
    QTest::newRow("maximum 0") << 0 << 10 << 0 << 0;
}

void VclGauges::progressIsKeptWithinTheMaximum() {
    QFETCH(int, maximum);
    QFETCH(int, progress);
    QFETCH(int, kept);
    QFETCH(int, percent);
    TTestForm form;
    auto* gauge = new TCGauge(&form, gaugeAt);
    // The maximum goes first: against the default of 100, a progress of 200 would be cut before
    // the larger maximum arrived.
    gauge->SetMaxValue(maximum);
    gauge->SetProgress(progress);
    QCOMPARE(gauge->MaxValue(), maximum);
    QCOMPARE(gauge->Progress(), kept);
    QCOMPARE(gauge->PercentDone(), percent);
}

// Each setter cuts the progress against the maximum of that moment, and the requested value is not
// remembered. Code that raises both must therefore set the maximum first, or set the progress
// again afterwards.
void VclGauges::maximumFirstMatters() {
    TTestForm form;
    auto* gauge = new TCGauge(&form, gaugeAt);
    QCOMPARE(gauge->MaxValue(), 100); // the description's default
    gauge->SetProgress(250);
    gauge->SetMaxValue(300);
    QCOMPARE(gauge->Progress(), 100); // cut by the old maximum, and it stays cut
    gauge->SetProgress(250);
    QCOMPARE(gauge->Progress(), 250);
    gauge->SetMaxValue(40); // a smaller maximum cuts the progress at once
    QCOMPARE(gauge->Progress(), 40);
    QCOMPARE(gauge->PercentDone(), 100);
}

// The length is 247 * progress / maximum with the fraction dropped: 247 * 25 / 100 = 61.75 gives
// 61, and 247 * 300 / 400 = 185.25 gives 185.
void VclGauges::barIsFilledInProportion_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("filled"); // pixels of bar inside the 1-pixel frame, of 247
    QTest::newRow("a quarter") << 100 << 25 << 61;
    QTest::newRow("three quarters") << 400 << 300 << 185;
    QTest::newRow("full") << 7 << 7 << 247;
    QTest::newRow("empty") << 50 << 0 << 0;
    QTest::newRow("maximum 0") << 0 << 0 << 0;
}

void VclGauges::barIsFilledInProportion() {
    QFETCH(int, maximum);
    QFETCH(int, progress);
    QFETCH(int, filled);
    TTestForm form;
    auto* gauge = new TCGauge(&form, gaugeAt);
    gauge->SetMaxValue(maximum);
    gauge->SetProgress(progress);
    const QList<QRgb> row = MiddleRow(gauge->Widget());
    const QRgb red = 0xFF0000, white = 0xFFFFFF;
    // The text sits in the middle third; the bar's edges are checked outside it.
    for (int x = 1; x < 80; ++x)
        QCOMPARE(row[x], x <= filled ? red : white);
    // Column 0 is the frame, so bar pixel n lies in column n and x <= filled needs no offset. With
    // 185 filled, columns 170 to 185 are red and 186 to 247 white; the first loop checks the edge
    // at 61 in the same way.
    for (int x = 170; x < 248; ++x)
        QCOMPARE(row[x], x <= filled ? red : white);
}

// White on white would vanish: there the percentage turns black; on the blue bar white reads.
void VclGauges::percentageIsWrittenInTheFontColourWhereItReads() {
    TTestForm form;
    auto* plain = new TCGauge(&form, gaugeAt);
    auto* white = new TCGauge(&form, {.Left = 10,
                                      .Top = 40,
                                      .Width = 249,
                                      .Height = 17,
                                      .Font = {.Color = clWhite},
                                      .Color = clWhite,
                                      .ForeColor = clBlue});
    // Cuts off the 1-pixel frame, so that a matching pixel can only come from the bar, the ground
    // or the text.
    const auto inside = [](TCGauge* gauge) {
        return gauge->Widget()->grab().toImage().copy(
            gauge->Widget()->rect().adjusted(1, 1, -1, -1));
    };
    // The limit on blue keeps dark shades of the blue bar from counting as black text.
    const auto dark = [](QColor c) { return c.lightness() < 100 && c.blue() < 100; };
    const auto light = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    QVERIFY(Contains(inside(plain), dark)); // "0%" in black on white
    QVERIFY(Contains(inside(white), dark)); // "0%" in black, not white, on white
    // The maximum is still the default 100, so the bar now fills the gauge and the whole text lies
    // on blue.
    white->SetProgress(100);
    QVERIFY(Contains(inside(white), light)); // "100%" in white on the blue bar
    QVERIFY(!Contains(inside(white), dark));
}

void VclGauges::unchangedValueCostsNoRepaint() {
    TTestForm form;
    auto* gauge = new TCGauge(&form, gaugeAt);
    gauge->SetMaxValue(300);
    gauge->SetProgress(300);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    // Lets the paints caused by showing the form finish before the spy starts counting.
    QTest::qWait(30);
    WorkSpy spy;
    gauge->Widget()->installEventFilter(&spy);
    for (int i = 0; i < 10; ++i) {
        gauge->SetMaxValue(300);
        gauge->SetProgress(300);
        gauge->SetProgress(450); // cut to the same 300
    }
    QTest::qWait(30);
    QCOMPARE(spy.paints, 0);
    QCOMPARE(spy.geometry, 0);
    // 299 of 300 changes both things on view: the bar goes from 247 to 246 pixels and the text
    // from 100 to 99 percent.
    gauge->SetProgress(299);
    QTest::qWait(30);
    QVERIFY(spy.paints > 0);
    const int paints = spy.paints;
    // Here only the bar moves: 247 * 299 / 301 gives 245 pixels, while the percentage stays 99.
    // The spy's count runs on, hence the comparison with the earlier number.
    gauge->SetMaxValue(301);
    QTest::qWait(30);
    QVERIFY(spy.paints > paints);
    QCOMPARE(spy.geometry, 0);
}

// The refresh and the fight write values ten times a second; most move the bar by less than a
// pixel. What is repainted is the gauge alone: it covers its own pixels.
void VclGauges::valueThatLooksTheSameCostsNoRepaint() {
    TTestForm form;
    auto* gauge = new TCGauge(&form, gaugeAt);
    gauge->SetMaxValue(1000);
    gauge->SetProgress(500);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    QTest::qWait(30);
    // The second spy watches the form, which Qt would also repaint if the gauge did not declare
    // its own area opaque.
    WorkSpy onGauge, beneath;
    gauge->Widget()->installEventFilter(&onGauge);
    form.Widget()->installEventFilter(&beneath);
    gauge->SetProgress(501); // 123 of 247 pixels and 50 % all the same
    // 501 of 1001 still gives 123 pixels and 50 percent, so a new maximum can also pass without a
    // repaint.
    gauge->SetMaxValue(1001);
    QTest::qWait(30);
    QCOMPARE(onGauge.paints, 0);
    // Skipping the repaint must not skip storing the value.
    QCOMPARE(gauge->Progress(), 501);
    // 247 * 510 / 1001 gives 125 pixels, two more than before.
    gauge->SetProgress(510); // 51 %
    QTest::qWait(30);
    QVERIFY(onGauge.paints > 0);
    QCOMPARE(beneath.paints, 0);
}

void VclGauges::progressBarHoldsItsRange_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("kept");
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("inside") << 999 << 999;
    QTest::newRow("end") << 1000 << 1000;
    QTest::newRow("beyond the end") << 1001 << 1000;
    QTest::newRow("below the start") << -1 << 0;
}

void VclGauges::progressBarHoldsItsRange() {
    QFETCH(int, position);
    QFETCH(int, kept);
    TTestForm form;
    auto* bar = new TProgressBar(&form, {.Width = 385, .Height = 17, .MaxValue = 1000});
    QCOMPARE(bar->Position(), 0);
    // Starting from 500 tells clamping from ignoring: QProgressBar::setValue() leaves the old
    // value in place when given one out of range, so -1 would read back as 500 instead of 0.
    bar->SetPosition(500);
    bar->SetPosition(position);
    QCOMPARE(bar->Position(), kept);
    QVERIFY(!bar->Widget()->isTextVisible());
}

void VclGauges::progressBarFillsContinuously() {
    TTestForm form;
    auto* bar = new TProgressBar(&form, {.Width = 385, .Height = 17, .MaxValue = 1000});
    bar->SetPosition(500);
    const QList<QRgb> row = MiddleRow(bar->Widget());
    // Taken before the checks, since the first one to fail ends the test.
    SaveScreenshot(bar->Widget(), "progress_bar_half");
    // One unbroken run of the fill colour over the first half, the ground over the second.
    const QRgb fill = row[10];
    // Half of 385 is about column 192. The samples lie well to either side of it, and the loops
    // leave out columns 185 to 199 and both ends, where the edge and the border may fall.
    const QRgb ground = row[300];
    // Without this, a bar painted in one colour throughout would pass both loops.
    QVERIFY(fill != ground);
    for (int x = 10; x < 185; ++x)
        QCOMPARE(row[x], fill);
    for (int x = 200; x < 375; ++x)
        QCOMPARE(row[x], ground);
}

void VclGauges::speedButtonTakesTheKeyboardOnlyFromTab_data() {
    QTest::addColumn<int>("press");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void VclGauges::speedButtonTakesTheKeyboardOnlyFromTab() {
    QFETCH(int, press);
    TTestForm form;
    int clicks = 0;
    auto* plus = new TSpeedButton(&form, {.Left = 10,
                                          .Top = 10,
                                          .Width = 15,
                                          .Height = 15,
                                          .Caption = "+",
                                          .OnClick = [&](TObject*) { ++clicks; }});
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    // Puts the keyboard on the form, so the check after the click can show that the button did not
    // take it.
    form.SetFocus();
    QTest::mouseClick(plus->Widget(), Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCOMPARE(QApplication::focusWidget(), form.Widget()); // the click left it on the form
    // Given no widget, QTest sends the key to the one in focus, as a real keyboard would. The cast
    // picks the QWidget overload, as a bare nullptr would also fit QWindow.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), plus->Widget());
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(press));
    QCOMPARE(clicks, 2);
    QVERIFY(form.keys.isEmpty()); // neither key reached the form
}

void VclGauges::speedButtonIsFlat() {
    TTestForm form;
    auto* plus =
        new TSpeedButton(&form, {.Left = 10, .Top = 10, .Width = 15, .Height = 15, .Caption = "+"});
    QCOMPARE(plus->Caption(), QString("+"));
    const QImage image = plus->Widget()->grab().toImage();
    // Compared with its alpha byte, unlike in MiddleRow(), so the button's border pixels must be
    // opaque as well as of the form's colour.
    const QRgb ground = form.Widget()->palette().color(QPalette::Window).rgb();
    // No raised edge while the mouse is elsewhere: the border rows and columns are the ground.
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(image.pixel(i, 0), ground);
        QCOMPARE(image.pixel(i, 14), ground);
        QCOMPARE(image.pixel(0, i), ground);
        QCOMPARE(image.pixel(14, i), ground);
    }
    // Guards against a button that paints nothing, which would pass the border checks too.
    QVERIFY(Contains(image, [](QColor c) { return c.lightness() < 100; })); // the "+"
}

VCL_TEST_MAIN(VclGauges)
#include "tst_vcl_gauges.moc"
