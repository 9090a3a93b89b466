#include "ComCtrls.h"

#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <algorithm>
#include <map>

namespace {
const char* const kButtonTabsStyle = R"(
QTabBar::tab { border: 1px solid #808080; border-radius: 2px; padding: 3px 10px; margin: 2px 1px;
               background: palette(button); }
QTabBar::tab:selected { background: palette(midlight); border-color: #404040; }
)";

// One tab of a page control: the page shown is its selected tab; the tabs never hold the
// keyboard, so none is focused.
class TTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TTabAccessible(QTabBar* tabs, int index) : tabs(tabs), index(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    bool isValid() const override { return tabs && index < tabs->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return tabs->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(tabs);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? tabs->tabText(index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect tab = tabs->tabRect(index);
        return QRect(tabs->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.selected = tabs->currentIndex() == index;
        s.invisible = !tabs->isVisible();
        s.offscreen = s.invisible;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) tabs->setCurrentIndex(index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> tabs;
    int index;
};

// The tabs of a page control, one child each; a child is made once and kept while the tabs live.
class TTabsAccessible : public QAccessibleWidget {
public:
    explicit TTabsAccessible(QTabBar* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~TTabsAccessible() override {
        for (const auto& [index, id] : children)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Tabs()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto known = children.find(index);
        if (known == children.end())
            known = children
                        .emplace(index, QAccessible::registerAccessibleInterface(
                                            new TTabAccessible(Tabs(), index)))
                        .first;
        return QAccessible::accessibleInterface(known->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = Tabs()->tabAt(Tabs()->mapFromGlobal(QPoint(x, y)));
        return child(index);
    }

private:
    QTabBar* Tabs() const { return static_cast<QTabBar*>(widget()); }
    mutable std::map<int, QAccessible::Id> children;
};

// Qt's own tabs report the current one focused rather than selected; the bar reports its percent.
QAccessibleInterface* PagesAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    auto* tabs = qobject_cast<QTabBar*>(widget);
    if (tabs && dynamic_cast<TPageControl*>(TControl::Of(tabs->parentWidget())))
        return new TTabsAccessible(tabs);
    auto* bar = dynamic_cast<TProgressBar*>(TControl::Of(widget));
    if (bar)
        return new TBarAccessible(bar->Widget(), [bar] {
            const int maximum = bar->Widget()->maximum();
            return maximum == 0 ? 0 : bar->Position() * 100 / maximum;
        });
    return nullptr;
}

void InstallPagesAccessibility() {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(PagesAccessible), true);
}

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
    InstallPagesAccessibility();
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
        const QSignalBlocker quiet(tabs);
        tabs->addTab(page->windowTitle());
        tabs->resize(width(), tabs->sizeHint().height());
    }
    for (TTabSheet* each : pages)
        each->setGeometry(PaneRect());
    if (active < 0) active = 0;
}

void TPageControl::SetActivePageIndex(int index) {
    if (index == active || index < 0 || index >= PageCount()) return;
    TTabSheet* left = ActivePage();
    const QWidget* focus = window()->focusWidget();
    const bool keyboardOnLeft = left && (focus == left || left->isAncestorOf(focus));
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
    if (QApplication::focusWidget() != page) AnnounceArea(page);
    Fire(page->OnShow, page->Widget());
}

void TPageControl::SelectNextPage(bool forward) {
    if (PageCount() == 0) return;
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
        keyboardClick->Click();
        e->accept();
        return;
    }
    TControlOf::keyPressEvent(e);
}

TProgressBar::TProgressBar(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    InstallPagesAccessibility();
    setRange(0, p.MaxValue);
    setValue(0);
    setTextVisible(false);
    ApplyCommon(p, Reads);
}

void TProgressBar::SetPosition(int position) {
    const int kept = std::clamp(position, minimum(), maximum());
    if (kept == value()) return;
    setValue(kept);
    TBarAccessible::PercentChanged(this);
}
