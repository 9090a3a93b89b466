// Form description of the game window's map page.
#include "Igra.h"

void TGame::CreateMapPage() {
    new TBevel(TabSheet1, {.Left = 0, .Top = 0, .Width = 401, .Height = 401});
    Image1 = new TImage(TabSheet1, {.Left = 0,
                                    .Top = 0,
                                    .Width = 400,
                                    .Height = 400,
                                    .AccessibleName = "Карта",
                                    .OnClick = Event(&TGame::Image1Click),
                                    .OnMouseMove = Event(&TGame::Image1MouseMove)});
    // Without a mouse, the map is clicked from its page.
    TabSheet1->SetKeyboardClick(Image1);
}
