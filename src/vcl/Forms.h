// Windows and the application object.
#pragma once

#include "Controls.h"
#include "Keys.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <optional>

enum TFormBorderStyle { bsSizeable, bsToolWindow, bsNone };
// Where a form first appears: where its code puts it, or centred on the desktop.
enum TPosition { poDesigned, poDesktopCenter };

struct TFormProps {
    QString Caption{};
    int Width = -1; // outer size, frame and caption bar included
    int Height = -1;
    int ClientWidth = -1; // or the client area itself
    int ClientHeight = -1;
    TFormBorderStyle BorderStyle = bsSizeable;
    bool StayOnTop = false;
    TPosition Position = poDesktopCenter;
    TColor Color = clDefault;
    TFont Font{.Name = "MS Sans Serif", .Height = 11};
    TNotifyEvent OnShow{};
    TNotifyEvent OnDeactivate{};
    TNotifyEvent OnClick{};
    TMouseMoveEvent OnMouseMove{};
    TKeyEvent OnKeyDown{};
    TKeyEvent OnKeyUp{};
    // Also when another program takes the keyboard, unlike OnDeactivate.
    TNotifyEvent OnWindowDeactivate{};
    TNotifyEvent OnKeyboardToControl{};
};

// A top-level window, centred on the screen when first shown unless its description says
// otherwise. Closing it only hides it, except for the application's main form, whose closing
// ends the program. A form shown while a modal form is open takes input, as the modal form does.
// Closing the active form gives the keyboard back to the window that was active when it opened.
// Escape closes a form shown modally.
class TForm : public TControlOf<QWidget> {
public:
    // A form has no flag of its own apart from its window's being shown: Showing().
    bool Visible() const = delete;
    // Shows or closes the form.
    void SetVisible(bool value) override;

    void Show();
    // Blocks until the form is closed.
    void ShowModal();
    void Close() { close(); }
    // Gives the keyboard to the form itself, activating its window.
    void SetFocus();

    // On the screen, in the screen's own pixels, as the cursor's position is (GetCursorPos).
    void SetLeft(int value) override;
    void SetTop(int value) override;

    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientWidth(int value) { setFixedSize(value, height()); }
    void SetClientHeight(int value) { setFixedSize(width(), value); }

    TNotifyEvent OnShow{};
    // Another window of the program became the active window, also after another program was
    // active in between.
    TNotifyEvent OnDeactivate{};
    TKeyEvent OnKeyDown{};
    TKeyEvent OnKeyUp{};
    // The window stopped being the active window, whoever took over: another of the program's
    // windows, another program, or none.
    TNotifyEvent OnWindowDeactivate{};
    // The form itself held the keyboard and one of its controls took it (a click, Tab): the keys,
    // and the release of a key held down, go to that control from now on.
    TNotifyEvent OnKeyboardToControl{};

protected:
    TForm();
    // Applies the window's own description; the controls come after it.
    void ApplyForm(const TFormProps& p);
    // Binds a handler of the derived form to an event of the description.
    template <class F, class... A> std::function<void(A...)> Event(void (F::*handler)(A...)) {
        return [this, handler](A... args) { (static_cast<F*>(this)->*handler)(args...); };
    }

    void setVisible(bool visible) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool HoldsKeyboard() const;
    void CentreOnScreen();
    // Brings the frame's top-left corner onto the screen once the window manager has framed the
    // window: some keep the client where it was put and draw the title bar above it. False while
    // the window has no frame yet.
    bool KeepFrameOnScreen();
    void MoveFrameTo(QPoint corner);
    void PlaceAt(QPoint screenPixels);
    QWindow* Owner() const;
    void BecomeDialog();
    bool BypassesWindowManager() const;
    // Gives the activation back to the window the form was shown over, if it is still shown.
    void HandActivationBack();
    // The form became active: the program's window that was active before another program took
    // over is deactivated now.
    void TakeOverFromTheLastActive();
    bool centreOnShow = true;
    // Where SetLeft and SetTop put the form, in the screen's pixels; none once it is centred.
    std::optional<QPoint> placedAt;
    QPointer<QWidget> shownOver;
    QEventLoop* modalLoop = nullptr;
};

// The platform's virtual-key code of a key event: letters by their physical key, also under a
// Cyrillic layout; 0 for keys that have none here.
WORD VirtualKeyOf(const QKeyEvent* e);

class TApplication : public QApplication {
public:
    // Exceptions that escape handlers are shown in its exception box while it lives. Assistive
    // technology reads every window and control made after it.
    TApplication(int& argc, char** argv);
    ~TApplication() override;
    // Font substitutions and window policy; before the first form is created.
    void Initialize();
    template <class T> void CreateForm(T*& form) {
        form = new T();
        forms << form;
        if (!MainForm) MainForm = form;
    }
    // The forms made with CreateForm, in the order of their creation.
    const QList<TForm*>& Forms() const { return forms; }
    // Shows the main form and runs the event loop until Terminate.
    int Run();
    // Ends the event loop once the current handler returns to it.
    void Terminate();
    bool Terminated() const { return terminated; }
    // The default exception box for an exception that escaped a handler.
    void ShowException(const QString& message);

    // The title of message boxes; windows show their own captions.
    const QString& Title() const { return title; }
    void SetTitle(const QString& value);

    TForm* MainForm = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString title;
    bool terminated = false;
    QList<TForm*> forms;
};

extern TApplication* Application;

// Test seam: while set, ShowModal shows the form without blocking and hands it to the hook.
using TModalHook = std::function<void(TForm*)>;
void SetModalHook(TModalHook hook);
