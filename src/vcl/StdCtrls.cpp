#include "StdCtrls.h"

#include <QFontMetrics>
#include <QHash>
#include <QProxyStyle>
#include <QStyleOption>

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

// The platform's push button gives its caption all but two pixels a side, its edge and the focus
// frame: a 75-pixel button holds 71. Qt's styles keep four a side (Windows) and draw the same.
class TButtonStyle : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_PushButtonContents) return option->rect.adjusted(2, 2, -2, -2);
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

QStyle* ButtonStyle() {
    // Never freed, like the buttons; with no base of its own it follows the application's style.
    static QStyle* style = new TButtonStyle();
    return style;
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
    setStyle(ButtonStyle());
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
    kept = text();
    // Qt tells of an edit before the text has changed for everyone, and from inside the edit:
    // the step is kept once it has finished.
    QObject::connect(this, &QLineEdit::textEdited, this, [this] {
        if (rewriting) return;
        edited = true;
        if (stepPending) return;
        stepPending = true;
        QMetaObject::invokeMethod(
            this, [this] { KeepOneUndoStep(); }, Qt::QueuedConnection);
    });
    // Text set by the program clears Qt's history: nothing before it can be undone.
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (!edited && !rewriting) kept = text();
        edited = false;
    });
}

// Setting the text clears Qt's history; replacing the whole of it then is the one step left,
// also where the edit changed nothing (a name pasted over itself).
void TEdit::KeepOneUndoStep() {
    stepPending = false;
    const QString now = text();
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    rewriting = true;
    setText(kept);
    selectAll();
    insert(now);
    // A selection made backwards keeps the cursor at its start.
    if (length > 0 && cursor == start)
        setSelection(start + length, -length);
    else if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(cursor);
    rewriting = false;
    kept = now;
}

TMemo::TMemo(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    document()->setDocumentMargin(2);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPlainText(p.Text);
    ApplyCommon(p, Reads);
}

void TMemo::SetSelStart(int position) {
    QTextCursor caret = textCursor();
    caret.setPosition(position);
    setTextCursor(caret);
    ensureCursorVisible();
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
