/*
 * Builds the help dialog from its form description; its button closes it.
 */
#include "Help.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm() { CreateControls(); }

void THelpForm::Button1Click(TObject*) { Close(); }
