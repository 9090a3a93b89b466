// Draws the game's pictures: the map, the image list of the hero's first figure, the sixteen
// heading sprites and the program's icon. Nothing is antialiased, so every pixel has one of the
// colours named here and no near-white fringe ever shows around a sprite.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const QString kRoot = GRIM_SOURCE_DIR;

// Map colours
const QColor kGrass(70, 150, 50), kTuft(135, 205, 85);
const QColor kStone(150, 150, 150), kMortar(110, 110, 110), kStoneEdge(80, 80, 80),
    kPlaque(175, 175, 175);
const QColor kSlit(40, 40, 40), kLetters(215, 0, 0), kSky(170, 215, 255);
const QColor kDoorFrame(120, 70, 30), kDoor(205, 205, 205), kKnob(60, 45, 30);
const QColor kSand(235, 215, 150), kSandWave(200, 175, 105);
const QColor kPond(20, 40, 130), kRipple(60, 90, 175);
const QColor kRoad(140, 95, 50), kRut(110, 72, 38);
const QColor kCrown(30, 120, 30), kCrownEdge(15, 80, 15), kLeaves(70, 160, 55), kTrunk(105, 62, 25);

// Figure colours
const QColor kSilver(192, 192, 192), kOutline(128, 128, 128), kDiamond(40, 40, 80);
const QColor kFringe(255, 0, 255), kStaff(0, 0, 255), kShield(128, 128, 0), kShieldEdge(90, 90, 0);
const QColor kHighlight(255, 255, 160);

// Letters six rows high, '#' for a pixel.
using Glyph = std::vector<const char*>;
const Glyph kGe = {"#####", "#....", "#....", "#....", "#....", "#...."};
const Glyph kO = {".###.", "#...#", "#...#", "#...#", "#...#", ".###."};
const Glyph kEr = {"####.", "#...#", "#...#", "####.", "#....", "#...."};
const Glyph kDe = {".###.", ".#.#.", ".#.#.", ".#.#.", "#####", "#...#"};
const Glyph kNumero = {"#...#.###", "##..#.#.#", "#.#.#.###",
                       "#..##....", "#...#.###", "#...#...."};
const Glyph kOne = {".#.", "##.", ".#.", ".#.", ".#.", "###"};

int TextWidth(const std::vector<Glyph>& text, int scale, int gap) {
    int width = -gap;
    for (const Glyph& glyph : text)
        width += int(std::strlen(glyph[0])) * scale + gap;
    return width;
}

void DrawText(QPainter& p, int left, int top, int scale, int gap, const std::vector<Glyph>& text,
              const QColor& colour) {
    for (const Glyph& glyph : text) {
        const int columns = int(std::strlen(glyph[0]));
        for (int row = 0; row < int(glyph.size()); ++row)
            for (int column = 0; column < columns; ++column)
                if (glyph[row][column] == '#')
                    p.fillRect(left + column * scale, top + row * scale, scale, scale, colour);
        left += columns * scale + gap;
    }
}

// A fixed sequence, so that every run draws the same tufts.
struct Lcg {
    quint32 state = 12345;
    int Next(int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % quint32(n));
    }
};

void DrawGrass(QImage& map) {
    map.fill(kGrass);
    Lcg lcg;
    for (int i = 0; i < 420; ++i) {
        const int x = lcg.Next(198), y = lcg.Next(199);
        map.setPixelColor(x, y, kTuft);
        map.setPixelColor(x + 2, y, kTuft);
        map.setPixelColor(x + 1, y + 1, kTuft);
    }
}

void DrawSandAndPond(QPainter& p, QImage& map) {
    p.fillRect(0, 60, 56, 90, kSand);
    for (int row = 66; row < 150; row += 8)
        for (int x = 0; x < 56; ++x)
            map.setPixelColor(x, row + int(std::lround(1.5 * std::sin(x / 3.0 + row))), kSandWave);
    p.setPen(Qt::NoPen);
    p.setBrush(kPond);
    p.drawEllipse(QRect(-14, 62, 37, 29));
    p.setPen(kRipple);
    for (const QLine& ripple : {QLine(2, 70, 8, 70), QLine(8, 77, 15, 77), QLine(1, 83, 7, 83)})
        p.drawLine(ripple);
}

void DrawRoad(QPainter& p) {
    p.setPen(QPen(kRoad, 11, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(53, 61), QPointF(216, 187));
    p.setPen(QPen(kRut, 1));
    p.drawLine(QPointF(53, 58), QPointF(216, 184));
    p.drawLine(QPointF(53, 64), QPointF(216, 190));
}

// Brick courses six pixels high, the joints of each course halfway between those of the next.
void DrawMasonry(QPainter& p, const QRect& area, const QColor& stone) {
    p.fillRect(area, stone);
    p.setPen(kMortar);
    for (int y = area.top() + 5, course = 0; y <= area.bottom(); y += 6, ++course) {
        p.drawLine(area.left(), y, area.right(), y);
        for (int x = area.left() + (course % 2) * 5 + 4; x <= area.right(); x += 10)
            p.drawLine(x, y - 5, x, y - 1);
    }
}

void DrawTower(QPainter& p, int left, int right) {
    DrawMasonry(p, QRect(QPoint(left, 0), QPoint(right, 59)), kStone.darker(108));
    for (int x = left + 5; x <= right; x += 8)
        p.fillRect(QRect(QPoint(x, 0), QPoint(qMin(x + 2, right), 4)), kGrass);
    p.setPen(kStoneEdge);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(left, 5), QPoint(right, 59)));
    const int middle = (left + right) / 2;
    p.fillRect(middle, 18, 2, 9, kSlit);
    p.fillRect(middle, 36, 2, 9, kSlit);
}

QPainterPath Arch(const QRectF& box, qreal archHeight) {
    QPainterPath arch;
    arch.setFillRule(Qt::WindingFill);
    arch.addEllipse(QRectF(box.left(), box.top(), box.width(), 2 * archHeight));
    arch.addRect(
        QRectF(box.left(), box.top() + archHeight, box.width(), box.height() - archHeight));
    return arch.simplified();
}

void DrawGate(QPainter& p) {
    DrawMasonry(p, QRect(QPoint(20, 0), QPoint(82, 59)), kStone);
    p.fillRect(QRect(QPoint(21, 0), QPoint(81, 13)), kPlaque);
    const std::vector<Glyph> town = {kGe, kO, kEr, kO, kDe};
    DrawText(p, 23, 1, 2, 2, town, kLetters);
    DrawTower(p, 0, 19);
    DrawTower(p, 83, 105);

    p.fillRect(QRect(QPoint(20, 28), QPoint(82, 59)), kSky);
    p.setPen(Qt::NoPen);
    p.setBrush(kDoorFrame);
    p.drawPath(Arch(QRectF(20, 28, 63, 32), 16));
    p.setBrush(kDoor);
    p.drawPath(Arch(QRectF(23, 31, 57, 29), 13));
    p.fillRect(51, 31, 2, 29, kDoorFrame);
    p.fillRect(46, 52, 2, 2, kKnob);
    p.fillRect(56, 52, 2, 2, kKnob);
    const std::vector<Glyph> number = {kNumero, kOne};
    DrawText(p, 52 - TextWidth(number, 2, 2) / 2, 37, 2, 2, number, kLetters);
}

void DrawTree(QPainter& p) {
    p.fillRect(QRect(QPoint(132, 172), QPoint(138, 189)), kTrunk);
    p.setPen(kCrownEdge);
    p.setBrush(kCrown);
    p.drawEllipse(QRect(121, 159, 28, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(kLeaves);
    p.drawEllipse(QRect(127, 162, 6, 4));
    p.drawEllipse(QRect(137, 165, 5, 4));
}

QImage Map() {
    QImage map(200, 200, QImage::Format_RGB32);
    DrawGrass(map);
    QPainter p(&map);
    DrawSandAndPond(p, map);
    DrawRoad(p);
    DrawGate(p);
    DrawTree(p);
    return map;
}

// The hero from above, facing the angle clockwise from growing x, on white. It stays inside a
// circle of radius 14 around the centre, so that every heading fits rows and columns 1 to 28.
// Only fills: a rotated pen strays from its colour by a unit here and there.
QImage Figure(double degrees) {
    QImage figure(30, 30, QImage::Format_RGB32);
    figure.fill(Qt::white);
    QPainter p(&figure);
    p.translate(15, 15);
    p.rotate(degrees);
    p.setPen(Qt::NoPen);
    p.setBrush(kFringe);
    p.drawPolygon(QPolygonF({{-4, -9},
                             {-6, -9},
                             {-11, -8},
                             {-8, -6},
                             {-12, -4},
                             {-8, -2},
                             {-12, 0},
                             {-8, 2},
                             {-12, 4},
                             {-8, 6},
                             {-11, 8},
                             {-6, 9},
                             {-4, 9}}));
    p.setBrush(kOutline);
    p.drawEllipse(QRectF(-7.5, -9.5, 15, 19));
    p.setBrush(kSilver);
    p.drawEllipse(QRectF(-6.5, -8.5, 13, 17));
    p.setBrush(kDiamond);
    p.drawPolygon(QPolygonF({{0, -3.5}, {3.5, 0}, {0, 3.5}, {-3.5, 0}}));
    p.setBrush(kStaff);
    p.drawPolygon(QPolygonF({{-4, 9.5}, {12.5, 3.5}, {12.5, 5.5}, {-4, 11.5}}));
    p.setBrush(kShieldEdge);
    p.drawEllipse(QRectF(3, -11, 8, 10));
    p.setBrush(kShield);
    p.drawEllipse(QRectF(4, -10, 6, 8));
    p.setBrush(kHighlight);
    p.drawEllipse(QRectF(8, -8, 2, 4));
    return figure;
}

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "BMP")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Image i faces i quarter turns clockwise from growing x. The mask is white where the image is
// left out; the image itself is black there, as an image list keeps it.
bool WriteImageList(const QString& imagePath, const QString& maskPath) {
    QImage strip(120, 30, QImage::Format_RGB32), mask(120, 30, QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i) {
        const QImage figure = Figure(90.0 * i);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const bool leftOut = figure.pixel(x, y) == qRgb(255, 255, 255);
                strip.setPixel(30 * i + x, y, leftOut ? qRgb(0, 0, 0) : figure.pixel(x, y));
                mask.setPixel(30 * i + x, y, leftOut ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            }
    }
    return Save(strip, imagePath) &&
           Save(mask.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither), maskPath);
}

// The icon: a sword before a shield, one character a pixel. Every size is a whole multiple of
// these 16 x 16, so each pixel becomes a square block and the icon stays sharp at every size.
const char* const kIcon[] = {
    // clang-format off
    ".......kk.......",
    "......kWgk......",
    ".kkkkkkWgkkkkkk.",
    ".kYYYYkWgkYYYYk.",
    ".kYRRRkWgkRRrYk.",
    ".kYRRRkWgkRRrYk.",
    ".kYRRRkWgkRRrYk.",
    "..kYRRkWgkRrYk..",
    "...kYRkWgkrYk...",
    "....kYkWgkYk....",
    ".....kkWgkk.....",
    "...kkkkkkkkkk...",
    "...kYYYYYYYyk...",
    "...kkkkBBkkkk...",
    "......kYyk......",
    ".......kk.......",
    // clang-format on
};
constexpr int kIconPixels = 16;

QColor IconColour(char c) {
    switch (c) {
    case 'k':
        return QColor(35, 28, 40);
    case 'W':
        return QColor(240, 242, 248);
    case 'g':
        return QColor(135, 140, 158);
    case 'Y':
        return QColor(232, 182, 40);
    case 'y':
        return QColor(160, 112, 22);
    case 'R':
        return QColor(178, 32, 38);
    case 'r':
        return QColor(115, 16, 26);
    case 'B':
        return QColor(105, 62, 30);
    default:
        return Qt::transparent;
    }
}

QImage Icon(int size) {
    QImage icon(kIconPixels, kIconPixels, QImage::Format_ARGB32);
    for (int y = 0; y < kIconPixels; ++y)
        for (int x = 0; x < kIconPixels; ++x)
            icon.setPixelColor(x, y, IconColour(kIcon[y][x]));
    return icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The same pixels as squares of a 16 x 16 grid, a run of one colour in a row as one rectangle.
QString IconSvg() {
    QString svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 %1 %1\" shape-rendering=\"crispEdges\">\n")
                      .arg(kIconPixels);
    for (int y = 0; y < kIconPixels; ++y)
        for (int x = 0; x < kIconPixels;) {
            const char c = kIcon[y][x];
            int end = x + 1;
            while (end < kIconPixels && kIcon[y][end] == c)
                ++end;
            if (c != '.')
                svg +=
                    QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                        .arg(x)
                        .arg(y)
                        .arg(end - x)
                        .arg(IconColour(c).name());
            x = end;
        }
    return svg + "</svg>\n";
}

bool SaveText(const QString& text, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The icon at the sizes of the icon theme, under the theme's folders.
bool WriteIcons(const QString& theme) {
    bool written = true;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = theme + QString("/%1x%1/apps").arg(size);
        QDir().mkpath(folder);
        written = Icon(size).save(folder + "/grimhollow.png", "PNG") && written;
    }
    QDir().mkpath(theme + "/scalable/apps");
    return SaveText(IconSvg(), theme + "/scalable/apps/grimhollow.svg") && written;
}

} // namespace

int main() {
    const QString pictures = kRoot + "/src/game/pictures";
    const QString sprites = kRoot + "/data/player";
    QDir().mkpath(pictures);
    QDir().mkpath(sprites);
    bool written = Save(Map(), pictures + "/map.bmp") &&
                   WriteImageList(pictures + "/ImageList1.bmp", pictures + "/ImageList1Mask.bmp");
    for (int h = 1; h <= 16; ++h)
        written = Save(Figure((h - 1) * 22.5), sprites + QString("/pl%1.bmp").arg(h)) && written;
    written = WriteIcons(kRoot + "/data/icons/hicolor") && written;
    return written ? 0 : 1;
}
