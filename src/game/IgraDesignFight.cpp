// Form description of the game window's page "Драка": the zombie fight.
#include "Igra.h"

namespace {
// Lays out the fight page with the zombie on the left, the hero on the right and the buttons in a
// column between them. Both sides use the same rows: life at 24, mana at 48, the name at 72 and
// the damage at 104. Only Button1 is visible at first; the other buttons, the gauges and the
// labels are created hidden, so a new control that belongs to the running fight needs Visible =
// false as well.
const TFont nameFont{.Name = "Arial", .Height = 21, .Style = fsItalic, .Color = clRed};
} // namespace

void TGame::CreateFightPage() {
    Button1 = new TButton(TabSheet5, {.Left = 312,
                                      .Top = 24,
                                      .Width = 75,
                                      .Height = 25,
                                      .Caption = "Начать!",
                                      .OnClick = Event(&TGame::Button1Click),
                                      .OnMouseMove = Event(&TGame::Button1MouseMove)});
    // The hidden buttons continue Button1's column in steps of 32, at 56, 88 and 120. With a
    // height of 25 that leaves 7 pixels between neighbours.
    Button2 = new TButton(TabSheet5, {.Left = 312,
                                      .Top = 56,
                                      .Width = 75,
                                      .Height = 25,
                                      .Caption = "КОЦАТЬ!",
                                      .Visible = false,
                                      .OnClick = Event(&TGame::Button2Click)});
    Button5 = new TButton(TabSheet5, {.Left = 312,
                                      .Top = 88,
                                      .Width = 75,
                                      .Height = 25,
                                      .Caption = "УБЕЖАТЬ",
                                      .Visible = false,
                                      .OnClick = Event(&TGame::Button5Click)});
    Button6 = new TButton(TabSheet5, {.Left = 312,
                                      .Top = 120,
                                      .Width = 75,
                                      .Height = 25,
                                      .Caption = "ПОБЕДА!",
                                      .Visible = false,
                                      .OnClick = Event(&TGame::Button6Click)});

    // The hero's two gauges run from 400 to 649, and their numbers start at 656, 7 pixels further
    // right.
    CGauge1 = new TCGauge(TabSheet5, {.Left = 400,
                                      .Top = 24,
                                      .Width = 249,
                                      .Height = 17,
                                      .AccessibleName = "Жизнь героя",
                                      .Font = {.Color = clWhite},
                                      .Color = clWhite,
                                      .Visible = false,
                                      .ForeColor = clRed});
    CGauge2 = new TCGauge(TabSheet5, {.Left = 400,
                                      .Top = 48,
                                      .Width = 249,
                                      .Height = 17,
                                      .AccessibleName = "Мана героя",
                                      .Visible = false,
                                      .ForeColor = clBlue});
    // The zombie's gauges run from 56 to 305 and so end 7 pixels before the buttons at 312. Their
    // numbers stand on the outer side, at 8, which leaves 48 pixels for the text.
    CGauge3 = new TCGauge(TabSheet5, {.Left = 56,
                                      .Top = 24,
                                      .Width = 249,
                                      .Height = 17,
                                      .AccessibleName = "Жизнь зомби",
                                      .Visible = false,
                                      .ForeColor = clRed});
    CGauge4 = new TCGauge(TabSheet5, {.Left = 56,
                                      .Top = 48,
                                      .Width = 249,
                                      .Height = 17,
                                      .AccessibleName = "Мана зомби",
                                      .Visible = false,
                                      .ForeColor = clBlue});
    // The four numbers follow the order of the gauges: hero's life, hero's mana, zombie's life,
    // zombie's mana. Each shares the Top of its gauge, so a gauge that moves must take its number
    // along.
    Label46 = new TLabel(TabSheet5, {.Left = 656, .Top = 24, .Caption = "1000", .Visible = false});
    Label47 = new TLabel(TabSheet5, {.Left = 656, .Top = 48, .Caption = "1000", .Visible = false});
    Label48 = new TLabel(TabSheet5, {.Left = 8, .Top = 24, .Caption = "1000", .Visible = false});
    Label49 = new TLabel(TabSheet5, {.Left = 8, .Top = 48, .Caption = "1000", .Visible = false});

    Label51 = new TLabel(
        TabSheet5,
        {.Left = 424, .Top = 72, .Caption = "Игрок 1", .Font = nameFont, .Visible = false});
    Label50 = new TLabel(
        TabSheet5,
        {.Left = 128, .Top = 72, .Caption = "Зомби", .Font = nameFont, .Visible = false});
    // Caption and value are separate labels, so the range can change without rewriting the words.
    // The value holds both limits in one text, lowest and highest damage joined by a hyphen.
    Label44 =
        new TLabel(TabSheet5, {.Left = 424, .Top = 104, .Caption = "Ваш урон:", .Visible = false});
    Label53 = new TLabel(TabSheet5, {.Left = 488, .Top = 104, .Caption = "0-0", .Visible = false});
    Label45 = new TLabel(TabSheet5,
                         {.Left = 128, .Top = 104, .Caption = "Урон врага:", .Visible = false});
    Label52 = new TLabel(TabSheet5, {.Left = 200, .Top = 104, .Caption = "0-0", .Visible = false});
    // Ties each damage caption to the value beside it. The member numbers cross here: 44 goes with
    // 53 for the hero, and 45 with 52 for the zombie.
    Label44->SetFocusControl(Label53);
    Label45->SetFocusControl(Label52);
}
