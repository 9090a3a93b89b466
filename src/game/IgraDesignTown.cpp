// Form description of the game window's page "Город": work and the potion shop.
#include "Igra.h"

// Puts the two town actions, working and buying a potion, one below the other, with a progress bar
// beside the first and the money beside the second. Each button has its own click and mouse-move
// handlers, while the sheet behind them reports moves to TabSheet3MouseMove.
void TGame::CreateTownPage() {
    Button3 = new TButton(TabSheet3, {.Left = 24,
                                      .Top = 16,
                                      .Width = 91,
                                      .Height = 25,
                                      .Caption = "Идти работать",
                                      .OnClick = Event(&TGame::Button3Click),
                                      .OnMouseMove = Event(&TGame::Button3MouseMove)});
    Button4 = new TButton(TabSheet3, {.Left = 24,
                                      .Top = 48,
                                      .Width = 89,
                                      .Height = 25,
                                      .Caption = "Купить зелье",
                                      .OnClick = Event(&TGame::Button4Click),
                                      .OnMouseMove = Event(&TGame::Button4MouseMove)});
    // Created hidden, so it has to be made visible before progress can be seen. Against the
    // maximum of 1000, a position of 250 fills a quarter of the bar.
    ProgressBar1 = new TProgressBar(TabSheet3, {.Left = 136,
                                                .Top = 24,
                                                .Width = 385,
                                                .Height = 17,
                                                .AccessibleName = "Ход работы",
                                                .Visible = false,
                                                .MaxValue = 1000});
    Label55 = new TLabel(TabSheet3, {.Left = 144, .Top = 56, .Caption = "Ваши деньги"});
    Label56 = new TLabel(TabSheet3, {.Left = 240, .Top = 56, .Caption = "0"});
}
