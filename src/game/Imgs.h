// A window that is never shown: it carries the map picture and the hero's first figure.
#pragma once

#include "vcl/Forms.h"

class TImg : public TForm {
public:
    TImg();

private:
    void CreateControls();
};

extern TImg* Img;
