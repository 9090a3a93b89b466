#include "Accessibility.h"

#include "Forms.h"
#include "System.h"

#include <QAccessibleWidget>
#include <QLabel>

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

// The forms declare no meta-object of their own, so Qt would take each for a plain QWidget.
QAccessibleInterface* FormAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    auto* form = widget ? dynamic_cast<TForm*>(TControl::Of(widget)) : nullptr;
    return form ? new TFormAccessible(form) : nullptr;
}

} // namespace

void InstallFormAccessibility() {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(FormAccessible), true);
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
