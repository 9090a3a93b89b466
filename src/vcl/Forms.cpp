#include "Forms.h"

#include "Accessibility.h"
#include "Dialogs.h"
#include "Platform.h"
#include "WindowSystem.h"

#include <QEventLoop>
#include <QScreen>
#include <QWindow>

#include <cstdio>

TApplication* Application = nullptr;

namespace {

TModalHook modalHook;

// The program's active form when another program took over: the next of its forms to be
// activated takes over from it.
QPointer<QWidget> leftForAnotherProgram;

// A standard sizeable frame: the outer sizes of the descriptions include it.
constexpr int kFrameWidth = 4;
constexpr int kCaptionHeight = 19;

// Ordinary top-level windows, which every window manager frames, lists and stacks alike: a tool
// window asks for a title and a close box only. A borderless window is a popup that the program
// places and stacks itself, as tooltips are: no window manager frames it, moves it back onto the
// screen or lists it.
Qt::WindowFlags WindowFlagsOf(const TFormProps& p) {
    Qt::WindowFlags flags = Qt::Window;
    if (p.BorderStyle == bsToolWindow)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else if (p.BorderStyle == bsNone)
        flags = Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint;
    if (p.StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

} // namespace

void SetModalHook(TModalHook hook) { modalHook = std::move(hook); }

TForm::TForm() : TControlOf(static_cast<QWidget*>(nullptr)) { InstallFormAccessibility(); }

void TForm::ApplyForm(const TFormProps& p) {
    setWindowTitle(p.Caption);
    setWindowFlags(WindowFlagsOf(p));
    // Keys reach the form only while it holds the focus itself; clicks never take it.
    setFocusPolicy(Qt::NoFocus);
    ApplyFont(this, p.Font);
    ApplyBackground(this, p.Color);
    const int w = p.ClientWidth >= 0 ? p.ClientWidth : p.Width - 2 * kFrameWidth;
    const int h =
        p.ClientHeight >= 0 ? p.ClientHeight : p.Height - 2 * kFrameWidth - kCaptionHeight;
    setFixedSize(w, h);
    centreOnShow = p.Position == poDesktopCenter;
    OnShow = p.OnShow;
    OnDeactivate = p.OnDeactivate;
    OnClick = p.OnClick;
    OnMouseMove = p.OnMouseMove;
    OnKeyDown = p.OnKeyDown;
    OnKeyUp = p.OnKeyUp;
    OnWindowDeactivate = p.OnWindowDeactivate;
    OnKeyboardToControl = p.OnKeyboardToControl;
}

void TForm::SetVisible(bool value) {
    if (value)
        Show();
    else
        Close();
}

void TForm::Show() {
    if (isVisible()) raise();
    if (!windowHandle()) winId();
    windowHandle()->setTransientParent(Owner());
    shownOver = QApplication::activeWindow();
    show();
    activateWindow();
}

void TForm::ShowModal() {
    if (modalHook) {
        Show();
        modalHook(this);
        return;
    }
    BecomeDialog();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop = &loop;
    Show();
    // Hiding the form ends the loop, and so does the end of the application.
    if (isVisible() && !Application->Terminated()) loop.exec();
    modalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
}

// A form shown modally is a dialog, which window managers keep above its owner and leave out of
// task lists.
void TForm::BecomeDialog() {
    if (windowType() != Qt::Dialog)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

void TForm::setVisible(bool visible) {
    // Windows does this itself; without a window manager nothing would be active.
    const QWidget* active = QApplication::activeWindow();
    // A form the window manager does not look after may hold the keyboard before Qt hears of it.
    const bool handBack =
        !visible && (active == this || (BypassesWindowManager() && active == shownOver));
    TControlOf::setVisible(visible);
    if (handBack) HandActivationBack();
}

bool TForm::BypassesWindowManager() const {
    return windowFlags().testFlag(Qt::BypassWindowManagerHint);
}

void TForm::HandActivationBack() {
    if (!shownOver || !shownOver->isVisible()) return;
    shownOver->activateWindow();
    if (BypassesWindowManager()) ReturnKeyboardTo(shownOver);
}

void TForm::hideEvent(QHideEvent* e) {
    TControlOf::hideEvent(e);
    if (modalLoop && !e->spontaneous()) modalLoop->quit();
}

void TForm::SetFocus() {
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TForm::showEvent(QShowEvent* e) {
    TControlOf::showEvent(e);
    if (e->spontaneous()) return;
    if (centreOnShow) CentreOnScreen();
    Fire(OnShow, Widget());
}

// Centred, but never with the title bar or the left edge off the screen, where nothing reaches it.
void TForm::CentreOnScreen() {
    centreOnShow = false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QPoint centre = area.center();
    move(std::max(area.left(), centre.x() - width() / 2),
         std::max(area.top(), centre.y() - height() / 2));
}

// Window managers keep a window above the one it is transient for. Qt blocks every other window
// while an application-modal one is open, also those shown later, except a window transient for
// the modal one. A modal form belongs to the main form.
QWindow* TForm::Owner() const {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this) return modal->windowHandle();
    const TForm* main = Application ? Application->MainForm : nullptr;
    if (isModal() && main && main != this) return main->windowHandle();
    return nullptr;
}

void TForm::closeEvent(QCloseEvent* e) {
    TControlOf::closeEvent(e);
    if (Application && Application->MainForm == this) Application->Terminate();
}

void TForm::changeEvent(QEvent* e) {
    TControlOf::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    // An activation asked for by Show can arrive after the form was closed again: it goes back
    // to the window the form was shown over.
    if (isActiveWindow() && !isVisible()) HandActivationBack();
    if (isActiveWindow()) {
        TakeOverFromTheLastActive();
        return;
    }
    Fire(OnWindowDeactivate, Widget());
    // Only another window of the program taking over counts, not switching to another program;
    // that counts when the program comes back to another of its windows.
    const QWidget* active = QApplication::activeWindow();
    if (active && active != this) Fire(OnDeactivate, Widget());
    if (!active) leftForAnotherProgram = this;
}

void TForm::TakeOverFromTheLastActive() {
    auto* last = static_cast<TForm*>(leftForAnotherProgram.data());
    leftForAnotherProgram = nullptr;
    if (last && last != this && last->isVisible()) Fire(last->OnDeactivate, last->Widget());
}

void TForm::focusOutEvent(QFocusEvent* e) {
    TControlOf::focusOutEvent(e);
    if (isAncestorOf(QApplication::focusWidget())) Fire(OnKeyboardToControl, Widget());
}

bool TForm::HoldsKeyboard() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus == this || (focus == nullptr && isActiveWindow());
}

void TForm::keyPressEvent(QKeyEvent* e) {
    e->accept();
    if (!HoldsKeyboard()) return;
    WORD key = VirtualKeyOf(e);
    Fire(OnKeyDown, Widget(), key, e->modifiers());
}

void TForm::keyReleaseEvent(QKeyEvent* e) {
    e->accept();
    if (e->isAutoRepeat() || !HoldsKeyboard()) return;
    WORD key = VirtualKeyOf(e);
    Fire(OnKeyUp, Widget(), key, e->modifiers());
}

WORD VirtualKeyOf(const QKeyEvent* e) {
    const int key = e->key();
    // Qt's codes of Latin letters and digits are the platform's.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    // Letter keys of the ЙЦУКЕН layout, in the order of the Latin letters on the same keys.
    static const QString cyrillicOnLatin = QStringLiteral("ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ");
    if (key > 0xFF && key <= 0xFFFF) {
        const int letter = cyrillicOnLatin.indexOf(QChar(key));
        if (letter >= 0) return WORD(vkA + letter);
    }
    static constexpr std::pair<int, WORD> otherKeys[] = {
        {Qt::Key_Left, vkLeft},    {Qt::Key_Up, vkUp},         {Qt::Key_Right, vkRight},
        {Qt::Key_Down, vkDown},    {Qt::Key_Space, vkSpace},   {Qt::Key_Return, vkReturn},
        {Qt::Key_Enter, vkReturn}, {Qt::Key_Escape, vkEscape}, {Qt::Key_Backspace, vkBack},
        {Qt::Key_Tab, vkTab},      {Qt::Key_Shift, vkShift},   {Qt::Key_Control, vkControl},
        {Qt::Key_Alt, vkMenu}};
    for (const auto& [qtKey, code] : otherKeys)
        if (key == qtKey) return code;
    return 0;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    installEventFilter(this);
    SetExceptionReporter([this](const QString& message) { ShowException(message); });
    ReleaseDisplayCheck();
    if (platformName().startsWith("wayland"))
        std::fprintf(stderr, "%s\n", WaylandLimitation().toUtf8().constData());
}

TApplication::~TApplication() { SetExceptionReporter({}); }

void TApplication::SetTitle(const QString& value) {
    title = value;
    SetMessageBoxTitle(value);
}

// A hidden window left active holds the keyboard where nothing can use it. A click gives it to
// the window under the click, as a window manager would.
bool TApplication::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        QWidget* window = static_cast<QWidget*>(watched)->window();
        const QWidget* active = activeWindow();
        if (window->isVisible() && window != active && (!active || !active->isVisible()))
            window->activateWindow();
    }
    return QApplication::eventFilter(watched, e);
}

void TApplication::Initialize() {
    InsertFontSubstitutions();
    setQuitOnLastWindowClosed(false);
}

int TApplication::Run() {
    if (MainForm) MainForm->Show();
    if (terminated) return 0;
    return exec();
}

void TApplication::Terminate() {
    terminated = true;
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::ShowException(const QString& message) {
    ShowMessageBox(message, QMessageBox::Critical);
}
