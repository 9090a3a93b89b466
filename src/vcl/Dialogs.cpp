#include "Dialogs.h"

#include <QApplication>
#include <QShowEvent>

namespace {
TMessageHook messageHook;
QString messageBoxTitle;

// Title bars of the desktops people use: a bold title of up to 16 pixels (Cantarell Bold 11 pt on
// GNOME), and beside it an icon and up to three buttons with their margins.
constexpr int kTitlePixels = 16;
constexpr int kTitleBarButtons = 4 * 32;

// Qt makes a box as wide as its text and a title in the body's font; window managers draw the
// title larger, beside their buttons, and cut what does not fit.
class TMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // The width a title bar needs for the whole title.
    static int TitleBarWidth(const QString& title) {
        QFont font = QApplication::font();
        font.setPixelSize(kTitlePixels);
        font.setBold(true);
        return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtons;
    }

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        const int least = TitleBarWidth(windowTitle());
        if (width() < least) setFixedWidth(least);
    }
};

} // namespace

int MessageBoxTitleWidth(const QString& title) { return TMessageBox::TitleBarWidth(title); }

void SetMessageBoxTitle(const QString& title) { messageBoxTitle = title; }

void SetMessageHook(TMessageHook hook) { messageHook = std::move(hook); }

void ShowMessage(const QString& text) { ShowMessageBox(text, QMessageBox::NoIcon); }

void ShowMessageBox(const QString& text, QMessageBox::Icon icon) {
    if (messageHook) {
        messageHook(text);
        return;
    }
    // Transient for the window it belongs to, so that it is kept above that window and no other.
    TMessageBox box(icon, messageBoxTitle, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
