#include "Imgs.h"

#include "Igra.h"

TImg* Img = nullptr;

TImg::TImg() {
    // A static library's resources are linked in only when something refers to them.
    Q_INIT_RESOURCE(resources);
    CreateControls();
    FormCreate(this);
}

void TImg::FormCreate(TObject*) { ImageList1->GetBitmap(0, hero.sprites[0]); }
