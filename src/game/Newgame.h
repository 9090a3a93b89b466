// The new-character dialog: a class, a name, and the confirmation that starts the game.
#pragma once

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TNGForm : public TForm {
public:
    TNGForm();

    TGroupBox* GroupBox1;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton3;
    TRadioButton* RadioButton4;
    TLabel* Label1;
    TEdit* Edit1;
    TButton* Button1;
    TMemo* Memo1;

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void ShowClassPreview();

private:
    void CreateControls();
};

extern TNGForm* NGForm;
