// Form description of the main menu.
#include "Main.h"

// The five buttons stand 32 pixels apart, 25 of height and 7 of gap: the fifth is at 16 + 4 x 32 =
// 144. The handlers read the dialog pointers only when clicked, which is why the menu can be
// created before the dialogs it opens.
void TMenuForm::CreateControls() {
    ApplyForm(
        {.Caption = "Меню", .ClientWidth = 115, .ClientHeight = 195, .BorderStyle = bsToolWindow});

    Button1 = new TButton(this, {.Left = 16,
                                 .Top = 16,
                                 .Width = 75,
                                 .Height = 25,
                                 .Caption = "Новая игра",
                                 .OnClick = Event(&TMenuForm::Button1Click)});
    Button2 = new TButton(this, {.Left = 16,
                                 .Top = 48,
                                 .Width = 75,
                                 .Height = 25,
                                 .Caption = "Загрузить",
                                 .OnClick = Event(&TMenuForm::Button2Click)});
    // Third from the top despite its number: a button's place comes from Top, not from its name or
    // the order of creation.
    Button5 = new TButton(this, {.Left = 16,
                                 .Top = 80,
                                 .Width = 75,
                                 .Height = 25,
                                 .Caption = "Настройки",
                                 .OnClick = Event(&TMenuForm::Button5Click)});
    Button3 = new TButton(this, {.Left = 16,
                                 .Top = 112,
                                 .Width = 75,
                                 .Height = 25,
                                 .Caption = "Помощь",
                                 .OnClick = Event(&TMenuForm::Button3Click)});
    Button4 = new TButton(this, {.Left = 16,
                                 .Top = 144,
                                 .Width = 75,
                                 .Height = 25,
                                 .Caption = "Выход",
                                 .OnClick = Event(&TMenuForm::Button4Click)});

    // Runs after all five buttons exist. The order follows the numbers in the names, not the
    // screen: the settings button, third from the top, comes last, after the exit button.
    SetTabOrder({Button1, Button2, Button3, Button4, Button5});
}
