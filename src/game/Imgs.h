// A window that is never shown: it carries the map picture and the hero's first figure.
#pragma once

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"

class TImg : public TForm {
public:
    TImg();

    // The map picture
    TImage* Image1;
    // The hero seen from above, facing right, down, left and up
    TImageList* ImageList1;

    void FormCreate(TObject* Sender);

private:
    void CreateControls();
};

extern TImg* Img;
