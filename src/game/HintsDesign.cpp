// Form description of the hint window.
#include "Hints.h"

#include "vcl/Accessibility.h"

// Builds a borderless black window of ten label lines stacked from top to bottom; a click on the
// form or on any line goes to the same handler, Label1Click.
void Thint::CreateControls() {
    ApplyForm({.Caption = "hint",
               .ClientWidth = 132,
               .ClientHeight = 204,
               .BorderStyle = bsNone,
               .StayOnTop = true,
               .Position = poDesigned,
               .Color = clBlack,
               .OnDeactivate = Event(&Thint::FormDeactivate),
               .OnClick = Event(&Thint::Label1Click)});
    SetLeft(400);
    SetTop(128);
    AnnounceAsToolTip(this);

    TLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                         &Label6, &Label7, &Label8, &Label9, &Label10};
    // Lines start at 2 and step by 20, so the tenth sits at 182 and ends at 202, just inside the
    // client height of 204.
    int top = 2;
    for (TLabel** label : labels) {
        *label =
            new TLabel(this, {.Left = 8,
                              .Top = top,
                              .Height = 20,
                              .Font = {.Name = "Comic Sans MS", .Height = 15, .Color = clWhite},
                              .Color = clBlack,
                              .OnClick = Event(&Thint::Label1Click)});
        top += 20;
    }
}
