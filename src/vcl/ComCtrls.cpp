/*
 * Implements a tabbed page container, its pages and a bounded progress bar. A page registers
 * itself with its container while being constructed, and the first one becomes active without its
 * OnShow running. Tab clicks and page keys both end in SetActivePageIndex, which moves the active
 * index, the keyboard and the visible pane in a fixed order before OnShow runs.
 */
#include "ComCtrls.h"

#include <QApplication>
#include <algorithm>

namespace {
const char* const kButtonTabsStyle = R"(
QTabBar::tab { border: 1px solid #808080; border-radius: 2px; padding: 3px 10px; margin: 2px 1px;
               background: palette(button); }
QTabBar::tab:selected { background: palette(midlight); border-color: #404040; }
)";

// +1 for the next page, -1 for the previous one, 0 for any other key.
int PageStepOf(const QKeyEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier)) return 0;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    switch (e->key()) {
    case Qt::Key_Tab:
        return shift ? -1 : 1;
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_PageDown:
        return 1;
    case Qt::Key_PageUp:
        return -1;
    default:
        return 0;
    }
}

bool ClicksByKeyboard(const QKeyEvent* e) {
    return e->modifiers() == Qt::NoModifier &&
           (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space);
}

} // namespace

TPageControl::TPageControl(TControl* parent, const TProps& p)
    : TControlOf(parent->Widget()), tabs(new QTabBar(this)) {
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setStyleSheet(kButtonTabsStyle);
    ApplyCommon(p, Reads);
    QObject::connect(tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0) SetActivePageIndex(index);
    });
    window()->installEventFilter(this);
}

QRect TPageControl::PaneRect() const {
    const int top = tabs->sizeHint().height();
    return QRect(0, top, width(), height() - top);
}

void TPageControl::AddPage(TTabSheet* page) {
    pages.push_back(page);
    {
        // The first tab added becomes current; unblocked, that signal would run the page's OnShow
        // while the page is still being constructed.
        const QSignalBlocker quiet(tabs);
        tabs->addTab(page->windowTitle());
        tabs->resize(width(), tabs->sizeHint().height());
    }
    // Every page is laid out again, as a new tab can change the bar's height and so the pane's
    // top.
    for (TTabSheet* each : pages)
        each->setGeometry(PaneRect());
    if (active < 0) active = 0;
}

void TPageControl::SetActivePageIndex(int index) {
    if (index == active || index < 0 || index >= PageCount()) return;
    TTabSheet* left = ActivePage();
    const QWidget* focus = window()->focusWidget();
    const bool keyboardOnLeft = left && (focus == left || left->isAncestorOf(focus));
    // Must precede both SetVisible calls, because ShowWidget shows a pane only when its page is
    // the active one.
    active = index;
    {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(index);
    }
    TTabSheet* page = pages[index];
    page->SetVisible(true);
    page->raise();
    // Before the page left is hidden, which would hand the keyboard to the form.
    if (keyboardOnLeft) page->SelectFirst();
    if (left) left->SetVisible(false);
    page->Tell(ccPageShown);
    Fire(page->OnShow, page->Widget());
}

void TPageControl::SelectNextPage(bool forward) {
    if (PageCount() == 0) return;
    // Stepping back adds PageCount() - 1 so that the sum never goes negative: with 3 pages, page 0
    // goes to (0 + 2) % 3 = 2.
    const int step = forward ? 1 : PageCount() - 1;
    SetActivePageIndex((active + step) % PageCount());
}

void TPageControl::keyPressEvent(QKeyEvent* e) {
    // Keys that a control on a page leaves unused come here on their way to the form.
    if (const int step = PageStepOf(e)) {
        SelectNextPage(step > 0);
        e->accept();
        return;
    }
    TControlOf::keyPressEvent(e);
}

// The keys the form itself receives, before its own handler sees them.
bool TPageControl::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window() && e->type() == QEvent::KeyPress) {
        const QWidget* focus = QApplication::focusWidget();
        const int step = PageStepOf(static_cast<QKeyEvent*>(e));
        // Keys left unused by controls outside the pages also reach the form; the focus test keeps
        // those from changing the page.
        if (step && (focus == window() || !focus)) SelectNextPage(step > 0);
    }
    return TControlOf::eventFilter(watched, e);
}

TTabSheet::TTabSheet(TPageControl* owner, const TProps& p)
    : TControlOf(owner->Widget()), OnShow(p.OnShow), pageControl(owner) {
    setWindowTitle(p.Caption);
    // A page that holds the keyboard is read by its tab's caption.
    setAccessibleName(p.Caption);
    setAutoFillBackground(true);
    // Comes before AddPage, whose pane geometry replaces the bounds set here, and after the
    // caption is set as accessible name, so that a description's own AccessibleName wins.
    ApplyCommon(p, Reads);
    owner->AddPage(this);
    SetVisible(owner->ActivePage() == this);
}

int TTabSheet::PageIndex() const {
    for (int i = 0; i < pageControl->PageCount(); ++i)
        if (pageControl->Page(i) == this) return i;
    return -1;
}

void TTabSheet::SelectFirst() {
    QWidget* form = window();
    // The focus chain is a ring through the whole window, so the walk ends on returning to the
    // form.
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void TTabSheet::ShowWidget(bool value) { setVisible(value && pageControl->ActivePage() == this); }

void TTabSheet::keyPressEvent(QKeyEvent* e) {
    if (keyboardClick && ClicksByKeyboard(e)) {
        // The key is used up even when the control is hidden and Click does nothing.
        keyboardClick->Click();
        e->accept();
        return;
    }
    TControlOf::keyPressEvent(e);
}

TProgressBar::TProgressBar(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setRange(0, p.MaxValue);
    // A new QProgressBar holds a value below its minimum, here -1; this makes Position start at 0.
    setValue(0);
    setTextVisible(false);
    ApplyCommon(p, Reads);
}

void TProgressBar::SetPosition(int position) {
    // With a maximum of 100, 130 becomes 100; a second 130 then equals value(), and listeners are
    // not told again.
    const int kept = std::clamp(position, minimum(), maximum());
    if (kept == value()) return;
    setValue(kept);
    Tell(ccValueChanged);
}
