// The hint buffer that hinted controls fill, and the black popup window that shows it.
#pragma once

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <array>

// Lines 1 to 10 of the pending hint at [0] to [9], and the font colour of each line.
// A hint is pending while line 1 is not empty.
extern std::array<QString, 10> hintLines;
extern std::array<TColor, 10> hintColors;
void ClearHint();

class Thint : public TForm {
public:
    Thint();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    // Label i shows line i.
    std::array<TLabel*, 10> Labels() const {
        return {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10};
    }

    void Label1Click(TObject* Sender);
    void FormDeactivate(TObject* Sender);

private:
    void CreateControls();
};

extern Thint* hint;
