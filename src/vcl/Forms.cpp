#include "Forms.h"

#include "Accessibility.h"
#include "Dialogs.h"
#include "Platform.h"

#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>

TApplication* Application = nullptr;

namespace {

TModalHook modalHook;

// The program's active form when another program took over: the next of its forms to be
// activated takes over from it.
QPointer<QWidget> leftForAnotherProgram;

// A standard sizeable frame: the outer sizes of the descriptions include it.
constexpr int kFrameWidth = 4;
constexpr int kCaptionHeight = 19;
// How long a window manager may take to frame a window: 40 looks, 50 ms apart.
constexpr int kFrameLooks = 40;
constexpr int kFrameLookInterval = 50;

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

TForm::TForm() : TControlOf(static_cast<QWidget*>(nullptr)) {}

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
    // Qt maps the window where its own position says, a pixel off at some scales.
    if (placedAt) PlaceWindowAt(this, placedAt->x(), placedAt->y());
    activateWindow();
}

void TForm::SetLeft(int value) {
    PlaceAt({value, placedAt ? placedAt->y() : qRound(y() * devicePixelRatioF())});
}

void TForm::SetTop(int value) {
    PlaceAt({placedAt ? placedAt->x() : qRound(x() * devicePixelRatioF()), value});
}

void TForm::PlaceAt(QPoint screenPixels) {
    placedAt = screenPixels;
    move((QPointF(screenPixels) / devicePixelRatioF()).toPoint());
    PlaceWindowAt(this, screenPixels.x(), screenPixels.y());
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

// Centred, frame and all, but never with the title bar or the left edge off the screen, where
// nothing reaches it. The frame is known only once the window manager has framed the window, and
// nothing tells the window of it, so the corner is looked at again for a while.
void TForm::CentreOnScreen() {
    centreOnShow = false;
    placedAt.reset();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QPoint centre = area.center();
    const QSize outer = frameGeometry().size();
    MoveFrameTo({std::max(area.left(), centre.x() - outer.width() / 2),
                 std::max(area.top(), centre.y() - outer.height() / 2)});
    if (!WindowManagerMovesWindows()) return;
    auto* watch = new QTimer(this);
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch, looks = 0]() mutable {
        if (KeepFrameOnScreen() || ++looks == kFrameLooks) watch->deleteLater();
    });
    watch->start(kFrameLookInterval);
}

// Some window managers (icewm, metacity, mutter) keep the client of a window taller than the
// screen at its top, title bar above it, and refuse to move it down: such a window is made to fit,
// frame and all; the forms' larger windows have only their empty bottom and right margins there.
bool TForm::KeepFrameOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool qtSeesFrame = frameGeometry() != geometry();
    const QRect frame = qtSeesFrame ? frameGeometry() : geometry().marginsAdded(FrameExtents(this));
    if (frame == geometry() || !screen) return false;
    const QRect area = screen->availableGeometry();
    const QSize over = (frame.size() - area.size()).expandedTo({0, 0});
    if (over.width() > 0 || over.height() > 0) setFixedSize(size() - over);
    const QPoint corner(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
    if (corner == frame.topLeft()) return true;
    if (qtSeesFrame)
        MoveFrameTo(corner);
    else
        move(corner + geometry().topLeft() - frame.topLeft());
    return false;
}

// The frame's corner, also before the window manager has framed the window: it is asked to put
// the frame there (north-west gravity), where a plain move would put the client.
void TForm::MoveFrameTo(QPoint corner) {
    move(corner);
    if (QWindow* window = windowHandle()) window->setFramePosition(corner);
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
    // As desktop dialogs do, wherever their keyboard is.
    if (e->key() == Qt::Key_Escape && isModal()) {
        Close();
        return;
    }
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
    InstallAccessibility();
    installEventFilter(this);
    SetExceptionReporter([this](const QString& message) { ShowException(message); });
    ReleaseDisplayCheck();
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
