#include "StdCtrls.h"

#include <QFontMetrics>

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
    const QFontMetrics metrics(font());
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
        if (checked) Fire(OnClick, this);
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
