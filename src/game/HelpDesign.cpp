// Form description of the help dialog.
#include "Help.h"

// Sets the dialog's caption and size, then creates the credit memo and the OK button as its
// controls and ties the button's click to Button1Click.
void THelpForm::CreateControls() {
    ApplyForm({.Caption = "Помощь", .Width = 222, .Height = 170});

    Memo1 = new TMemo(this, {.Left = 8,
                             .Top = 8,
                             .Width = 185,
                             .Height = 89,
                             .Text = "Grimhollow: герой и зомби.\n"
                                     "Автор: команда Grimhollow.",
                             .AccessibleName = "Об игре"});
    // Top 104 leaves 7 pixels below the memo, which ends at 8 + 89 = 97.
    Button1 = new TButton(this, {.Left = 48,
                                 .Top = 104,
                                 .Width = 75,
                                 .Height = 25,
                                 .Caption = "OK",
                                 .OnClick = Event(&THelpForm::Button1Click)});
}
