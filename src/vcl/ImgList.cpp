#include "ImgList.h"

namespace {

QImage Masked(const QImage& picture, const QImage& mask) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb leftOut = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (mask.pixel(x, y) == leftOut) line[x] = 0;
    }
    return image;
}

} // namespace

TImageList::TImageList(QObject* owner, const TImageListProps& p)
    : QObject(owner), width(p.Width), height(p.Height) {
    TBitmap strip, mask;
    strip.LoadFromFile(p.Bitmap);
    mask.LoadFromFile(p.Mask);
    for (int left = 0; left + width <= strip.Width(); left += width)
        images.push_back(Masked(strip.Image().copy(left, 0, width, height),
                                mask.Image().copy(left, 0, width, height)));
}

void TImageList::GetBitmap(int Index, TBitmap* Image) const {
    Image->SetWidth(width);
    Image->SetHeight(height);
    Image->Canvas()->Paint(0, 0, images[Index]);
}
