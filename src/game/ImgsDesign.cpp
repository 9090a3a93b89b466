// Form description of the picture holder.
#include "Imgs.h"

void TImg::CreateControls() {
    ApplyForm({.Caption = "Img", .ClientWidth = 249, .ClientHeight = 281});

    Image1 = new TImage(this, {.Width = 249, .Height = 281, .Picture = ":/pictures/map.bmp"});
    // Picture and mask are separate bitmaps; the 30 by 30 cell matches kSpriteSize, with which
    // player::Step keeps the figure inside the map.
    ImageList1 = new TImageList(this, {.Width = 30,
                                       .Height = 30,
                                       .Bitmap = ":/pictures/ImageList1.bmp",
                                       .Mask = ":/pictures/ImageList1Mask.bmp"});
}
