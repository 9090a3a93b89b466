#include "MapFrames.h"

#include "game/Igra.h"
#include "game/Imgs.h"

namespace {
constexpr QRgb kWhite = 0xFFFFFFFF;
}

QImage ExpectedMapFrame() {
    QImage frame(400, 400, QImage::Format_RGB32);
    frame.fill(Qt::white);
    const QImage& map = Img->Image1->Picture()->Image();
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            frame.setPixel(x, y, map.pixel(x, y));
    const QImage& sprite = hero.sprites[0]->Image();
    const int left = int(hero.x), top = int(hero.y);
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (sprite.pixel(x, y) != kWhite) frame.setPixel(left + x, top + y, sprite.pixel(x, y));
    return frame;
}

QImage ShownMapFrame() {
    return Game->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QPoint(0, 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return QPoint(x, y);
    return QPoint(-1, -1);
}

QPointF Centroid(const QImage& image, const QRect& area, QRgb colour) {
    QPointF sum;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == (colour | 0xFF000000)) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++count;
            }
    return count ? sum / count : QPointF(-1, -1);
}
