/*
 * Builds the options dialog, whose one button just closes it.
 */
#include "Options.h"

TOptionsForm* OptionsForm = nullptr;

TOptionsForm::TOptionsForm() { CreateControls(); }

void TOptionsForm::Button1Click(TObject*) { Close(); }
