/*
 * Builds the map frame a test expects, grabs the one the game paints, and measures images by exact
 * pixel colours. Both frames are RGB32, so FirstDifference can compare them without alpha getting
 * in the way. FacingOf rests on Centroid, which it asks for three marker colours of the hero
 * figure.
 */
#include "MapFrames.h"

#include "game/Igra.h"
#include "game/Imgs.h"

#include <cmath>
#include <numbers>

namespace {
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kFringe = qRgb(255, 0, 255), kShield = qRgb(128, 128, 0), kStaff = qRgb(0, 0, 255);
} // namespace

QImage ExpectedMapFrame(QPoint spriteAt) {
    QImage frame(400, 400, QImage::Format_RGB32);
    frame.fill(Qt::white);
    const QImage& map = Img->Image1->Picture()->Image();
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            frame.setPixel(x, y, map.pixel(x, y));
    const QImage& sprite = hero.sprites[0]->Image();
    const int left = spriteAt.x(), top = spriteAt.y();
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (sprite.pixel(x, y) != kWhite) frame.setPixel(left + x, top + y, sprite.pixel(x, y));
    return frame;
}

QImage ExpectedMapFrame() { return ExpectedMapFrame(QPoint(int(hero.x), int(hero.y))); }

QImage ShownMapFrame() {
    return Game->Image1->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint FirstDifference(const QImage& a, const QImage& b) {
    // Images of different sizes count as differing at the first pixel, not as equal.
    if (a.size() != b.size()) return QPoint(0, 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return QPoint(x, y);
    return QPoint(-1, -1);
}

QPointF Centroid(const QImage& image, const QRect& area, QRgb colour) {
    QPointF sum;
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == (colour | 0xFF000000)) {
                // The half moves to the pixel's middle: a lone pixel at (4, 7) gives (4.5, 7.5).
                sum += QPointF(x + 0.5, y + 0.5);
                ++count;
            }
    return count ? sum / count : QPointF(-1, -1);
}

double FacingOf(const QImage& image, const QRect& area) {
    // All three colours must occur in the area: the (-1, -1) of a missing one would enter the
    // angle as a real point.
    const QPointF back = Centroid(image, area, kFringe);
    const QPointF front = (Centroid(image, area, kShield) + Centroid(image, area, kStaff)) / 2;
    const double degrees =
        std::atan2(front.y() - back.y(), front.x() - back.x()) * 180 / std::numbers::pi;
    // With y growing downwards, a front straight above the back gives -90, returned as 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

double AngleBetween(double degrees, double otherDegrees) {
    // For 350 and 10 the difference is 340, and the shorter way round is 20.
    const double d = std::fmod(std::abs(degrees - otherDegrees), 360.0);
    return std::min(d, 360 - d);
}
