// Standard controls: labels, buttons, edit boxes, memos, radio buttons and group boxes.
#pragma once

#include "Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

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
    void SetFontColor(TColor color);

protected:
    void SettleSize() const override;
    void showEvent(QShowEvent* e) override;

private:
    void FitToText();
    void FitNow();
    bool autoSize;
    bool fitPending = false;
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

class TEdit : public TControlOf<QLineEdit> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfText;
    TEdit(TControl* parent, const TProps& p);
    QString Text() const { return text(); }
};

// Tab moves on along the tab order rather than into the text.
class TMemo : public TControlOf<QPlainTextEdit> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfText;
    TMemo(TControl* parent, const TProps& p);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& value) { setPlainText(value); }
    QStringList Lines() const;
    void AddLine(const QString& line) { appendPlainText(line); }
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
