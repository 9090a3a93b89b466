// Form description of the options dialog.
#include "Options.h"

// Both controls take `this` as parent, so their positions are measured from the form's own corner.
void TOptionsForm::CreateControls() {
    ApplyForm({.Caption = "Опции", .Width = 371, .Height = 272});

    // No Width or Height is given, so this description leaves the label's size open.
    Label1 = new TLabel(this, {.Left = 56,
                               .Top = 40,
                               .Caption = "Пока ничего нет!",
                               .Font = {.Name = "MS Sans Serif", .Height = 32, .Color = clRed}});
    Button1 = new TButton(this, {.Left = 128,
                                 .Top = 128,
                                 .Width = 75,
                                 .Height = 25,
                                 .Caption = "ОК",
                                 .OnClick = Event(&TOptionsForm::Button1Click)});
}
