/*
 * Cuts the strip and its mask into masked pictures once, at construction, so that drawing one
 * later only paints a ready picture.
 */
#include "ImgList.h"

TImageList::TImageList(TControl* owner, const TImageListProps& p)
    : QObject(owner ? owner->Widget() : nullptr), width(p.Width), height(p.Height) {
    TBitmap strip, mask;
    strip.LoadFromFile(p.Bitmap);
    mask.LoadFromFile(p.Mask);
    // A remainder narrower than one image is dropped: a strip 40 wide with width 16 gives two.
    for (int left = 0; left + width <= strip.Width(); left += width)
        images.push_back(WithPixelsLeftOut(strip.Image().copy(left, 0, width, height),
                                           mask.Image().copy(left, 0, width, height),
                                           qRgb(255, 255, 255)));
}

void TImageList::GetBitmap(int Index, TBitmap* Image) const {
    Image->SetWidth(width);
    Image->SetHeight(height);
    Image->Canvas()->Paint(0, 0, images[Index]);
}
