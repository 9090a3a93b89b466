#include "Accessibility.h"

#include "CGauges.h"
#include "ComCtrls.h"
#include "Controls.h"
#include "Platform.h"
#include "System.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr char kToolTipProperty[] = "grimToolTip";

// Qt 6.4 joins the accessibility bus only when accessibility is on as the program starts, and
// never notices its being switched on later, when a screen reader starts after the game. Joining
// whenever the desktop runs the bus, as GTK programs do, lets that screen reader find the game.
// Before the application object, which reads it once.
[[maybe_unused]] const bool joinsTheBus = [] {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    return true;
}();

class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessible::Role role() const override {
        if (IsToolTip()) return QAccessible::ToolTip;
        return IsModal() ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = IsModal();
        return s;
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && IsToolTip()) return ShownLines();
        return QAccessibleWidget::text(type);
    }

private:
    bool IsModal() const { return widget()->windowModality() != Qt::NonModal; }
    bool IsToolTip() const { return widget()->property(kToolTipProperty).toBool(); }
    // A label flagged visible below the window's bottom edge is not seen, so not read either.
    QString ShownLines() const {
        QStringList lines;
        for (const QLabel* label : widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->isVisibleTo(widget()) && widget()->rect().intersects(label->geometry()) &&
                !label->text().isEmpty())
                lines << label->text();
        return lines.join(u'\n');
    }
};

// As Qt's own controls do: updateAccessibility returns at once unless something listens.
void Notify(QObject* object, QAccessible::Event change) {
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
}

// What a window says to a screen reader: Orca presents a notification that comes on the screen,
// wherever the keyboard is, while it takes no notice of changed names or descriptions from Qt.
// Shown once and said again for each message; it paints no pixel and takes no click.
class TAnnouncer : public QWidget {
public:
    explicit TAnnouncer(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        hide();
    }
    static TAnnouncer* Of(QWidget* window) {
        // Without a meta-object of its own, only its C++ type tells it from the other widgets.
        for (QObject* child : window->children())
            if (auto* announcer = dynamic_cast<TAnnouncer*>(child)) return announcer;
        return new TAnnouncer(window);
    }
    void Add(std::function<QString()> text) {
        if (pending.empty()) QTimer::singleShot(0, this, [this] { Say(); });
        pending.push_back(std::move(text));
    }

private:
    void Say() {
        QStringList said;
        for (const auto& text : pending)
            if (const QString line = text(); !line.isEmpty()) said << line;
        pending.clear();
        if (!window()->isVisible()) return;
        if (isHidden()) {
            setAccessibleName(said.join(". "));
            show();
            return;
        }
        // Told to the reader as hidden and shown again, while it stays on the screen: hiding it
        // would repaint what lies beneath it, the tab bar, at every step of the hero.
        Notify(this, QAccessible::ObjectHide);
        setAccessibleName(said.join(". "));
        Notify(this, QAccessible::ObjectShow);
    }
    std::vector<std::function<QString()>> pending;
};

class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(QWidget* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
};

// A bar that only shows how far something has gone: a read-only progress bar described by that
// percentage. It has no value interface: for anything with one, Qt's bridge offers raising and
// lowering the value, which nobody but the game can do here.
class TBarAccessible : public QAccessibleWidget {
public:
    TBarAccessible(QWidget* bar, std::function<int()> percent)
        : QAccessibleWidget(bar, QAccessible::ProgressBar), percent(std::move(percent)) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value || type == QAccessible::Description)
            return IntToStr(percent()) + u'%';
        return QAccessibleWidget::text(type);
    }

private:
    std::function<int()> percent;
};

template <class TBar> QAccessibleInterface* BarAccessible(TBar* bar) {
    return new TBarAccessible(bar->Widget(), [bar] { return bar->PercentDone(); });
}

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

// The tab bar of a page control; Qt's own tabs report the current one focused rather than selected.
QTabBar* PageTabs(const QWidget* widget) {
    const auto* pages = dynamic_cast<TPageControl*>(TControl::Of(widget->parentWidget()));
    return pages && pages->Tabs() == widget ? pages->Tabs() : nullptr;
}

// Qt asks the one factory about every object. The controls declare no meta-object of their own,
// so Qt would take each for a plain QWidget: the control behind the widget says what it is.
QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* announcer = dynamic_cast<TAnnouncer*>(widget))
        return new TAnnouncerAccessible(announcer);
    if (QTabBar* tabs = PageTabs(widget)) return new TTabsAccessible(tabs);
    TControl* control = TControl::Of(widget);
    if (!control) return nullptr;
    // The layer's only controls that are windows.
    if (widget->isWindow()) return new TFormAccessible(widget);
    if (auto* gauge = dynamic_cast<TCGauge*>(control)) return BarAccessible(gauge);
    if (auto* bar = dynamic_cast<TProgressBar*>(control)) return BarAccessible(bar);
    return nullptr;
}

QString SpokenName(QWidget* widget) {
    const QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    return object ? object->text(QAccessible::Name) : QString();
}

QString AreaAndItsControls(QWidget* area) {
    QStringList controls;
    QWidget* window = area->window();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (area->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(window))
            controls << SpokenName(w);
    const QString name = SpokenName(area);
    return controls.isEmpty() ? name : name + ": " + controls.join(", ");
}

// Says where the keyboard went within `area`: its name and the controls there that Tab reaches,
// as they are once the handler running now returns.
void AnnounceArea(QWidget* area) {
    if (!area->window()->isVisible()) return;
    QPointer<QWidget> kept(area);
    TAnnouncer::Of(area->window())->Add([kept] {
        return kept ? AreaAndItsControls(kept) : QString();
    });
}

// The page the widget is on: the nearest one inside its window that has a name of its own.
QWidget* NamedAncestor(const QWidget* widget) {
    for (QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (!w->accessibleName().isEmpty()) return w;
    return nullptr;
}

// Tells assistive technology that the widget came on the screen or left it, with every state that
// says so: Qt's bridge reports only `showing`, and readers keep the `visible` they met first.
void AnnounceOnScreen(QWidget* widget, bool shown) {
    // Asked first: the interface would be made for every control shown, reader or not.
    if (!QAccessible::isActive() || !StateChangesHeard()) return;
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    if (!object) return;
    SendAccessibleState(object, "showing", shown);
    SendAccessibleState(object, "visible", shown);
}

// What a screen reader hears of what a control says changed.
void Hear(const TControl* control, TControlChange change) {
    QWidget* widget = control->Widget();
    switch (change) {
    case ccShown:
    case ccHidden:
        AnnounceOnScreen(widget, change == ccShown);
        return;
    case ccKeyboardGivenBack:
        // The page or box it was on, with what Tab reaches there now.
        if (QWidget* area = NamedAncestor(widget)) AnnounceArea(area);
        return;
    case ccPageShown:
        // A page that holds the keyboard itself is read by its name already.
        if (QApplication::focusWidget() != widget) AnnounceArea(widget);
        return;
    case ccValueChanged:
        // A bar's description is its percentage.
        Notify(widget, QAccessible::DescriptionChanged);
        return;
    }
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(InterfaceOf);
    TControl::ListenToChanges(Hear);
}

void AnnounceAsToolTip(TControl* form) { form->Widget()->setProperty(kToolTipProperty, true); }

void Announce(const TControl* control, const QString& text) {
    QWidget* window = control->Widget()->window();
    if (window->isVisible()) TAnnouncer::Of(window)->Add([text] { return text; });
}
