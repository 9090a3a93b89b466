// Image lists: several pictures of one size, each with a transparency mask.
#pragma once

#include "Graphics.h"

#include <QObject>
#include <vector>

struct TImageListProps {
    int Width = 16;
    int Height = 16;
    QString Bitmap{}; // the images side by side, each Width wide
    QString Mask{};   // the same layout; white marks the pixels left out
};

class TImageList : public QObject {
public:
    TImageList(TControl* owner, const TImageListProps& p);
    int Count() const { return int(images.size()); }
    int Width() const { return width; }
    int Height() const { return height; }
    // Makes the bitmap Width x Height and draws image Index through its mask over the bitmap's
    // pixels, so that those outside the image keep their colour.
    void GetBitmap(int Index, TBitmap* Image) const;

private:
    int width;
    int height;
    std::vector<QImage> images; // premultiplied, alpha 0 where the mask leaves out
};
