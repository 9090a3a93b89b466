#include "Imgs.h"

#include "Igra.h"

TImg* Img = nullptr;

TImg::TImg() {
    // The pictures are compiled into the game's static library, which nothing else pulls in.
    Q_INIT_RESOURCE(resources);
    CreateControls();
    FormCreate(this);
}

void TImg::FormCreate(TObject*) { ImageList1->GetBitmap(0, hero.sprites[0]); }
