#include "Accessibility.h"

#include "Forms.h"
#include "Platform.h"
#include "System.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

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
    explicit TFormAccessible(TForm* form)
        : QAccessibleWidget(form->Widget(), QAccessible::Window) {}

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
        Tell(QAccessible::ObjectHide);
        setAccessibleName(said.join(". "));
        Tell(QAccessible::ObjectShow);
    }
    void Tell(QAccessible::Event change) {
        QAccessibleEvent event(this, change);
        QAccessible::updateAccessibility(&event);
    }
    std::vector<std::function<QString()>> pending;
};

class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(QWidget* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
};

// The forms declare no meta-object of their own, so Qt would take each for a plain QWidget.
QAccessibleInterface* FormAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (auto* announcer = dynamic_cast<TAnnouncer*>(widget))
        return new TAnnouncerAccessible(announcer);
    auto* form = widget ? dynamic_cast<TForm*>(TControl::Of(widget)) : nullptr;
    return form ? new TFormAccessible(form) : nullptr;
}

QString AccessibleName(QWidget* widget) {
    const QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    return object ? object->text(QAccessible::Name) : QString();
}

QString AreaAndItsControls(QWidget* area) {
    QStringList controls;
    QWidget* window = area->window();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (area->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(window))
            controls << AccessibleName(w);
    const QString name = AccessibleName(area);
    return controls.isEmpty() ? name : name + ": " + controls.join(", ");
}

} // namespace

void InstallFormAccessibility() {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(FormAccessible), true);
}

void Announce(const TControl* control, const QString& text) {
    QWidget* window = control->Widget()->window();
    if (window->isVisible()) TAnnouncer::Of(window)->Add([text] { return text; });
}

void AnnounceArea(QWidget* area) {
    if (!area->window()->isVisible()) return;
    QPointer<QWidget> kept(area);
    TAnnouncer::Of(area->window())->Add([kept] {
        return kept ? AreaAndItsControls(kept) : QString();
    });
}

void AnnounceOnScreen(QWidget* widget, bool shown) {
    // Asked first: the interface would be made for every control shown, reader or not.
    if (!QAccessible::isActive() || !StateChangesHeard()) return;
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    if (!object) return;
    SendAccessibleState(object, "showing", shown);
    SendAccessibleState(object, "visible", shown);
}

void AnnounceAsToolTip(TForm* form) { form->Widget()->setProperty(kToolTipProperty, true); }

TBarAccessible::TBarAccessible(QWidget* bar, std::function<int()> percent)
    : QAccessibleWidget(bar, QAccessible::ProgressBar), percent(std::move(percent)) {}

QAccessible::State TBarAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

QString TBarAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value || type == QAccessible::Description)
        return IntToStr(percent()) + u'%';
    return QAccessibleWidget::text(type);
}

// As Qt's own controls do: updateAccessibility returns at once unless something listens.
void TBarAccessible::PercentChanged(QWidget* bar) {
    QAccessibleEvent event(bar, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
