// Form description of the new-character dialog.
#include "Newgame.h"

void TNGForm::CreateControls() {
    // Width and Height are the outer size, frame included, unlike the client size given for the
    // main menu.
    ApplyForm({.Caption = "Создание персонажа",
               .Width = 426,
               .Height = 221,
               .OnMouseMove = Event(&TNGForm::FormMouseMove)});

    // Moves over the box go to the box, not to the form behind it. Without this handler the hint
    // of a radio button would stay set after the cursor left it for the box's free area.
    GroupBox1 = new TGroupBox(this, {.Left = 8,
                                     .Top = 8,
                                     .Width = 201,
                                     .Height = 121,
                                     .Caption = "Класс героя",
                                     .OnMouseMove = Event(&TNGForm::FormMouseMove)});
    // The parent is the box, so Left and Top count from its corner: 24 here is 8 + 24 = 32 on the
    // form. The four buttons follow every 24 pixels, and the last ends at 96 + 17 = 113, inside
    // the box's height of 121.
    RadioButton1 =
        new TRadioButton(GroupBox1, {.Left = 24,
                                     .Top = 24,
                                     .Width = 113,
                                     .Height = 17,
                                     .Caption = "Воин",
                                     .OnClick = Event(&TNGForm::RadioButton1Click),
                                     .OnMouseMove = Event(&TNGForm::RadioButton1MouseMove)});
    // The caption is separate from the name in the class row, which is what the memo shows and the
    // hero keeps; a renamed class needs both changed.
    RadioButton2 =
        new TRadioButton(GroupBox1, {.Left = 24,
                                     .Top = 48,
                                     .Width = 113,
                                     .Height = 17,
                                     .Caption = "Палладин",
                                     .OnClick = Event(&TNGForm::RadioButton2Click),
                                     .OnMouseMove = Event(&TNGForm::RadioButton2MouseMove)});
    RadioButton3 =
        new TRadioButton(GroupBox1, {.Left = 24,
                                     .Top = 72,
                                     .Width = 113,
                                     .Height = 17,
                                     .Caption = "Эльф",
                                     .OnClick = Event(&TNGForm::RadioButton3Click),
                                     .OnMouseMove = Event(&TNGForm::RadioButton3MouseMove)});
    RadioButton4 =
        new TRadioButton(GroupBox1, {.Left = 24,
                                     .Top = 96,
                                     .Width = 113,
                                     .Height = 17,
                                     .Caption = "Маг",
                                     .OnClick = Event(&TNGForm::RadioButton4Click),
                                     .OnMouseMove = Event(&TNGForm::RadioButton4MouseMove)});
    // Carries the hint about the name; the edit below sets none of its own.
    Label1 = new TLabel(this, {.Left = 8,
                               .Top = 136,
                               .Caption = "Введите имя:",
                               .OnMouseMove = Event(&TNGForm::Label1MouseMove)});
    // Left untouched, this text becomes the hero's name, since Button1Click takes the field as it
    // is.
    Edit1 = new TEdit(this, {.Left = 8,
                             .Top = 152,
                             .Width = 121,
                             .Height = 21,
                             .Text = "Игрок",
                             .AccessibleName = "Имя героя"});
    Button1 = new TButton(this, {.Left = 136,
                                 .Top = 152,
                                 .Width = 75,
                                 .Height = 25,
                                 .Caption = "Подтверждаю",
                                 .OnClick = Event(&TNGForm::Button1Click),
                                 .OnMouseMove = Event(&TNGForm::Button1MouseMove)});
    // Empty of class data until the first click on a radio button.
    Memo1 = new TMemo(
        this,
        {.Left = 216, .Top = 16, .Width = 185, .Height = 113, .AccessibleName = "Описание класса"});
    // A hint needs the cursor in the same place at two ticks in a row, so it appears about half a
    // second to a second after the cursor stops.
    Timer1 = new TTimer(this, {.Interval = 500, .OnTimer = Event(&TNGForm::Timer1Timer)});

    // Runs last, when the controls it lists exist. The confirm button comes first, ahead of the
    // classes and the name.
    SetTabOrder({Button1, RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit1, Memo1});
}
