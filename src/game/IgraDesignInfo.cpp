// Form description of the game window's page "Инфо": the character sheet.
#include "Igra.h"

namespace {
// Builds the character sheet: one group for the attributes, level, experience and derived values,
// a second for the money, and the life and mana gauges to the right of both. A row is usually a
// caption label and a separate value label, both kept in TGame members so that other methods can
// reach them. The numbers given as captions are only starting texts. Once all the labels exist,
// the last step ties each caption to its value, so that step has to stay at the end.
const TFont big{.Height = 13};
const TFont bigBold{.Height = 13, .Style = fsBold};
// Used by the level row alone; the teal italics set it apart from the points row above it, which
// has the same height and weight.
const TFont levelFont{.Height = 13, .Style = fsBold | fsItalic, .Color = clTeal};
} // namespace

void TGame::CreateInfoPage() {
    // The group has a mouse-move handler of its own, apart from those of the six attribute names
    // on it and of the sheet behind it. Moving from a name onto the bare group therefore reaches a
    // different handler.
    GroupBox1 = new TGroupBox(TabSheet2, {.Left = 16,
                                          .Top = 16,
                                          .Width = 201,
                                          .Height = 489,
                                          .Caption = "Характеристики:",
                                          .OnMouseMove = Event(&TGame::GroupBox1MouseMove)});
    // The attributes run in the order strength, agility, vitality, mind, luck, willpower, the same
    // as in statButtons. Row n lies at 24 x n, from 24 to 144, for the name, the value and the
    // button alike, so a row is moved by changing all three.
    Label1 = new TLabel(GroupBox1, {.Left = 8,
                                    .Top = 24,
                                    .Caption = "Сила",
                                    .Font = big,
                                    .OnMouseMove = Event(&TGame::Label1MouseMove)});
    Label2 = new TLabel(GroupBox1, {.Left = 8,
                                    .Top = 48,
                                    .Caption = "Ловкость",
                                    .Font = big,
                                    .OnMouseMove = Event(&TGame::Label2MouseMove)});
    Label3 = new TLabel(GroupBox1, {.Left = 8,
                                    .Top = 72,
                                    .Caption = "Живучесть",
                                    .Font = big,
                                    .OnMouseMove = Event(&TGame::Label3MouseMove)});
    Label4 = new TLabel(GroupBox1, {.Left = 8,
                                    .Top = 96,
                                    .Caption = "Разум",
                                    .Font = big,
                                    .OnMouseMove = Event(&TGame::Label4MouseMove)});
    Label5 = new TLabel(GroupBox1, {.Left = 8,
                                    .Top = 120,
                                    .Caption = "Удача",
                                    .Font = big,
                                    .OnMouseMove = Event(&TGame::Label5MouseMove)});
    Label6 = new TLabel(GroupBox1, {.Left = 8,
                                    .Top = 144,
                                    .Caption = "Сила воли",
                                    .Font = big,
                                    .OnMouseMove = Event(&TGame::Label6MouseMove)});
    // The value's number is the name's plus 6: Label7 belongs to Label1, Label12 to Label6. Only
    // the names are given a mouse-move handler; the values and the buttons set none.
    Label7 = new TLabel(GroupBox1, {.Left = 168, .Top = 24, .Caption = "10", .Font = big});
    Label8 = new TLabel(GroupBox1, {.Left = 168, .Top = 48, .Caption = "10", .Font = big});
    Label9 = new TLabel(GroupBox1, {.Left = 168, .Top = 72, .Caption = "10", .Font = big});
    Label10 = new TLabel(GroupBox1, {.Left = 168, .Top = 96, .Caption = "10", .Font = big});
    Label11 = new TLabel(GroupBox1, {.Left = 168, .Top = 120, .Caption = "10", .Font = big});
    Label12 = new TLabel(GroupBox1, {.Left = 168, .Top = 144, .Caption = "10", .Font = big});
    // All six buttons show the same plus sign, so the accessible name is what tells a screen
    // reader which attribute a button raises. It has to change together with OnClick if buttons
    // are ever swapped.
    SpeedButton1 = new TSpeedButton(GroupBox1, {.Left = 104,
                                                .Top = 24,
                                                .Width = 15,
                                                .Height = 15,
                                                .Caption = "+",
                                                .AccessibleName = "Добавить к силе",
                                                .OnClick = Event(&TGame::SpeedButton1Click)});
    SpeedButton2 = new TSpeedButton(GroupBox1, {.Left = 104,
                                                .Top = 48,
                                                .Width = 15,
                                                .Height = 15,
                                                .Caption = "+",
                                                .AccessibleName = "Добавить к ловкости",
                                                .OnClick = Event(&TGame::SpeedButton2Click)});
    SpeedButton3 = new TSpeedButton(GroupBox1, {.Left = 104,
                                                .Top = 72,
                                                .Width = 15,
                                                .Height = 15,
                                                .Caption = "+",
                                                .AccessibleName = "Добавить к живучести",
                                                .OnClick = Event(&TGame::SpeedButton3Click)});
    SpeedButton4 = new TSpeedButton(GroupBox1, {.Left = 104,
                                                .Top = 96,
                                                .Width = 15,
                                                .Height = 15,
                                                .Caption = "+",
                                                .AccessibleName = "Добавить к разуму",
                                                .OnClick = Event(&TGame::SpeedButton4Click)});
    SpeedButton5 = new TSpeedButton(GroupBox1, {.Left = 104,
                                                .Top = 120,
                                                .Width = 15,
                                                .Height = 15,
                                                .Caption = "+",
                                                .AccessibleName = "Добавить к удаче",
                                                .OnClick = Event(&TGame::SpeedButton5Click)});
    SpeedButton6 = new TSpeedButton(GroupBox1, {.Left = 104,
                                                .Top = 144,
                                                .Width = 15,
                                                .Height = 15,
                                                .Caption = "+",
                                                .AccessibleName = "Добавить к силе воли",
                                                .OnClick = Event(&TGame::SpeedButton6Click)});

    // The values of this row and the level row stand at 128, between the attribute column at 168
    // and the column at 104 that the rows below use.
    Label39 = new TLabel(GroupBox1, {.Left = 56, .Top = 176, .Caption = "Статы:", .Font = bigBold});
    Label40 = new TLabel(GroupBox1, {.Left = 128, .Top = 176, .Caption = "0", .Font = bigBold});
    Label41 =
        new TLabel(GroupBox1, {.Left = 48, .Top = 200, .Caption = "Уровень", .Font = levelFont});
    Label42 = new TLabel(GroupBox1, {.Left = 128, .Top = 200, .Caption = "0", .Font = levelFont});

    // The frames come before the rows they hold, so that the rows lie above them.
    Bevel1 = new TBevel(GroupBox1, {.Left = 8, .Top = 220, .Width = 185, .Height = 45});
    // Both rows lie inside the frame, which spans 220 to 265. The numbers interleave here: 13 goes
    // with 15, and 14 with 16.
    Label13 = new TLabel(GroupBox1, {.Left = 16, .Top = 224, .Caption = "Опыт:"});
    Label15 = new TLabel(GroupBox1, {.Left = 104, .Top = 224, .Caption = "0"});
    Label14 = new TLabel(GroupBox1, {.Left = 16, .Top = 248, .Caption = "Необходимо:"});
    // The starting text fits a hero of level 0: the first entry of levelTable asks for 1 x 1 x 100
    // = 100 experience.
    Label16 = new TLabel(GroupBox1, {.Left = 104, .Top = 248, .Caption = "100"});

    // Ten derived values follow in steps of 16, from 280 to 424. The value's number is the
    // caption's plus 11, from Label17 with Label28 to Label26 with Label37, and the damage row
    // below keeps to that with Label27 and Label38.
    Label17 = new TLabel(GroupBox1, {.Left = 16, .Top = 280, .Caption = "Макс.жизнь"});
    Label28 = new TLabel(GroupBox1, {.Left = 104, .Top = 280, .Caption = "1000"});
    Label18 = new TLabel(GroupBox1, {.Left = 16, .Top = 296, .Caption = "Макс.мана"});
    Label29 = new TLabel(GroupBox1, {.Left = 104, .Top = 296, .Caption = "1000"});
    Label19 = new TLabel(GroupBox1, {.Left = 16, .Top = 312, .Caption = "Восст.жизни"});
    Label30 = new TLabel(GroupBox1, {.Left = 104, .Top = 312, .Caption = "1"});
    Label20 = new TLabel(GroupBox1, {.Left = 16, .Top = 328, .Caption = "Восст.маны"});
    Label31 = new TLabel(GroupBox1, {.Left = 104, .Top = 328, .Caption = "1"});
    Label21 = new TLabel(GroupBox1, {.Left = 16, .Top = 344, .Caption = "Броня"});
    Label32 = new TLabel(GroupBox1, {.Left = 104, .Top = 344, .Caption = "1"});
    Label22 = new TLabel(GroupBox1, {.Left = 16, .Top = 360, .Caption = "Защита"});
    Label33 = new TLabel(GroupBox1, {.Left = 104, .Top = 360, .Caption = "1"});
    Label23 = new TLabel(GroupBox1, {.Left = 16, .Top = 376, .Caption = "Атака"});
    Label34 = new TLabel(GroupBox1, {.Left = 104, .Top = 376, .Caption = "1"});
    Label24 = new TLabel(GroupBox1, {.Left = 16, .Top = 392, .Caption = "Бодрость"});
    Label35 = new TLabel(GroupBox1, {.Left = 104, .Top = 392, .Caption = "1"});
    Label25 = new TLabel(GroupBox1, {.Left = 16, .Top = 408, .Caption = "Скорость"});
    Label36 = new TLabel(GroupBox1, {.Left = 104, .Top = 408, .Caption = "1"});
    Label26 = new TLabel(GroupBox1, {.Left = 16, .Top = 424, .Caption = "Скорость атаки"});
    Label37 = new TLabel(GroupBox1, {.Left = 104, .Top = 424, .Caption = "1"});

    // This frame spans 440 to 465, which leaves the group, 489 high, a margin below it.
    Bevel2 = new TBevel(GroupBox1, {.Left = 8, .Top = 440, .Width = 185, .Height = 25});
    Label27 = new TLabel(GroupBox1, {.Left = 16, .Top = 444, .Caption = "Урон", .Font = big});
    // One label holds both ends of the damage range, so a change of either end means writing the
    // whole text again.
    Label38 = new TLabel(GroupBox1, {.Left = 104, .Top = 444, .Caption = "1-2", .Font = big});

    // The group ends at 248 + 185 = 433, 7 pixels before the gauges at 440. For the three coins
    // the value's number is the caption's plus 3; the total breaks the pattern with Label63 and
    // Label64.
    GroupBox2 = new TGroupBox(
        TabSheet2, {.Left = 248, .Top = 16, .Width = 185, .Height = 137, .Caption = "Деньги"});
    Label57 = new TLabel(GroupBox2, {.Left = 24, .Top = 24, .Caption = "Золото"});
    Label60 = new TLabel(GroupBox2, {.Left = 104, .Top = 24, .Caption = "0"});
    Label58 = new TLabel(GroupBox2, {.Left = 24, .Top = 48, .Caption = "Серебро"});
    Label61 = new TLabel(GroupBox2, {.Left = 104, .Top = 48, .Caption = "0"});
    Label59 = new TLabel(GroupBox2, {.Left = 24, .Top = 72, .Caption = "Медяки"});
    Label62 = new TLabel(GroupBox2, {.Left = 104, .Top = 72, .Caption = "0"});
    // Only 3 pixels high, the shape serves as a rule between the coins and their total: it covers
    // 94 to 97, with the copper row at 72 above and the total at 104 below.
    Shape1 =
        new TShape(GroupBox2, {.Left = 16, .Top = 94, .Width = 137, .Height = 3, .Color = clBlack});
    Label63 = new TLabel(GroupBox2, {.Left = 24, .Top = 104, .Caption = "Итого"});
    Label64 = new TLabel(GroupBox2, {.Left = 104, .Top = 104, .Caption = "0"});

    // The gauges and their labels sit directly on the sheet, not in a group. Each bar ends at 440
    // + 249 = 689, and its number starts at 696.
    Label67 = new TLabel(TabSheet2, {.Left = 544, .Top = 16, .Caption = "Жизня"});
    // The hero's life and mana appear on two pages: CGauge5 and CGauge6 here, CGauge1 and CGauge2
    // on the fight page, with the same accessible names and bar colours. A change to their look or
    // wording has to be made in both places.
    CGauge5 = new TCGauge(TabSheet2, {.Left = 440,
                                      .Top = 40,
                                      .Width = 249,
                                      .Height = 17,
                                      .AccessibleName = "Жизнь героя",
                                      .ForeColor = clRed});
    Label65 = new TLabel(TabSheet2, {.Left = 696, .Top = 40, .Caption = "1000"});
    Label68 = new TLabel(TabSheet2, {.Left = 544, .Top = 64, .Caption = "Мана"});
    CGauge6 = new TCGauge(TabSheet2, {.Left = 440,
                                      .Top = 80,
                                      .Width = 249,
                                      .Height = 17,
                                      .AccessibleName = "Мана героя",
                                      .ForeColor = clBlue});
    Label66 = new TLabel(TabSheet2, {.Left = 696, .Top = 80, .Caption = "1000"});

    // The array copies the pointers as they are now, so a label must be created above before it is
    // listed here. The pairs are written out because no single step between member numbers fits
    // them: it is 6 for the attributes, 11 for the derived values, 3 for the coins, and -2 for the
    // last two. Those two tie the gauge headings to the numbers beside the bars, not to the bars.
    // A new row needs its own entry, or its caption stays without a value.
    const std::pair<TLabel*, TLabel*> captions[] = {
        {Label1, Label7},   {Label2, Label8},   {Label3, Label9},   {Label4, Label10},
        {Label5, Label11},  {Label6, Label12},  {Label39, Label40}, {Label41, Label42},
        {Label13, Label15}, {Label14, Label16}, {Label17, Label28}, {Label18, Label29},
        {Label19, Label30}, {Label20, Label31}, {Label21, Label32}, {Label22, Label33},
        {Label23, Label34}, {Label24, Label35}, {Label25, Label36}, {Label26, Label37},
        {Label27, Label38}, {Label57, Label60}, {Label58, Label61}, {Label59, Label62},
        {Label63, Label64}, {Label67, Label65}, {Label68, Label66}};
    for (const auto& [caption, value] : captions) caption->SetFocusControl(value);
}
