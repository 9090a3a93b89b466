#include "StdCtrls.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

namespace {

QString FirstInstalledFamily(const QString& name) {
    if (QFontDatabase::hasFamily(name)) return name;
    for (const QString& substitute : QFont::substitutes(name))
        if (QFontDatabase::hasFamily(substitute)) return substitute;
    return name;
}

// The metrics of a font as it will be drawn, made once per distinct font and shared. They are
// asked for by the family the font's name stands for (the name when installed, else its first
// installed substitute): given a missing family, Qt has fontconfig sort every font as fallbacks
// for each new style and script before it tries the substitutes, a millisecond or more a font.
// The label's own font is then resolved when it is first drawn, not while the windows are made.
const QFontMetrics& SharedMetrics(const QFont& font) {
    // Never freed: a font destroyed after the application object would reach for Qt's font
    // cache, gone by then.
    static auto& shared = *new QHash<QString, QFontMetrics>();
    auto found = shared.constFind(font.key());
    if (found == shared.constEnd()) {
        QFont installed = font;
        installed.setFamily(FirstInstalledFamily(font.family()));
        found = shared.emplace(font.key(), installed);
    }
    return *found;
}

} // namespace

TLabel::TLabel(QWidget* parent, const TProps& p) : TControlOf(parent), autoSize(p.AutoSize) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ApplyCommon(p);
    setText(p.Caption);
    FitToText();
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == text()) return;
    setText(caption);
    FitToText();
}

void TLabel::SetFontColor(TColor color) { ApplyFont(this, {.Color = color}); }

void TLabel::FitToText() {
    if (!autoSize) return;
    const QFontMetrics& metrics = SharedMetrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

TButton::TButton(QWidget* parent, const TProps& p) : TControlOf(parent) {
    setAutoDefault(false);
    setText(p.Caption);
    ApplyCommon(p);
    QObject::connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    TControlOf::keyPressEvent(e);
}

TEdit::TEdit(QWidget* parent, const TProps& p) : TControlOf(parent) {
    setText(p.Text);
    ApplyCommon(p);
}

TMemo::TMemo(QWidget* parent, const TProps& p) : TControlOf(parent) {
    document()->setDocumentMargin(2);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPlainText(p.Text);
    ApplyCommon(p);
}

QStringList TMemo::Lines() const {
    const QString all = toPlainText();
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

TRadioButton::TRadioButton(QWidget* parent, const TProps& p) : TControlOf(parent) {
    setText(p.Caption);
    ApplyCommon(p);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Click();
    });
}

TGroupBox::TGroupBox(QWidget* parent, const TProps& p) : TControlOf(parent) {
    setTitle(p.Caption);
    ApplyCommon(p);
}

void SetTabOrder(std::initializer_list<TControl*> controls) {
    const TControl* previous = nullptr;
    for (TControl* control : controls) {
        if (previous) QWidget::setTabOrder(previous->Widget(), control->Widget());
        previous = control;
    }
}
