#include "Imgs.h"

TImg* Img = nullptr;

TImg::TImg() { CreateControls(); }
