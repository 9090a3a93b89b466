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

// A standard sizeable frame: the outer sizes of the descriptions include it.
constexpr int kFrameWidth = 4;
constexpr int kCaptionHeight = 19;

} // namespace

void SetModalHook(TModalHook hook) { modalHook = std::move(hook); }

TForm::TForm() : TControlOf(static_cast<QWidget*>(nullptr)) { InstallFormAccessibility(); }

void TForm::ApplyForm(const TFormProps& p) {
    setWindowTitle(p.Caption);
    Qt::WindowFlags flags = Qt::Window;
    if (p.BorderStyle == bsToolWindow)
        flags =
            Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else if (p.BorderStyle == bsNone)
        flags = Qt::Window | Qt::FramelessWindowHint;
    if (p.StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    // Keys reach the form only while it holds the focus itself; clicks never take it.
    setFocusPolicy(Qt::NoFocus);
    ApplyFont(this, p.Font);
    ApplyBackground(this, p.Color);
    const int w = p.ClientWidth >= 0 ? p.ClientWidth : p.Width - 2 * kFrameWidth;
    const int h =
        p.ClientHeight >= 0 ? p.ClientHeight : p.Height - 2 * kFrameWidth - kCaptionHeight;
    setFixedSize(w, h);
    centreOnShow = p.Position == poDesktopCenter;
    toolWindow = p.BorderStyle == bsToolWindow;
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
    if (!windowHandle()) CreateWindowHandle();
    TakeInputBesideModal();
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

void TForm::setVisible(bool visible) {
    // Windows does this itself; without a window manager nothing would be active.
    const bool handBack = !visible && isActiveWindow();
    TControlOf::setVisible(visible);
    if (handBack && shownOver && shownOver->isVisible()) shownOver->activateWindow();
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

void TForm::CentreOnScreen() {
    centreOnShow = false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QPoint centre = screen->availableGeometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

// Qt blocks every other window while an application-modal one is open, also those shown later;
// a window whose transient parent is the modal one is exempt.
void TForm::TakeInputBesideModal() {
    const QWidget* modal = QApplication::activeModalWidget();
    QWindow* parent = modal && modal != this ? modal->windowHandle() : nullptr;
    windowHandle()->setTransientParent(parent);
}

// Window managers such as openbox draw minimise and maximise buttons on a utility window whatever
// its hints allow; typed as a toolbar, a tool window keeps only its close box. Qt's xcb platform
// reads the type from this property when the window's flags change.
void TForm::CreateWindowHandle() {
    winId();
    if (!toolWindow) return;
    constexpr int kXcbToolbarType = 0x08;
    QWindow* window = windowHandle();
    window->setProperty("_q_xcb_wm_window_type", kXcbToolbarType);
    const Qt::WindowFlags flags = window->flags();
    window->setFlags(flags | Qt::WindowContextHelpButtonHint);
    window->setFlags(flags);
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
    if (isActiveWindow() && !isVisible() && shownOver && shownOver->isVisible())
        shownOver->activateWindow();
    if (isActiveWindow()) return;
    Fire(OnWindowDeactivate, Widget());
    // Only another window of the program taking over counts, not switching to another program.
    const QWidget* active = QApplication::activeWindow();
    if (active && active != this) Fire(OnDeactivate, Widget());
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
