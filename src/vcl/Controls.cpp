#include "Controls.h"
#include "Platform.h"

#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <algorithm>
#include <typeinfo>
#include <utility>

namespace {

// Asking the font database family by family costs a fontconfig match each time; the list of
// families is in memory already. A family made by two foundries is listed as "Family [Foundry]".
bool IsListed(const QStringList& families, const QString& family) {
    return std::any_of(families.begin(), families.end(), [&](const QString& listed) {
        return listed.startsWith(family, Qt::CaseInsensitive) &&
               (listed.size() == family.size() ||
                QStringView(listed).mid(family.size()).startsWith(u" ["));
    });
}

// The family a font name is drawn in: the platform's family for it when installed, else its first
// installed substitute. Given a missing family, Qt would have fontconfig sort every font as
// fallbacks for each new style and script before it tries the substitutes, a millisecond or more a
// font. Only the answers are kept, a few names; the list of families is as long as the fonts
// installed.
QString InstalledFamily(const QString& described) {
    static QHash<QString, QString> answered;
    const auto found = answered.constFind(described);
    if (found != answered.constEnd()) return *found;
    const QStringList families = QFontDatabase::families();
    const QString name = DrawnFamily(described);
    QString family = name;
    if (!IsListed(families, name))
        for (const QString& substitute : QFont::substitutes(name))
            if (IsListed(families, substitute)) {
                family = substitute;
                break;
            }
    answered.insert(described, family);
    return family;
}

// Every control by its widget: a cast cannot find the control from the widget, a protected base.
QHash<const QWidget*, TControl*>& Controls() {
    // Never freed: controls of windows never deleted outlive every static.
    static auto& controls = *new QHash<const QWidget*, TControl*>();
    return controls;
}

TChangeListener changeListener = nullptr;

} // namespace

TControl* TControl::Of(const QWidget* widget) { return Controls().value(widget); }

TChangeListener TControl::ListenToChanges(TChangeListener listener) {
    return std::exchange(changeListener, listener);
}

void TControl::Tell(TControlChange change) const {
    if (changeListener) changeListener(this, change);
}

TControl::~TControl() { Controls().remove(self); }

TControl::TControl(QWidget* widget) : self(widget) {
    Controls().insert(self, this);
    self->setMouseTracking(true);
    self->setAttribute(Qt::WA_NoMousePropagation);
}

void TControl::SetVisible(bool value) {
    // The refresh sets flags ten times a second; one that the control already shows changes
    // neither the screen nor the keyboard, so nothing is asked of Qt.
    if (value == visible && self->isHidden() != value) return;
    visible = value;
    ShowWidget(value);
    // Also while the window is hidden, so that it does not come back with a hidden control focused.
    if (!value) HandBackKeyboard();
}

void TControl::Click() {
    if (self->isVisibleTo(self->window())) Fire(OnClick, self);
}

void TControl::HandBackKeyboard() {
    QWidget* form = self->window();
    const QWidget* focus = form->focusWidget();
    if (form == self || (focus != self && !self->isAncestorOf(focus))) return;
    form->setFocus(Qt::OtherFocusReason);
    Tell(ccKeyboardGivenBack);
}

QStringList IgnoredFields(const TProps& p, TPropsFields reads) {
    const TProps defaults;
    const std::pair<TPropsField, std::pair<const char*, bool>> fields[] = {
        {pfBounds, {"Left", p.Left != defaults.Left}},
        {pfBounds, {"Top", p.Top != defaults.Top}},
        {pfBounds, {"Width", p.Width != defaults.Width}},
        {pfBounds, {"Height", p.Height != defaults.Height}},
        {pfCaption, {"Caption", p.Caption != defaults.Caption}},
        {pfText, {"Text", p.Text != defaults.Text}},
        {pfVisible, {"Visible", p.Visible != defaults.Visible}},
        {pfAutoSize, {"AutoSize", p.AutoSize != defaults.AutoSize}},
        {pfOnShow, {"OnShow", bool(p.OnShow)}},
        {pfForeColor, {"ForeColor", p.ForeColor != defaults.ForeColor}},
        {pfMaxValue, {"MaxValue", p.MaxValue != defaults.MaxValue}},
        {pfPicture, {"Picture", p.Picture != defaults.Picture}},
    };
    QStringList ignored;
    for (const auto& [field, nameAndSet] : fields)
        if (nameAndSet.second && !(reads & field)) ignored << nameAndSet.first;
    return ignored;
}

void TControl::ApplyCommon(const TProps& p, [[maybe_unused]] TPropsFields reads) {
#ifndef NDEBUG
    const QStringList ignored = IgnoredFields(p, reads);
    if (!ignored.isEmpty())
        qFatal("%s ignores %s of its description", typeid(*this).name(),
               qPrintable(ignored.join(", ")));
#endif
    ApplyFont(self, p.Font);
    ApplyBackground(self, p.Color);
    const QSize size = self->size();
    self->setGeometry(p.Left, p.Top, p.Width >= 0 ? p.Width : size.width(),
                      p.Height >= 0 ? p.Height : size.height());
    if (!p.AccessibleName.isEmpty()) self->setAccessibleName(p.AccessibleName);
    OnClick = p.OnClick;
    OnMouseMove = p.OnMouseMove;
    SetVisible(p.Visible);
}

void TControl::HandleMouseMove(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    Fire(OnMouseMove, self, e->modifiers(), pos.x(), pos.y());
    e->accept();
}

void ApplyFont(QWidget* widget, const TFont& font) {
    if (!font.Name.isEmpty() || font.Height > 0 || font.Style != 0) {
        QFont f = widget->font();
        if (!font.Name.isEmpty()) {
            f.setFamily(InstalledFamily(font.Name));
            f.setHintingPreference(DescribedFontHinting(font.Name));
        }
        if (font.Height > 0) f.setPixelSize(font.Height);
        f.setBold(font.Style & fsBold);
        f.setItalic(font.Style & fsItalic);
        f.setUnderline(font.Style & fsUnderline);
        widget->setFont(f);
    }
    if (font.Color != clDefault) {
        QPalette pal = widget->palette();
        const QColor c = ToQColor(font.Color);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::ButtonText, c);
        pal.setColor(QPalette::Text, c);
        widget->setPalette(pal);
    }
}

void ApplyBackground(QWidget* widget, TColor color) {
    if (color == clDefault) return;
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}
