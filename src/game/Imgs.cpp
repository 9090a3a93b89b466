/*
 * Creates the holder's controls, then copies image 0 of its list into the sprite that DrawMap
 * paints for the hero.
 */
#include "Imgs.h"

#include "Igra.h"

TImg* Img = nullptr;

TImg::TImg() {
    CreateControls();
    FormCreate(this);
}

void TImg::FormCreate(TObject*) { ImageList1->GetBitmap(0, hero.sprites[0]); }
