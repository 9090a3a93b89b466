// The main menu and the program's start-up.
#pragma once

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Platform.h"

#include <QIcon>

class TMenuForm : public TForm {
public:
    TMenuForm();

    TButton* Button1;
    TButton* Button2;
    TButton* Button5;
    TButton* Button3;
    TButton* Button4;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

private:
    void CreateControls();
};

extern TMenuForm* MenuForm;

// Registers the pictures and icons carried inside the program, first thing at start-up: a static
// library's resources are linked in only when something refers to them.
void InitResources();
// Creates the seven windows in start-up order; the first becomes the main window.
void CreateForms();
// Reports, in a message box and on standard error, a sprite the hero could not load at start-up;
// true when there was one and the game cannot start.
bool ReportSpriteFailure();
// The program's icon at the sizes window managers show, carried inside the program so that its
// windows have it also when it is not installed.
QIcon GameIcon();
// Initialises the application, creates the windows and runs the event loop. An exception that
// escapes them is shown in the exception box, with an empty message when it is not a standard one.
void RunGame();
// The one line on stderr when no display can be reached: each platform's failure once, in the
// order they were tried (MainDisplay.cpp).
QString NoDisplayMessage(const QList<TPlatformFailure>& failures);
// The line on stderr once the game runs on Wayland itself, where no hint opens at the cursor.
QString WaylandLimitationMessage();
// Writes it there, once the application has connected, when it runs on Wayland.
void ReportWaylandLimitation();
// The whole program: the display check (with its limit for an answer), seed, windows, event loop;
// 1 when no display can be reached or the sprites failed.
int GameMain(int argc, char** argv,
             std::chrono::milliseconds displayAnswerLimit = kDisplayAnswerLimit);
