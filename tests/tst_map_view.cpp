// The map view: the frame composed from the map picture and the hero's sprite, and when it is
// drawn.
#include "GrimTest.h"
#include "MapFrames.h"

#include "game/Igra.h"
#include "game/Imgs.h"

#include <QPaintEvent>

namespace {

// QImage::pixel() fills in the alpha byte as FF for an image without alpha, so white compares
// equal to 0xFFFFFFFF and not to 0x00FFFFFF.
constexpr QRgb kWhite = 0xFFFFFFFF;

// FirstDifference() answers QPoint(-1, -1) for equal images; no real pixel has negative
// coordinates, so the value cannot be mistaken for a difference at 0, 0.
bool Differs(const QImage& shown, const QImage& expected) {
    return FirstDifference(shown, expected) != QPoint(-1, -1);
}

QString Where(const QPoint& p) {
    return QString("first difference at %1, %2").arg(p.x()).arg(p.y());
}

// The area of the paint events a widget gets.
struct TPaintedArea : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

} // namespace

class MapView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void initialSpriteIsImageZeroFacingRight();
    void frameComposition_data();
    void frameComposition();
    void bufferIsMadeOnceAt1000Square();
    void showingTheMapPageDraws();
    void showingTheGameWindowDraws();
    void timer3RedrawsEveryTwoSeconds();
    void frameSurvivesRepaints();
    void unchangedFrameIsNotRepainted();

private:
    // Constructed with the test object, so before initTestCase() calls BuildForms(); init()
    // restores the hero from it before each test function.
    const KeptHero pristine;
    TBitmap initialSprite;
};

void MapView::initTestCase() {
    BuildForms();
    // Taken before a test function can call SetSprite(), so init() can put the first sprite back.
    initialSprite.Assign(hero.sprites[0]);
}

void MapView::init() {
    pristine.Restore();
    // Assigned into the bitmap the hero already points to; the pointer is not replaced, and
    // initialSprite stays owned by the test object.
    hero.sprites[0]->Assign(&initialSprite);
}

void MapView::initialSpriteIsImageZeroFacingRight() {
    TBitmap imageZero;
    Img->ImageList1->GetBitmap(0, &imageZero);
    QCOMPARE(hero.sprites[0]->Image(), imageZero.Image());
    QVERIFY(hero.sprites[0]->Transparent());
    QCOMPARE(hero.sprites[0]->TransparentColor(), clWhite);

    DrawMap();
    const QImage shown = ShownMapFrame();
    const QPoint difference = FirstDifference(shown, ExpectedMapFrame(QPoint(0, 0)));
    QVERIFY2(difference == QPoint(-1, -1), qPrintable(Where(difference)));
    // At 0, 0 the sprite lies in the top left 30 by 30 pixels. Its direction is measured from the
    // pixels, so it is compared with a tolerance and not for equality.
    const double facing = FacingOf(shown, QRect(0, 0, 30, 30));
    QVERIFY2(AngleBetween(facing, 0) < 8, qPrintable(QString::number(facing)));
}

void MapView::frameComposition_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("heading");
    QTest::addColumn<QPoint>("drawnAt");
    QTest::newRow("start") << 0.0 << 0.0 << 0 << QPoint(0, 0);
    // Rounding would give 170, 1 here; truncation gives 169, 0.
    QTest::newRow("fractions truncated") << 169.9 << 0.5 << 0 << QPoint(169, 0);
    // The farthest position: 170 + 30 pixels of sprite ends exactly at the map's edge, 200.
    QTest::newRow("far corner") << 170.0 << 170.0 << 9 << QPoint(170, 170);
    QTest::newRow("middle") << 57.3 << 101.99 << 3 << QPoint(57, 101);
    QTest::newRow("just under whole") << 99.999 << 12.0001 << 14 << QPoint(99, 12);
}

void MapView::frameComposition() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, heading);
    QFETCH(QPoint, drawnAt);
    // The earlier sprite covers 140 to 169 across and 60 to 89 down. None of the rows draws over
    // that area, so a sprite left behind would show up as a difference.
    hero.x = 140;
    hero.y = 60;
    hero.SetSprite(6);
    DrawMap(); // the frame before, whose sprite must not stay behind

    hero.x = x;
    hero.y = y;
    hero.SetSprite(heading);
    DrawMap();
    const QImage shown = ShownMapFrame();
    const QPoint difference = FirstDifference(shown, ExpectedMapFrame(drawnAt));
    QVERIFY2(difference == QPoint(-1, -1), qPrintable(Where(difference)));
    // The map has no white pixel of its own, so none may show inside it: the sprite's white is
    // left out. Outside the map, everything is white.
    for (int py = 0; py < 400; ++py)
        for (int px = 0; px < 400; ++px)
            if ((shown.pixel(px, py) == kWhite) != (px >= 200 || py >= 200))
                QFAIL(qPrintable(QString("pixel %1, %2").arg(px).arg(py)));
}

void MapView::bufferIsMadeOnceAt1000Square() {
    DrawMap();
    QCOMPARE(mapBuffer->Width(), 1000);
    QCOMPARE(mapBuffer->Height(), 1000);
    // constBits() does not detach the image, so this is the address of the buffer's own pixels.
    // The same address after the second draw shows that the frame was painted into the same
    // memory.
    const uchar* pixels = mapBuffer->Image().constBits();
    hero.x = 50;
    DrawMap();
    QCOMPARE(mapBuffer->Image().constBits(), pixels);
    // The last pixel of the buffer, then the first column right of the map, which covers 0 to 199:
    // both must be white.
    QCOMPARE(mapBuffer->Image().pixel(999, 999), kWhite);
    QCOMPARE(mapBuffer->Image().pixel(200, 10), kWhite);
}

void MapView::showingTheMapPageDraws() {
    // Starts on another page, because the tab bar reports a change only when its index really
    // changes.
    Game->PageControl1->SetActivePageIndex(2);
    Game->Show();
    hero.x = 80;
    hero.y = 90;
    // The hero has moved and nothing has drawn yet. Without this check the last one could pass on
    // a frame that was already right.
    QVERIFY(Differs(ShownMapFrame(), ExpectedMapFrame()));
    Game->PageControl1->Tabs()->setCurrentIndex(0); // as a click on the tab does
    QCOMPARE(Game->PageControl1->ActivePageIndex(), 0);
    QVERIFY(!Differs(ShownMapFrame(), ExpectedMapFrame()));
}

void MapView::showingTheGameWindowDraws() {
    // Closed first, so that Show() below is a real change from hidden to shown.
    Game->Close();
    hero.x = 20;
    hero.y = 130;
    QVERIFY(Differs(ShownMapFrame(), ExpectedMapFrame()));
    Game->Show();
    QVERIFY(!Differs(ShownMapFrame(), ExpectedMapFrame()));
}

void MapView::timer3RedrawsEveryTwoSeconds() {
    QCOMPARE(Game->Timer3->Interval(), 2000);
    QVERIFY(Game->Timer3->Enabled());
    hero.x = 33;
    hero.y = 44;
    QVERIFY(Differs(ShownMapFrame(), ExpectedMapFrame()));
    // The handler is called directly, so the test need not wait two seconds; the interval and the
    // enabled flag are checked above instead.
    Game->Timer3->OnTimer(Game->Timer3);
    QVERIFY(!Differs(ShownMapFrame(), ExpectedMapFrame()));
}

void MapView::frameSurvivesRepaints() {
    Game->PageControl1->SetActivePageIndex(0);
    Game->Show();
    // A window gets painted only once it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
    hero.x = 120;
    hero.y = 10;
    DrawMap();
    // repaint() paints at once, where update() would only queue it, so the comparisons below come
    // after a real repaint.
    Game->Widget()->repaint();
    QVERIFY(!Differs(ShownMapFrame(), ExpectedMapFrame()));
    const QImage window = Game->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The position of Image1 inside the grabbed window. It is used as a pixel offset below, which
    // holds while one widget unit is one image pixel.
    const QPoint origin = Game->Image1->Widget()->mapTo(Game->Widget(), QPoint(0, 0));
    QVERIFY(!Differs(window.copy(QRect(origin, QSize(400, 400))), ExpectedMapFrame()));
}

// The timer and the keys redraw a frame the view shows already; only a moved sprite is painted
// again, over its old and new places, and nothing beneath the frame.
void MapView::unchangedFrameIsNotRepainted() {
    Game->PageControl1->SetActivePageIndex(0);
    Game->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
    hero.x = 60;
    hero.y = 70;
    DrawMap();
    QTest::qWait(30);
    QWidget* view = Game->Image1->Widget();
    QWidget* frame = view->findChild<QWidget*>();
    QVERIFY(frame);
    // The view and the page lie at the same origin; the page also repaints the notice below the
    // map when the sheet's refresh shows or hides it.
    TPaintedArea onFrame, onView, onPage;
    frame->installEventFilter(&onFrame);
    view->installEventFilter(&onView);
    Game->TabSheet1->Widget()->installEventFilter(&onPage);
    Game->Timer3->OnTimer(Game->Timer3);
    WORD space = vkSpace;
    Game->FormKeyDown(nullptr, space, {});
    QTest::qWait(30);
    QVERIFY(onFrame.painted.isEmpty());

    hero.x = 61.5;
    hero.y = 90;
    DrawMap();
    QTest::qWait(30);
    QVERIFY(!onFrame.painted.isEmpty());
    const QRegion sprites = QRegion(60, 70, 30, 30) + QRegion(61, 90, 30, 30);
    QVERIFY((onFrame.painted - sprites).isEmpty());
    QVERIFY(onView.painted.isEmpty());
    QVERIFY((onPage.painted & view->geometry()).isEmpty());
    QVERIFY(!Differs(ShownMapFrame(), ExpectedMapFrame()));
    const QImage window = Game->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = view->mapTo(Game->Widget(), QPoint(0, 0));
    QVERIFY(!Differs(window.copy(QRect(origin, QSize(400, 400))), ExpectedMapFrame()));
}

GRIM_TEST_MAIN(MapView)
#include "tst_map_view.moc"
