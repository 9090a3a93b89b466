// The pictures the game carries and ships: the map, the image list and the sixteen sprites.
#include "GrimTest.h"
#include "MapFrames.h"

#include "game/Igra.h"
#include "game/Imgs.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QtEndian>

namespace {

// The alpha byte is included because QImage::pixel returns it, set to FF for an opaque pixel.
constexpr QRgb kWhite = 0xFFFFFFFF;

// The defaults match no expected header. Compression starts at -1 because 0 is the valid value for
// an uncompressed file, and an unreadable file must not pass for one.
struct BmpHeader {
    int width = 0, height = 0, bitsPerPixel = 0, compression = -1;
};

// Reads the raw header, since a decoded QImage no longer tells how the file was stored. The 54
// bytes are the 14-byte file header and the 40-byte info header; a missing, short or foreign file
// gives the defaults.
BmpHeader HeaderOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bmp = file.read(54);
    if (bmp.size() < 54 || !bmp.startsWith("BM")) return {};
    const char* d = bmp.constData();
    // BMP numbers are little-endian whatever the machine. Width and height are signed, and a
    // negative height would mean rows stored from the top down.
    return {qFromLittleEndian<qint32>(d + 18), qFromLittleEndian<qint32>(d + 22),
            qFromLittleEndian<quint16>(d + 28), int(qFromLittleEndian<quint32>(d + 30))};
}

// The image is returned by value, and QImage shares its pixel data by reference count, so it
// outlives the local bitmap.
QImage ImageListFigure(int index) {
    TBitmap figure;
    Img->ImageList1->GetBitmap(index, &figure);
    return figure.Image();
}

// Sprites are indexed by the heading itself, from 1 to 16, while the list of file names starts at
// 0 and needs heading - 1.
QImage SpriteOf(int heading) { return hero.sprites[heading]->Image(); }

QSet<QRgb> ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours << image.pixel(x, y);
    return colours;
}

// The alpha byte is forced to FF, so a colour may be passed with or without it.
int CountOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == (colour | 0xFF000000);
    return count;
}

// The smallest rectangle around every pixel that is not white.
QRect FigureBounds(const QImage& image) {
    // A null rectangle joined with another gives that other one, so the first figure pixel starts
    // the bounds. A wholly white image leaves them null, and no rectangle contains a null one, so
    // a blank picture fails the checks on its margins.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Answers for one kind at a time and does not sort pixels into classes, as ranges may overlap:
// (60, 150, 60) passes both as grass and as crown. An unknown kind matches nothing, so a misspelt
// row fails.
bool IsKind(QRgb pixel, const QString& kind) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (kind == "red") return r > 180 && g < 60 && b < 60;
    if (kind == "stone") return r == g && g == b && r >= 80 && r <= 190;
    // Begins above the stone range, so 190 is stone, 195 light grey, and the values between are
    // neither. Pure white is left out.
    if (kind == "light grey") return r == g && g == b && r >= 195 && r < 255;
    if (kind == "sky") return b > 230 && g > 190 && r < 200;
    if (kind == "brown") return r > g && g > b && r >= 90 && r <= 170 && b < 70;
    if (kind == "sand") return r > 220 && g > 190 && b >= 100 && b <= 170;
    if (kind == "dark blue") return b > 110 && r < 70 && g < 100;
    if (kind == "grass") return g > r + 40 && g > b + 40 && g >= 140;
    if (kind == "crown") return r < 80 && g >= 80 && g < 170 && b < 80 && g > r + 40;
    return false;
}

// Fast transformation repeats whole pixels without blending, so the enlarged picture shows the
// exact colours and edges.
QImage Scaled(const QImage& image, int factor) {
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// SaveScreenshot takes a widget, so the image is put on a label of exactly its own size.
QString SaveImage(const QImage& image, const QString& name) {
    QLabel label;
    label.setPixmap(QPixmap::fromImage(image));
    label.resize(image.size());
    return SaveScreenshot(&label, name);
}

} // namespace

class MapPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { BuildForms(); }
    void mapIs24BitUncompressed200Square();
    void mapShowsItsLandmarks_data();
    void mapShowsItsLandmarks();
    void redLettersOnlyOnTheGate();
    void imageListHoldsQuarterTurns_data();
    void imageListHoldsQuarterTurns();
    void initialFigureIsTheSpriteOfHeadingOne();
    void spriteFilesAre24Bit30Square_data();
    void spriteFilesAre24Bit30Square();
    void spritesAreOneFigureTurning_data();
    void spritesAreOneFigureTurning();
    void contactSheets();
};

void MapPictures::mapIs24BitUncompressed200Square() {
    // The path leads into the resources built into the program, so this is the stored file; the
    // picture loaded into the form is checked separately at the end.
    const BmpHeader header = HeaderOf(":/pictures/map.bmp");
    QCOMPARE(header.width, 200);
    QCOMPARE(header.height, 200);
    QCOMPARE(header.bitsPerPixel, 24);
    QCOMPARE(header.compression, 0);
    QCOMPARE(Img->Image1->Picture()->Image().size(), QSize(200, 200));
}

// Each row tests a single pixel, so the points need to lie well inside their landmark. Those at x
// of 0 and 199 are on the outermost columns and show that pond and road run to the edge.
void MapPictures::mapShowsItsLandmarks_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("kind");
    QTest::newRow("left tower") << 6 << 30 << "stone";
    QTest::newRow("right tower") << 98 << 30 << "stone";
    QTest::newRow("gate wall") << 30 << 20 << "stone";
    QTest::newRow("left door") << 33 << 55 << "light grey";
    QTest::newRow("right door") << 70 << 55 << "light grey";
    QTest::newRow("door frame") << 21 << 55 << "brown";
    QTest::newRow("sky left of the arch") << 21 << 29 << "sky";
    QTest::newRow("sky right of the arch") << 81 << 29 << "sky";
    QTest::newRow("pond") << 8 << 76 << "dark blue";
    QTest::newRow("pond at the edge") << 0 << 68 << "dark blue";
    QTest::newRow("sand") << 40 << 100 << "sand";
    QTest::newRow("sand below") << 20 << 146 << "sand";
    QTest::newRow("road at the gate") << 58 << 66 << "brown";
    QTest::newRow("road midway") << 128 << 122 << "brown";
    QTest::newRow("road at the edge") << 199 << 176 << "brown";
    QTest::newRow("crown") << 135 << 169 << "crown";
    QTest::newRow("trunk") << 135 << 186 << "brown";
    QTest::newRow("grass top right") << 180 << 30 << "grass";
    QTest::newRow("grass middle") << 150 << 80 << "grass";
    QTest::newRow("grass below the sand") << 30 << 185 << "grass";
    QTest::newRow("grass beside the tree") << 110 << 190 << "grass";
}

void MapPictures::mapShowsItsLandmarks() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, kind);
    const QRgb pixel = Img->Image1->Picture()->Image().pixel(x, y);
    // On failure the message gives the colour found, which tells a slightly wrong shade from a
    // misplaced landmark.
    QVERIFY2(IsKind(pixel, kind), qPrintable(QColor(pixel).name()));
}

void MapPictures::redLettersOnlyOnTheGate() {
    const QImage& map = Img->Image1->Picture()->Image();
    // Both grow from null rectangles. If no red is found, the left edge stays at 0 and the range
    // checks below fail.
    QRect word, number;
    int outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            // Each red pixel goes to one of three places: (50, 10) to the word in the top 14 rows,
            // (50, 40) to the number in the area of columns 20 to 82 and rows 28 to 59, and (50,
            // 20), between the two, to the strays.
            if (!IsKind(map.pixel(x, y), "red")) continue;
            const QRect pixel(x, y, 1, 1);
            if (y <= 13)
                word |= pixel;
            else if (QRect(20, 28, 63, 32).contains(pixel))
                number |= pixel;
            else
                ++outside;
        }
    QCOMPARE(outside, 0);
    // The word must span the gate almost from side to side, with five columns of play at either
    // end.
    QVERIFY2(word.left() >= 21 && word.left() <= 25 && word.right() >= 78 && word.right() <= 82,
             qPrintable(QString("%1..%2").arg(word.left()).arg(word.right())));
    QVERIFY(word.height() >= 10);
    // The number must keep clear of the first and last columns of its area, which shows that it is
    // not cut off there.
    QVERIFY(number.width() >= 20 && number.left() > 20 && number.right() < 82);
}

void MapPictures::imageListHoldsQuarterTurns_data() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < 4; ++index)
        QTest::addRow("image %d", index) << index;
}

void MapPictures::imageListHoldsQuarterTurns() {
    QFETCH(int, index);
    QCOMPARE(Img->ImageList1->Count(), 4);
    const QImage figure = ImageListFigure(index);
    QCOMPARE(figure.size(), QSize(30, 30));
    // In a 30-pixel square this leaves at least one white row or column on every side.
    QVERIFY(QRect(1, 1, 28, 28).contains(FigureBounds(figure)));
    const double facing = FacingOf(figure, figure.rect());
    // Images 0 to 3 must face 0, 90, 180 and 270 degrees, each within 8.
    QVERIFY2(AngleBetween(facing, 90.0 * index) < 8, qPrintable(QString::number(facing)));
}

void MapPictures::initialFigureIsTheSpriteOfHeadingOne() {
    // Compared pixel for pixel, so the image list and the sprite file must carry the very same
    // drawing.
    QCOMPARE(ImageListFigure(0), SpriteOf(1));
}

void MapPictures::spriteFilesAre24Bit30Square_data() {
    QTest::addColumn<int>("heading");
    for (int heading = 1; heading <= 16; ++heading)
        QTest::addRow("pl%d", heading) << heading;
}

void MapPictures::spriteFilesAre24Bit30Square() {
    QFETCH(int, heading);
    // The names count from 1 and the array from 0, so heading 1 is entry 0 and must be pl1.bmp.
    QCOMPARE(hero.spriteFiles[heading - 1], QString("data/player/pl%1.bmp").arg(heading));
    const BmpHeader header = HeaderOf(hero.spriteFiles[heading - 1]);
    QCOMPARE(header.width, 30);
    QCOMPARE(header.height, 30);
    QCOMPARE(header.bitsPerPixel, 24);
    QCOMPARE(header.compression, 0);
    // White background all round: the figure lies within rows and columns 1 to 28.
    QVERIFY(QRect(1, 1, 28, 28).contains(FigureBounds(SpriteOf(heading))));
}

void MapPictures::spritesAreOneFigureTurning_data() { spriteFilesAre24Bit30Square_data(); }

void MapPictures::spritesAreOneFigureTurning() {
    QFETCH(int, heading);
    const QImage sprite = SpriteOf(heading);
    const double facing = FacingOf(sprite, sprite.rect());
    // Sixteen headings share the circle in steps of 22.5 degrees: heading 5 faces 90 and heading
    // 16 faces 337.5. The tolerance of 8 is under half a step, so a sprite cannot pass for its
    // neighbour.
    QVERIFY2(AngleBetween(facing, (heading - 1) * 22.5) < 8, qPrintable(QString::number(facing)));
    // Only the figure's own colours and white: no blend, so no near-white fringe either.
    QSet<QRgb> palette = ColoursOf(ImageListFigure(0));
    QVERIFY(palette.contains(kWhite));
    const QSet<QRgb> colours = ColoursOf(sprite);
    // A subset test: a sprite may lack one of the figure's colours here, but a single foreign
    // shade fails it.
    QVERIFY2(palette.contains(colours), qPrintable(QString::number(colours.size())));
    for (QRgb colour : palette) {
        const int first = CountOf(SpriteOf(1), colour), here = CountOf(sprite, colour);
        // Turning by whole pixels shifts the counts a little. A third of the count in heading 1 is
        // allowed, but never less than 6: 90 pixels may become 60 to 120, and 9 may become 3 to
        // 15. The floor keeps small details from failing over a few pixels.
        QVERIFY2(std::abs(here - first) <= std::max(6, first / 3),
                 qPrintable(
                     QString("%1: %2 against %3").arg(QColor(colour).name()).arg(here).arg(first)));
    }
}

void MapPictures::contactSheets() {
    // A cell holds a 30-pixel figure and 2 pixels of margin on either side, all enlarged four
    // times: 136 screen pixels.
    constexpr int kZoom = 4, kCell = 34 * kZoom;
    QImage sheet(8 * kCell, 3 * kCell, QImage::Format_RGB32);
    // A grey ground makes the white square of each sprite visible.
    sheet.fill(QColor(150, 150, 150));
    QPainter painter(&sheet);
    for (int heading = 1; heading <= 16; ++heading)
        painter.drawImage(((heading - 1) % 8) * kCell + 2 * kZoom,
                          ((heading - 1) / 8) * kCell + 2 * kZoom,
                          Scaled(SpriteOf(heading), kZoom));
    // The first two rows hold headings 1 to 8 and 9 to 16, so the image list goes into the third.
    for (int index = 0; index < 4; ++index)
        painter.drawImage(index * kCell + 2 * kZoom, 2 * kCell + 2 * kZoom,
                          Scaled(ImageListFigure(index), kZoom));
    // The painter must let go of the image before it is copied and saved.
    painter.end();
    // Only the saving is checked; whether the figures look right is left to whoever views the
    // sheet.
    QVERIFY(QFile::exists(SaveImage(sheet, "sprites_contact_sheet")));
    QVERIFY(QFile::exists(SaveImage(Scaled(Img->Image1->Picture()->Image(), 3), "map_picture")));
}

GRIM_TEST_MAIN(MapPictures)
#include "tst_map_pictures.moc"
