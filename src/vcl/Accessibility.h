// What assistive technology (a screen reader) is told of the windows and controls: the one unit
// that builds their accessible interfaces and hears what the controls say changed.
#pragma once

#include <QString>

class TControl;

// Before the first window. Forms are frames to assistive technology, and modal dialogs while they
// are shown modally; bars are read-only progress bars described by their percentage; a page
// control's tabs are selected, not focused.
void InstallAccessibility();

// A form that pops up to explain something: a tool tip, named by the lines it shows, so that a
// screen reader reads them when it opens.
void AnnounceAsToolTip(TControl* form);

// Says `text` to a screen reader, as a notification of the window of `control`, once the handler
// running now returns to the event loop; what one handler says is said in one go, in order. Only
// while that window is shown.
void Announce(const TControl* control, const QString& text);
