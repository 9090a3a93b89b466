#include "StdCtrls.h"

#include <QFontMetrics>
#include <QHash>

namespace {

// The metrics of a font, made once per distinct font and shared by the labels that fit their
// text to it.
const QFontMetrics& SharedMetrics(const QFont& font) {
    // Never freed: a font destroyed after the application object would reach for Qt's font
    // cache, gone by then.
    static auto& shared = *new QHash<QString, QFontMetrics>();
    auto found = shared.constFind(font.key());
    if (found == shared.constEnd()) found = shared.emplace(font.key(), font);
    return *found;
}

} // namespace

TLabel::TLabel(TControl* parent, const TProps& p)
    : TControlOf(parent->Widget()), autoSize(p.AutoSize) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ApplyCommon(p, Reads);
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
    fitPending = true;
    if (isVisible()) FitNow();
}

void TLabel::FitNow() {
    fitPending = false;
    const QFontMetrics& metrics = SharedMetrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void TLabel::SettleSize() const {
    // The size is the text's whether or not it was measured yet.
    if (fitPending) const_cast<TLabel*>(this)->FitNow();
}

void TLabel::showEvent(QShowEvent* e) {
    if (fitPending) FitNow();
    TControlOf::showEvent(e);
}

TButton::TButton(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setAutoDefault(false);
    setText(p.Caption);
    ApplyCommon(p, Reads);
    QObject::connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    TControlOf::keyPressEvent(e);
}

TEdit::TEdit(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setText(p.Text);
    ApplyCommon(p, Reads);
}

TMemo::TMemo(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    document()->setDocumentMargin(2);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPlainText(p.Text);
    ApplyCommon(p, Reads);
}

QStringList TMemo::Lines() const {
    const QString all = toPlainText();
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

TRadioButton::TRadioButton(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setText(p.Caption);
    ApplyCommon(p, Reads);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Click();
    });
}

TGroupBox::TGroupBox(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setTitle(p.Caption);
    ApplyCommon(p, Reads);
}

void SetTabOrder(std::initializer_list<TControl*> controls) {
    const TControl* previous = nullptr;
    for (TControl* control : controls) {
        if (previous) QWidget::setTabOrder(previous->Widget(), control->Widget());
        previous = control;
    }
}
