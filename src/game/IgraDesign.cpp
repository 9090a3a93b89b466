// Form description of the game window.
#include "Igra.h"

// Builds the frame of the window: the form with its keyboard and mouse events, five tab sheets,
// five timers, and a few controls on the map and inventory sheets. The four page functions then
// fill the other controls in, each using its sheet as parent, so the sheets have to exist before
// they run. FormShow serves both the form and the map's sheet, and FormKeyboardLost serves both
// events that take the keyboard away from the form.
void TGame::CreateControls() {
    ApplyForm({.Caption = "Grimhollow",
               .Width = 830,
               .Height = 640,
               .OnShow = Event(&TGame::FormShow),
               .OnMouseMove = Event(&TGame::FormMouseMove),
               .OnKeyDown = Event(&TGame::FormKeyDown),
               .OnKeyUp = Event(&TGame::FormKeyUp),
               .OnWindowDeactivate = Event(&TGame::FormKeyboardLost),
               .OnKeyboardToControl = Event(&TGame::FormKeyboardLost)});

    PageControl1 = new TPageControl(this, {.Left = 0, .Top = 0, .Width = 801, .Height = 599});
    TabSheet1 =
        new TTabSheet(PageControl1, {.Caption = "Карта", .OnShow = Event(&TGame::FormShow)});
    TabSheet2 = new TTabSheet(
        PageControl1, {.Caption = "Инфо", .OnMouseMove = Event(&TGame::TabSheet2MouseMove)});
    TabSheet3 = new TTabSheet(
        PageControl1, {.Caption = "Город", .OnMouseMove = Event(&TGame::TabSheet3MouseMove)});
    TabSheet4 = new TTabSheet(PageControl1, {.Caption = "Инвентарь"});
    TabSheet5 = new TTabSheet(
        PageControl1, {.Caption = "Драка", .OnMouseMove = Event(&TGame::TabSheet5MouseMove)});

    // Starts at 400, right under the 400-pixel-high picture that CreateMapPage puts on the same
    // sheet.
    Panel1 = new TPanel(TabSheet1, {.Left = 0, .Top = 400, .Width = 401, .Height = 113});
    Label43 = new TLabel(Panel1, {.Left = 8,
                                  .Top = 8,
                                  .Caption = "Не все статы распределены!",
                                  .Font = {.Name = "Times New Roman",
                                           .Height = 19,
                                           .Style = fsItalic | fsUnderline,
                                           .Color = clRed}});

    Label54 = new TLabel(
        TabSheet4,
        {.Left = 96,
         .Top = 48,
         .Caption = "Типа, пока только меч у вас и все!",
         .Font = {.Name = "Courier", .Height = 20, .Style = fsBold | fsItalic, .Color = clGreen}});

    Timer1 = new TTimer(this, {.Interval = 100, .OnTimer = Event(&TGame::Timer1Timer)});
    Timer2 = new TTimer(this, {.Interval = 500, .OnTimer = Event(&TGame::Timer2Timer)});
    Timer3 = new TTimer(this, {.Interval = 2000, .OnTimer = Event(&TGame::Timer3Timer)});
    // The one timer created disabled: Timer4Timer does not run until something enables it.
    Timer4 = new TTimer(this,
                        {.Interval = 100, .Enabled = false, .OnTimer = Event(&TGame::Timer4Timer)});
    Regenerate = new TTimer(this, {.Interval = 5000, .OnTimer = Event(&TGame::RegenerateTimer)});

    CreateMapPage();
    CreateInfoPage();
    CreateTownPage();
    CreateFightPage();
    // Page indices count from zero, so 2 opens the window on the town page, TabSheet3.
    PageControl1->SetActivePageIndex(2);
}
