// What assistive technology (a screen reader) is told of the forms.
#pragma once

#include <QAccessibleWidget>
#include <functional>

class TControl;
class TForm;

// A form is a frame to assistive technology, and a modal dialog while it is shown modally.
// Installed by the first form made.
void InstallFormAccessibility();

// A form that pops up to explain something: a tool tip, named by the lines it shows, so that a
// screen reader reads them when it opens.
void AnnounceAsToolTip(TForm* form);

// Says `text` to a screen reader, as a notification of the window of `control`, once the handler
// running now returns to the event loop; what one handler says is said in one go, in order. Only
// while that window is shown.
void Announce(const TControl* control, const QString& text);

// Says where the keyboard went within `area`: its name and the controls there that Tab reaches,
// as they are once the handler running now returns.
void AnnounceArea(QWidget* area);

// Tells assistive technology that the widget came on the screen or left it, with every state that
// says so: Qt's bridge reports only `showing`, and readers keep the `visible` they met first.
void AnnounceOnScreen(QWidget* widget, bool shown);

// A bar that only shows how far something has gone: a read-only progress bar described by that
// percentage. It has no value interface: for anything with one, Qt's bridge offers raising and
// lowering the value, which nobody but the game can do here.
class TBarAccessible : public QAccessibleWidget {
public:
    TBarAccessible(QWidget* bar, std::function<int()> percent);
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    // Tells assistive technology that the percentage changed, when something listens.
    static void PercentChanged(QWidget* bar);

private:
    std::function<int()> percent;
};
