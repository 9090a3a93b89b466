// Form description of the picture holder.
#include "Imgs.h"

void TImg::CreateControls() { ApplyForm({.Caption = "Img", .ClientWidth = 249, .ClientHeight = 281}); }
