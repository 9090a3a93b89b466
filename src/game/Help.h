// The help dialog with the game's credit.
#pragma once

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class THelpForm : public TForm {
public:
    THelpForm();

    TMemo* Memo1;
    TButton* Button1;

    void Button1Click(TObject* Sender);

private:
    void CreateControls();
};

extern THelpForm* HelpForm;
