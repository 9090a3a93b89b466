// The new-character dialog: a class, a name, and the confirmation that starts the game.
#pragma once

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

// Edits the global hero directly and keeps no copy of the choice; the controls only start the
// changes and show their result.
class TNGForm : public TForm {
public:
    TNGForm();

    // Parent of the four radio buttons, which makes them one exclusive choice.
    TGroupBox* GroupBox1;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton3;
    TRadioButton* RadioButton4;
    TLabel* Label1;
    TEdit* Edit1;
    TButton* Button1;
    // Rewritten whole by ShowClassPreview at each choice of class.
    TMemo* Memo1;
    TTimer* Timer1;

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    // Public because ChooseClass, a free function, calls it; it reads the hero, so the attributes
    // must be set first.
    void ShowClassPreview();

    // Hints
    void Timer1Timer(TObject* Sender);
    // Serves the group box as well as the form.
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void RadioButton1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void RadioButton2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void RadioButton3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void RadioButton4MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Button1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

private:
    void CreateControls();
};

extern TNGForm* NGForm;
