// Bitmaps, canvases, image lists and image controls on real pixels.
#include "VclTest.h"

#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Checks drawing by pixels and window activation by counted events. The usual path is a QImage
// made by Filled, saved by WriteBmp into the class's temporary directory, loaded into a TBitmap
// and drawn through a canvas, after which PixelOf reads single pixels of the result. Tests on
// controls look at a grab of the widget instead. The expected numbers follow from the offsets
// given to Draw, so changing a size or a position means working them out again. The files share
// one directory, and a name used again simply overwrites the earlier file.
const TFormProps small{.Caption = "test", .ClientWidth = 100, .ClientHeight = 80};

// Format_RGB32 has no alpha, so Qt writes a plain BMP of 24 bits a pixel. Data rows of one test
// may pass the same name, since each writes the file before it loads it.
QString WriteBmp(const QTemporaryDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
    return path;
}

// A new QImage has uninitialised pixels; the fill gives them all a defined value before a test
// changes single ones.
QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// RGB32 pixels come back with 0xFF in the alpha byte. The mask leaves 0xRRGGBB, so qRgb(10, 20,
// 30) can be compared with 0x0A141E. The point must lie inside the image.
QRgb PixelOf(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The widget is rendered into a picture of its own together with its children, so windows lying
// over it on the screen do not matter. Coordinates in the result are the widget's, as long as a
// widget pixel is one device pixel.
QImage Grabbed(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// QtTest runs the private slots in the order declared and calls a slot ending in _data first, to
// get the rows for the test of the same name. Q_OBJECT in a .cpp file is why the .moc file is
// included at the end.
class VclGraphics : public QObject {
    Q_OBJECT
private slots:
    // When this check fails, QtTest runs none of the tests, which could not write their pictures
    // anyway.
    void initTestCase() { QVERIFY(dir.isValid()); }
    void transparentDrawLeavesOutOnlyItsColour_data();
    void transparentDrawLeavesOutOnlyItsColour();
    void opaqueDrawCopiesEveryPixel();
    void drawingIsClippedToTheTarget();
    void sizeGrowsInWhiteAndKeepsPixels();
    void largeBitmapHoldsOnlyWhatIsDrawnOrRead();
    void copiesOfAnyAreaGiveTheWholePicturesPixels_data();
    void copiesOfAnyAreaGiveTheWholePicturesPixels();
    void assignTakesPictureAndTransparency();
    void loadFailuresNameFileAndFault_data();
    void loadFailuresNameFileAndFault();
    void imageListDrawsThroughItsMask();
    void controlCanvasKeepsItsFrameAndClips();
    void controlCanvasShowsWhiteItDoesNotHold();
    void drawingThePixelsThereChangesNothing();
    void imageShowsItsPicture();
    void windowDeactivateAlsoForOtherPrograms();
    void deactivateOnComingBackFromAnotherProgram_data();
    void deactivateOnComingBackFromAnotherProgram();

private:
    // Lives as long as the test object and removes the directory with its files when destroyed.
    QTemporaryDir dir;
};

void VclGraphics::transparentDrawLeavesOutOnlyItsColour_data() {
    QTest::addColumn<int>("transparentColor");
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<bool>("leftOut");
    QTest::newRow("white on white") << clWhite << qRgb(255, 255, 255) << true;
    // One channel a single step away from the transparent colour is enough to keep a pixel: the
    // match is exact, without tolerance.
    QTest::newRow("254 red stays") << clWhite << qRgb(254, 255, 255) << false;
    QTest::newRow("254 green stays") << clWhite << qRgb(255, 254, 255) << false;
    QTest::newRow("254 blue stays") << clWhite << qRgb(255, 255, 254) << false;
    QTest::newRow("black stays") << clWhite << qRgb(0, 0, 0) << false;
    // Here a left out pixel is easy to tell from a drawn one: the white target stays 0xFFFFFF,
    // where a drawn pixel would give 0xFF0000.
    QTest::newRow("red on red") << clRed << qRgb(255, 0, 0) << true;
    QTest::newRow("white stays on red") << clRed << qRgb(255, 255, 255) << false;
}

void VclGraphics::transparentDrawLeavesOutOnlyItsColour() {
    QFETCH(int, transparentColor);
    QFETCH(QRgb, pixel);
    QFETCH(bool, leftOut);
    QImage picture = Filled(3, 3, qRgb(10, 20, 30));
    picture.setPixel(1, 1, pixel);
    TBitmap sprite;
    sprite.SetTransparent(true);
    sprite.SetTransparentColor(transparentColor);
    sprite.LoadFromFile(WriteBmp(dir, "sprite.bmp", picture)); // the mask is made from the file

    TBitmap target;
    target.SetWidth(5);
    target.SetHeight(5);
    // The 3 x 3 sprite covers target pixels 1 to 3, so its middle pixel (1, 1) lands on (2, 2) and
    // its corner on (1, 1), while (0, 0) lies outside and keeps the white of a new bitmap.
    target.Canvas()->Draw(1, 1, &sprite);
    QCOMPARE(PixelOf(target.Image(), 2, 2), leftOut ? 0xFFFFFFu : pixel & 0xFFFFFF);
    QCOMPARE(PixelOf(target.Image(), 1, 1), 0x0A141Eu);
    QCOMPARE(PixelOf(target.Image(), 0, 0), 0xFFFFFFu);
}

void VclGraphics::opaqueDrawCopiesEveryPixel() {
    QImage picture = Filled(4, 4, qRgb(255, 255, 255));
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    TBitmap source;
    source.LoadFromFile(WriteBmp(dir, "opaque.bmp", picture));
    TBitmap target;
    target.LoadFromFile(WriteBmp(dir, "blue.bmp", Filled(6, 6, qRgb(0, 0, 255))));
    // The source covers pixels 2 to 5. Its white corner (3, 3) must replace the blue at (5, 5),
    // because without SetTransparent white is a colour like the others.
    target.Canvas()->Draw(2, 2, &source);
    QCOMPARE(PixelOf(target.Image(), 2, 2), 0x010203u);
    QCOMPARE(PixelOf(target.Image(), 5, 5), 0xFFFFFFu);
    QCOMPARE(PixelOf(target.Image(), 1, 1), 0x0000FFu);
}

void VclGraphics::drawingIsClippedToTheTarget() {
    TBitmap red;
    red.LoadFromFile(WriteBmp(dir, "red4.bmp", Filled(4, 4, qRgb(255, 0, 0))));
    TBitmap target;
    target.SetWidth(6);
    target.SetHeight(6);
    // Of the four red columns and rows, the first draw leaves only 0 and 1 inside the target and
    // the second only 4 and 5. The band 2 to 3 stays white, and the target must not grow to take
    // in the rest.
    target.Canvas()->Draw(-2, -2, &red);
    target.Canvas()->Draw(4, 4, &red);
    QCOMPARE(target.Width(), 6);
    QCOMPARE(PixelOf(target.Image(), 0, 0), 0xFF0000u);
    QCOMPARE(PixelOf(target.Image(), 1, 1), 0xFF0000u);
    QCOMPARE(PixelOf(target.Image(), 2, 2), 0xFFFFFFu);
    QCOMPARE(PixelOf(target.Image(), 3, 3), 0xFFFFFFu);
    QCOMPARE(PixelOf(target.Image(), 5, 5), 0xFF0000u);
}

void VclGraphics::sizeGrowsInWhiteAndKeepsPixels() {
    TBitmap dot;
    dot.LoadFromFile(WriteBmp(dir, "dot.bmp", Filled(1, 1, qRgb(255, 0, 0))));
    TBitmap bitmap;
    QVERIFY(bitmap.Empty());
    // Width and height are set one after the other, so a bitmap passes through a state with one
    // side 0. The height has to be remembered until the width arrives.
    bitmap.SetHeight(1000);
    QVERIFY(bitmap.Empty()); // 0 x 1000 holds no pixel yet
    QCOMPARE(bitmap.Height(), 1000);
    bitmap.SetWidth(1000);
    QCOMPARE(bitmap.Image(), Filled(1000, 1000, qRgb(255, 255, 255)));

    bitmap.Canvas()->Draw(999, 999, &dot);
    // A QImage's cacheKey changes when its pixels are changed or replaced, so an equal key shows
    // more than equal colours: the very same pixel data is still there.
    const qint64 pixels = bitmap.Image().cacheKey();
    bitmap.SetHeight(1000);
    bitmap.SetWidth(1000);
    QCOMPARE(bitmap.Image().cacheKey(), pixels); // the same size: no new pixels at all
    QCOMPARE(PixelOf(bitmap.Image(), 999, 999), 0xFF0000u);

    // Shrinking and growing again must keep what lies inside both sizes, such as (10, 10), and
    // give white in the new columns 500 to 599, where (550, 10) lies.
    bitmap.SetWidth(500);
    bitmap.Canvas()->Draw(10, 10, &dot);
    bitmap.SetWidth(600);
    QCOMPARE(bitmap.Width(), 600);
    QCOMPARE(PixelOf(bitmap.Image(), 10, 10), 0xFF0000u);
    QCOMPARE(PixelOf(bitmap.Image(), 550, 10), 0xFFFFFFu);
}

void VclGraphics::largeBitmapHoldsOnlyWhatIsDrawnOrRead() {
    TBitmap map;
    map.LoadFromFile(WriteBmp(dir, "map200.bmp", Filled(200, 200, qRgb(0, 128, 0))));
    TBitmap buffer;
    buffer.SetHeight(1000);
    buffer.SetWidth(1000);
    // Held is the size of the part kept in memory, apart from Width and Height. Setting a size of
    // 1000 x 1000 must not yet hold any pixels.
    QCOMPARE(buffer.Held(), QSize(0, 0));
    buffer.Canvas()->Draw(0, 0, &map);
    QCOMPARE(buffer.Held(), QSize(200, 200));
    TBitmap view;
    view.SetWidth(400);
    view.SetHeight(400);
    // Reading counts as well as drawing: the 400 x 400 view needs that much of the buffer, so the
    // held part grows from 200 x 200, white beyond the map, while the buffer's own size stays 1000
    // x 1000.
    view.Canvas()->Draw(0, 0, &buffer);
    QCOMPARE(buffer.Held(), QSize(400, 400)); // what the view read
    QCOMPARE(buffer.Width(), 1000);
    QCOMPARE(buffer.Height(), 1000);
    QCOMPARE(PixelOf(view.Image(), 199, 199), 0x008000u);
    QCOMPARE(PixelOf(view.Image(), 200, 199), 0xFFFFFFu);
    QCOMPARE(PixelOf(view.Image(), 399, 399), 0xFFFFFFu);
}

void VclGraphics::copiesOfAnyAreaGiveTheWholePicturesPixels_data() {
    QTest::addColumn<QPoint>("drawAt");
    QTest::addColumn<QSize>("targetSize");
    QTest::addColumn<bool>("transparent");
    for (const bool transparent : {false, true}) {
        const char* kind = transparent ? ", transparent" : ", opaque";
        // A negative drawAt moves the picture left and up, so that target pixel (0, 0) shows
        // picture pixel -drawAt. The rows choose areas with and without drawings, and areas
        // reaching past the picture.
        QTest::addRow("top-left%s", kind) << QPoint(0, 0) << QSize(400, 400) << transparent;
        QTest::addRow("far corner%s", kind) << QPoint(-890, -940) << QSize(120, 70) << transparent;
        // Shows the picture from (990, 985) on: only 10 columns and 15 rows of it are left, and
        // the rest of the 30 x 30 target must stay red.
        QTest::addRow("past the edge%s", kind)
            << QPoint(-990, -985) << QSize(30, 30) << transparent;
        QTest::addRow("into the target%s", kind)
            << QPoint(50, 60) << QSize(100, 100) << transparent;
        // Picture columns 480 to 539 and rows 500 to 539 hold no drawing. The opaque copy has to
        // turn the target white there, the transparent one has to leave it red.
        QTest::addRow("middle%s", kind) << QPoint(-480, -500) << QSize(60, 40) << transparent;
    }
}

// Whatever part of a large bitmap is held in memory, drawing it shows the pixels a whole white
// picture with the same drawings would show.
void VclGraphics::copiesOfAnyAreaGiveTheWholePicturesPixels() {
    QFETCH(QPoint, drawAt);
    QFETCH(QSize, targetSize);
    QFETCH(bool, transparent);
    QImage pattern = Filled(30, 20, qRgb(0, 0, 200));
    // A white pixel inside the drawing: in the transparent case it must be left out just like the
    // white around the drawing.
    pattern.setPixel(3, 4, qRgb(255, 255, 255));
    pattern.setPixel(29, 19, qRgb(10, 250, 10));
    TBitmap drawing;
    drawing.LoadFromFile(WriteBmp(dir, "pattern.bmp", pattern));
    // The last drawing, 30 x 20 at (985, 990), runs over the edge, and only 15 columns and 10 rows
    // of it fit. QPainter clips the reference picture in the same way.
    const QList<QPoint> drawnAt = {{5, 7}, {900, 950}, {985, 990}};
    QImage whole = Filled(1000, 1000, qRgb(255, 255, 255));
    TBitmap large;
    large.SetTransparent(transparent);
    large.SetHeight(1000);
    large.SetWidth(1000);
    for (const QPoint at : drawnAt) {
        large.Canvas()->Draw(at.x(), at.y(), &drawing);
        // The temporary painter ends with this statement, so the reference picture is complete
        // before it is read.
        QPainter(&whole).drawImage(at, pattern);
    }

    TBitmap target;
    target.LoadFromFile(WriteBmp(dir, "target.bmp",
                                 Filled(targetSize.width(), targetSize.height(), qRgb(255, 0, 0))));
    target.Canvas()->Draw(drawAt.x(), drawAt.y(), &large);

    QImage expected = Filled(targetSize.width(), targetSize.height(), qRgb(255, 0, 0));
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Goes back from a target pixel to the picture pixel that covers it. With drawAt (50,
            // 60), target (55, 67) comes from (5, 7), the corner of the first drawing, and target
            // (49, 60) from (-1, 0), which is outside and stays red.
            const QPoint from = QPoint(x, y) - drawAt;
            if (!whole.rect().contains(from)) continue;
            const QRgb pixel = whole.pixel(from);
            // White counts as the transparent colour although the test never sets one, so this
            // also relies on white being the default.
            if (!transparent || pixel != qRgb(255, 255, 255)) expected.setPixel(x, y, pixel);
        }
    QCOMPARE(target.Image(), expected);
    // Asked for only after the draw, so that the draw meets the large bitmap before its whole
    // picture has been read.
    QCOMPARE(large.Image(), whole);
}

void VclGraphics::assignTakesPictureAndTransparency() {
    QImage picture = Filled(2, 1, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    TBitmap source;
    source.SetTransparent(true);
    source.SetTransparentColor(clRed);
    source.LoadFromFile(WriteBmp(dir, "redgreen.bmp", picture));

    TBitmap copy;
    copy.Assign(&source);
    QVERIFY(copy.Transparent());
    QCOMPARE(copy.TransparentColor(), clRed);
    QCOMPARE(copy.Image(), source.Image());
    TBitmap target;
    target.SetWidth(2);
    target.SetHeight(1);
    // Shows that the copied transparency is used in drawing and not merely reported: red is left
    // out and the target stays white, green is drawn.
    target.Canvas()->Draw(0, 0, &copy);
    QCOMPARE(PixelOf(target.Image(), 0, 0), 0xFFFFFFu);
    QCOMPARE(PixelOf(target.Image(), 1, 0), 0x00FF00u);

    TBitmap blue;
    blue.LoadFromFile(WriteBmp(dir, "blue1.bmp", Filled(1, 1, qRgb(0, 0, 255))));
    source.Canvas()->Draw(0, 0, &blue);
    QCOMPARE(PixelOf(copy.Image(), 0, 0), 0xFF0000u); // the copy does not follow its source

    // Assigning an empty bitmap must clear the earlier picture and transparency, not just skip the
    // copy.
    const TBitmap plain;
    copy.Assign(&plain);
    QVERIFY(!copy.Transparent());
    QVERIFY(copy.Empty());
}

void VclGraphics::loadFailuresNameFileAndFault_data() {
    QFile whole(WriteBmp(dir, "whole.bmp", Filled(30, 30, qRgb(9, 9, 9))));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bmp = whole.readAll();
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    QTest::newRow("whole") << true << bmp << QString();
    QTest::newRow("missing") << false << QByteArray() << "нет файла";
    QTest::newRow("empty") << true << QByteArray() << "пуст";
    QTest::newRow("text") << true << QByteArray("not a picture") << "не рисунок BMP";
    // A whole BMP follows the eight bytes, so the refusal has to come from how the file begins and
    // not from missing data.
    QTest::newRow("png") << true << QByteArray("\x89PNG\r\n\x1a\n", 8) + bmp << "не рисунок BMP";
    // One byte short is already cut. The check has to compare the full length, since the headers
    // and all earlier rows are intact.
    QTest::newRow("last row cut") << true << bmp.left(bmp.size() - 1) << "обрезан";
    QTest::newRow("half") << true << bmp.left(bmp.size() / 2) << "обрезан";
    // A BMP has a 14 byte file header and a 40 byte info header, so 54 bytes leave no pixels and
    // the 20 bytes of the next row end inside the second header.
    QTest::newRow("headers only") << true << bmp.left(54) << "обрезан";
    QTest::newRow("cut in the header") << true << bmp.left(20) << "обрезан";
}

void VclGraphics::loadFailuresNameFileAndFault() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    // Each row has a file name of its own, so that the row for a missing file does not find one
    // written by another row.
    const QString path = dir.filePath(QString("case_%1.bmp").arg(QTest::currentDataTag()));
    if (exists) {
        // The file is closed, and its content flushed, when this block ends, before LoadFromFile
        // opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TBitmap bitmap;
    QString message;
    try {
        bitmap.LoadFromFile(path);
    } catch (const EInvalidGraphic& e) {
        message = QString::fromUtf8(e.what());
    }
    if (fault.isEmpty()) {
        QCOMPARE(message, QString());
        QCOMPARE(bitmap.Width(), 30);
        QCOMPARE(PixelOf(bitmap.Image(), 29, 29), 0x090909u);
        return;
    }
    // The path is looked for with the platform's separators, as the message is meant to show it to
    // the user.
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY2(message.contains(fault), qPrintable(message));
}

void VclGraphics::imageListDrawsThroughItsMask() {
    // Black in the mask means drawn, white means left out. Image 0 gets a green bar in columns 2
    // and 3, image 1 a single blue pixel.
    QImage strip = Filled(8, 4, qRgb(0, 0, 0)); // black under the mask, as image lists keep it
    QImage mask = Filled(8, 4, qRgb(255, 255, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) {
            strip.setPixel(x, y, qRgb(0, 200, 0));
            mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    strip.setPixel(5, 1, qRgb(0, 0, 200));
    mask.setPixel(5, 1, qRgb(0, 0, 0));
    const TImageList list(nullptr, {.Width = 4,
                                    .Height = 4,
                                    .Bitmap = WriteBmp(dir, "strip.bmp", strip),
                                    .Mask = WriteBmp(dir, "mask.bmp", mask)});
    // The count comes from the strip: 8 pixels wide at 4 an image.
    QCOMPARE(list.Count(), 2);

    TBitmap empty;
    list.GetBitmap(1, &empty);
    QImage expected = Filled(4, 4, qRgb(255, 255, 255));
    // Strip column 5 is column 1 of the second image, 5 - 4. The strip's black must not show
    // anywhere, as the mask leaves it out.
    expected.setPixel(1, 1, qRgb(0, 0, 200));
    QCOMPARE(empty.Image(), expected);

    TBitmap red;
    red.LoadFromFile(WriteBmp(dir, "red6.bmp", Filled(6, 6, qRgb(255, 0, 0))));
    // The 6 x 6 bitmap is cut to the image size but not cleared first, so its red shows where the
    // mask leaves pixels out.
    list.GetBitmap(0, &red);
    QCOMPARE(red.Width(), 4);
    QCOMPARE(red.Height(), 4);
    QCOMPARE(PixelOf(red.Image(), 1, 3), 0xFF0000u); // left out: the bitmap's own pixel stays
    QCOMPARE(PixelOf(red.Image(), 2, 3), 0x00C800u);
}

void VclGraphics::controlCanvasKeepsItsFrameAndClips() {
    TTestForm form{small};
    int clicks = 0;
    auto* image = new TImage(
        &form,
        {.Left = 10, .Top = 10, .Width = 40, .Height = 30, .OnClick = [&](TObject*) { ++clicks; }});
    // Declared after the form, so it is destroyed before the form.
    TControlCanvas canvas(image);
    TBitmap red;
    red.LoadFromFile(WriteBmp(dir, "red60.bmp", Filled(60, 60, qRgb(255, 0, 0))));
    QImage holed = Filled(3, 3, qRgb(0, 0, 255));
    holed.setPixel(1, 1, qRgb(255, 255, 255));
    TBitmap blue;
    blue.SetTransparent(true);
    blue.LoadFromFile(WriteBmp(dir, "holed.bmp", holed));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    const QRgb background = PixelOf(Grabbed(form.Widget()), 20, 20);

    // The control covers form pixels 10 to 49 across and 10 to 39 down. Red runs over it on all
    // sides, and blue at (20, 20) in the control appears at (30, 30) in the form.
    canvas.Draw(-5, -5, &red);
    canvas.Draw(20, 20, &blue);
    for (int pass = 0; pass < 3; ++pass) { // drawn, then repainted, then hidden and shown again
        const QImage shown = Grabbed(form.Widget());
        // First the control's opposite corners, then the blue sprite. The points after them lie
        // one pixel outside the control and are compared with (5, 5), so the test needs no fixed
        // background colour.
        QCOMPARE(PixelOf(shown, 10, 10), 0xFF0000u);
        QCOMPARE(PixelOf(shown, 49, 39), 0xFF0000u);
        QCOMPARE(PixelOf(shown, 30, 30), 0x0000FFu);
        QCOMPARE(PixelOf(shown, 31, 31), 0xFF0000u); // the white hole shows the frame below it
        QCOMPARE(PixelOf(shown, 9, 9), PixelOf(shown, 5, 5)); // clipped to the control
        QCOMPARE(PixelOf(shown, 50, 20), PixelOf(shown, 5, 5));
        QCOMPARE(PixelOf(shown, 20, 40), PixelOf(shown, 5, 5));
        QVERIFY(PixelOf(shown, 5, 5) != 0xFF0000u);
        if (pass == 0) form.Widget()->repaint();
        if (pass == 1) {
            form.Widget()->hide();
            form.Show();
            QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
        }
    }
    QVERIFY(background != 0xFF0000u);
    // The point counts from the control's corner, so it is (15, 15) in the form, where the red
    // frame lies.
    QTest::mouseClick(image->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks, 1); // the frame does not catch the clicks meant for the control
}

void VclGraphics::controlCanvasShowsWhiteItDoesNotHold() {
    TTestForm form{small};
    auto* image = new TImage(&form, {.Width = 40, .Height = 30});
    TControlCanvas canvas(image);
    TBitmap green;
    green.LoadFromFile(WriteBmp(dir, "green10.bmp", Filled(10, 10, qRgb(0, 128, 0))));
    TBitmap buffer;
    buffer.SetHeight(1000);
    buffer.SetWidth(1000);
    buffer.Canvas()->Draw(0, 0, &green);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    canvas.Draw(0, 0, &buffer);
    const QImage shown = Grabbed(form.Widget());
    QCOMPARE(PixelOf(shown, 9, 9), 0x008000u);
    QCOMPARE(PixelOf(shown, 10, 9), 0xFFFFFFu);
    QCOMPARE(PixelOf(shown, 39, 29), 0xFFFFFFu);
    // Showing the buffer on a control must not enlarge its held part, unlike drawing it into
    // another bitmap. The white beyond the 10 x 10 green is shown without being stored.
    QCOMPARE(buffer.Held(), QSize(10, 10));
}

// What a frame already shows is known by the bitmap's revision, which a copy keeps.
void VclGraphics::drawingThePixelsThereChangesNothing() {
    TBitmap green, red;
    green.LoadFromFile(WriteBmp(dir, "green20.bmp", Filled(20, 20, qRgb(0, 128, 0))));
    red.LoadFromFile(WriteBmp(dir, "red2.bmp", Filled(2, 2, qRgb(255, 0, 0))));
    TBitmap buffer;
    buffer.SetWidth(50);
    buffer.SetHeight(50);
    buffer.Canvas()->Draw(0, 0, &green);
    const qint64 drawn = buffer.Revision();
    // Drawing green over the same green changes no pixel, so the revision must stay and a frame
    // showing it need not be updated.
    buffer.Canvas()->Draw(0, 0, &green);
    QCOMPARE(buffer.Revision(), drawn);
    TBitmap copy;
    copy.Assign(&buffer);
    QCOMPARE(copy.Revision(), drawn);
    buffer.Canvas()->Draw(5, 5, &red);
    QVERIFY(buffer.Revision() != drawn);
    QCOMPARE(PixelOf(buffer.Image(), 6, 6), 0xFF0000u);
    // The same green as before must not be skipped now, because red has covered pixels 5 and 6 in
    // between. The copy was taken before the red and shows green throughout.
    buffer.Canvas()->Draw(0, 0, &green);
    QCOMPARE(PixelOf(buffer.Image(), 6, 6), 0x008000u);
    QCOMPARE(PixelOf(copy.Image(), 6, 6), 0x008000u);
}

void VclGraphics::imageShowsItsPicture() {
    QImage picture = Filled(3, 3, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(1, 2, 3));
    TTestForm form{small};
    auto* image = new TImage(
        &form, {.Width = 10, .Height = 10, .Picture = WriteBmp(dir, "picture.bmp", picture)});
    QCOMPARE(image->Picture()->Width(), 3);
    const QImage shown = Grabbed(image->Widget());
    // Stretched over the 10 x 10 control, the picture's middle pixel would lie around (5, 5) and
    // not here.
    QCOMPARE(PixelOf(shown, 1, 1), 0x010203u);
    QCOMPARE(PixelOf(shown, 2, 2), 0x0000FFu);
    QVERIFY(PixelOf(shown, 5, 5) != 0x0000FFu); // unscaled
}

void VclGraphics::windowDeactivateAlsoForOtherPrograms() {
    TTestForm first{small}, second{small};
    int deactivations = 0, windowDeactivations = 0;
    // Both handlers are on the first form only, so later switches away from the second one are not
    // counted.
    first.OnDeactivate = [&](TObject*) { ++deactivations; };
    first.OnWindowDeactivate = [&](TObject*) { ++windowDeactivations; };
    first.Show();
    QVERIFY(QTest::qWaitForWindowActive(first.Widget()));
    second.Show();
    QVERIFY(QTest::qWaitForWindowActive(second.Widget()));
    QCOMPARE(deactivations, 1);
    QCOMPARE(windowDeactivations, 1);

    first.Show();
    QVERIFY(QTest::qWaitForWindowActive(first.Widget()));
    QApplication::setActiveWindow(nullptr); // as when another program takes the keyboard
    // Losing the keyboard to another program raises OnWindowDeactivate alone. OnDeactivate is kept
    // for switches between the program's own windows, as the first switch above raised both.
    QCOMPARE(deactivations, 1);
    QCOMPARE(windowDeactivations, 2);
}

// Another program in between: the program's next activation of another of its windows
// deactivates the window that was active, coming back to that window itself does not.
void VclGraphics::deactivateOnComingBackFromAnotherProgram_data() {
    QTest::addColumn<bool>("toTheSame");
    QTest::addColumn<int>("deactivations");
    QTest::newRow("to another of its windows") << false << 1;
    QTest::newRow("to the same window") << true << 0;
}

void VclGraphics::deactivateOnComingBackFromAnotherProgram() {
    QFETCH(bool, toTheSame);
    QFETCH(int, deactivations);
    TTestForm first{small}, second{small};
    second.Show();
    QVERIFY(QTest::qWaitForWindowActive(second.Widget()));
    first.Show();
    QVERIFY(QTest::qWaitForWindowActive(first.Widget()));
    int seen = 0;
    // Set only once the first form is active, so that the switches of the preparation are not
    // counted.
    first.OnDeactivate = [&](TObject*) { ++seen; };
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(seen, 0);
    TTestForm& back = toTheSame ? first : second;
    back.SetFocus();
    QVERIFY(QTest::qWaitForWindowActive(back.Widget()));
    QCOMPARE(seen, deactivations);
    // Both rows end at 1. In the first row the second form is active already and nothing more may
    // be counted; in the other this is an ordinary switch away from the first form.
    second.SetFocus(); // only once
    QVERIFY(QTest::qWaitForWindowActive(second.Widget()));
    QCOMPARE(seen, 1);
}

VCL_TEST_MAIN(VclGraphics)
#include "tst_vcl_graphics.moc"
