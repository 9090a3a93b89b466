// The base of every control: its own visible flag, bounds, font, and the mouse events.
#pragma once

#include "Events.h"
#include "Types.h"

#include <QAbstractButton>
#include <QHideEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QWidget>
#include <type_traits>

class TControl;

// What a control tells assistive technology of itself. The control only says what changed; what a
// screen reader hears of it is the accessibility unit's business.
enum TControlChange {
    ccShown,             // came on the screen
    ccHidden,            // left it
    ccKeyboardGivenBack, // became hidden while it held the keyboard, which its form now holds
    ccPageShown,         // the page its page control shows now
    ccValueChanged,      // the value the control shows
};
using TChangeListener = void (*)(const TControl* control, TControlChange change);

// The game speaks to its controls only through this API. The Qt widget behind a control is for
// the layer and the tests, through Widget().
class TControl {
public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    QWidget* Widget() const { return self; }
    // The control whose widget this is; nullptr for a widget of no control.
    static TControl* Of(const QWidget* widget);
    // The one listener of every control's changes, until another is set; none hears them before.
    // Returns the listener it replaces.
    static TChangeListener ListenToChanges(TChangeListener listener);

    // The control's own flag, independent of whether its parent or window is shown.
    bool Visible() const { return visible; }
    virtual void SetVisible(bool value);
    // On the screen: the control's flag, its parents' and its window's are all set.
    bool Showing() const { return self->isVisible(); }

    int Left() const { return self->x(); }
    int Top() const { return self->y(); }
    int Width() const {
        SettleSize();
        return self->width();
    }
    int Height() const {
        SettleSize();
        return self->height();
    }
    virtual void SetLeft(int value) { self->move(value, self->y()); }
    virtual void SetTop(int value) { self->move(self->x(), value); }

    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;
    // Runs OnClick, unless the control is hidden: a hidden control is never activated.
    void Click();

protected:
    explicit TControl(QWidget* widget);
    // Geometry, font, colour, visibility and events: what every control takes from its description.
    // `reads` are the fields the control reads; a debug build stops at a description that sets
    // another one, which would do nothing.
    void ApplyCommon(const TProps& p, TPropsFields reads);
    void HandleMouseMove(QMouseEvent* e);
    // A control that becomes hidden, itself or with a parent, gives the keyboard back to its form,
    // which then holds it itself; Qt would pass it to the next control shown, or leave it here.
    void HandBackKeyboard();
    void Tell(TControlChange change) const;
    // Resizes the widget to the size the control put off taking, for a control that sizes itself
    // only when needed.
    virtual void SettleSize() const {}
    // Shows or hides the widget as the flag says; a control that is shown only under a condition
    // overrides it.
    virtual void ShowWidget(bool value) { self->setHidden(!value); }

private:
    QWidget* self;
    bool visible = true;
};

// One control class per Qt widget: the widget plus the layer's mouse semantics. Every move over
// the control stops here, whether or not it has a handler; it never reaches the parent. The
// widget is a protected base: outside the layer's classes it is reached only through Widget().
template <class W> class TControlOf : protected W, public TControl {
public:
    W* Widget() { return this; }
    const W* Widget() const { return this; }

protected:
    explicit TControlOf(QWidget* parent) : W(parent), TControl(this) {}

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        W::mouseMoveEvent(e);
        HandleMouseMove(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        W::mouseReleaseEvent(e);
        // Buttons report clicks through their own signal.
        if constexpr (!std::is_base_of_v<QAbstractButton, W>) {
            if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()))
                Click();
        }
    }
    void showEvent(QShowEvent* e) override {
        W::showEvent(e);
        if (!e->spontaneous()) Tell(ccShown);
    }
    void hideEvent(QHideEvent* e) override {
        W::hideEvent(e);
        if (e->spontaneous()) return;
        Tell(ccHidden);
        // Not when the whole window goes: it keeps its focus for the next showing.
        if (this->window()->isVisible()) HandBackKeyboard();
    }
};

// Sets a flag to the opposite of its current value: the way the game enters and leaves modes.
inline void Flip(TControl* control) { control->SetVisible(!control->Visible()); }

// The names of the fields that the description sets (to other than their defaults) and that are
// not among `reads`, in the order of TProps.
QStringList IgnoredFields(const TProps& p, TPropsFields reads);

// Applies a font description over the widget's inherited font.
void ApplyFont(QWidget* widget, const TFont& font);
void ApplyBackground(QWidget* widget, TColor color);
