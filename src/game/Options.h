// The options dialog: there is nothing to set yet.
#pragma once

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TOptionsForm : public TForm {
public:
    TOptionsForm();

    TLabel* Label1;
    TButton* Button1;

    void Button1Click(TObject* Sender);

private:
    void CreateControls();
};

extern TOptionsForm* OptionsForm;
