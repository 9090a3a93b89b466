// Standard controls: labels, buttons, edit boxes, memos, radio buttons and group boxes.
#pragma once

#include "Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

// Shows its caption as plain text and, with AutoSize, is exactly as large as that text. A label
// not on the screen fits itself when it is shown or asked its Width or Height, whichever comes
// first: measuring a font the first time loads it, and most labels of the program's hidden
// windows would otherwise load their fonts at start-up. Until then the widget's own size is stale.
class TLabel : public TControlOf<QLabel> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfCaption | pfAutoSize;
    TLabel(TControl* parent, const TProps& p);
    QString Caption() const { return text(); }
    // Writing the caption it already shows costs nothing: no resize, no repaint.
    void SetCaption(const QString& caption);
    // The number in decimal, or the range as "low-high". Writing the numbers it already shows
    // costs nothing, not even their text.
    void SetNumber(int value) { SetNumbers({value, value, false}); }
    void SetRange(int low, int high) { SetNumbers({low, high, true}); }
    void SetFontColor(TColor color);
    // The control this label is the caption of; assistive technology reads it as labelled by it.
    void SetFocusControl(TControl* control) { setBuddy(control->Widget()); }

protected:
    void SettleSize() const override;
    void showEvent(QShowEvent* e) override;

private:
    struct TNumbers {
        int low, high;
        bool range;
        bool operator==(const TNumbers&) const = default;
    };
    void SetNumbers(TNumbers value);
    void FitToText();
    void FitNow();
    bool autoSize;
    bool fitPending = false;
    // What the caption was written from, while it shows them.
    std::optional<TNumbers> numbers;
};

// Space and Return click it while it holds the keyboard.
class TButton : public TControlOf<QPushButton> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfCaption;
    TButton(TControl* parent, const TProps& p);
    QString Caption() const { return text(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Keeps one undo step, as a Windows edit box does: undo goes back to the text before the last
// edit, and undoing again brings the edit back.
class TEdit : public TControlOf<QLineEdit> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfText;
    TEdit(TControl* parent, const TProps& p);
    QString Text() const { return text(); }

private:
    // Qt's line edit keeps every edit for undo, about 30 bytes a letter, for as long as it lives:
    // a name pasted again and again would grow it without end.
    void KeepOneUndoStep();
    // The text the one step leads back to.
    QString kept;
    bool edited = false;
    bool stepPending = false;
    bool rewriting = false;
};

// Tab moves on along the tab order rather than into the text.
class TMemo : public TControlOf<QPlainTextEdit> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfText;
    TMemo(TControl* parent, const TProps& p);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& value) { setPlainText(value); }
    QStringList Lines() const;
    // Each line added scrolls the text to its end, as it would on a player's typing.
    void AddLine(const QString& line) { appendPlainText(line); }
    // Puts the caret before the character at `position` and scrolls it into view.
    void SetSelStart(int position);
};

// OnClick runs when the button becomes checked, not when a checked button is clicked again. A
// click anywhere on the control counts, not only on its circle and caption as in Qt.
class TRadioButton : public TControlOf<QRadioButton> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfCaption;
    TRadioButton(TControl* parent, const TProps& p);
    bool Checked() const { return isChecked(); }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class TGroupBox : public TControlOf<QGroupBox> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfCaption;
    TGroupBox(TControl* parent, const TProps& p);
};

// Sets the keyboard's tab order of controls, first to last.
void SetTabOrder(std::initializer_list<TControl*> controls);
