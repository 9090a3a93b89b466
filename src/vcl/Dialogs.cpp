#include "Dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>

namespace {
TMessageHook messageHook;
QString messageBoxTitle;

// Title bars of the desktops people use: a bold title of up to 16 pixels (Cantarell Bold 11 pt on
// GNOME), and beside it an icon and up to three buttons with their margins.
constexpr int kTitlePixels = 16;
constexpr int kTitleBarButtons = 4 * 32;

// The width a title bar needs for the whole title.
int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setPixelSize(kTitlePixels);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtons;
}

} // namespace

void SetMessageBoxTitle(const QString& title) { messageBoxTitle = title; }

void SetMessageHook(TMessageHook hook) { messageHook = std::move(hook); }

void ShowMessage(const QString& text) { ShowMessageBox(text, QMessageBox::NoIcon); }

void ShowMessageBox(const QString& text, QMessageBox::Icon icon) {
    if (messageHook) {
        messageHook(text);
        return;
    }
    // Transient for the window it belongs to, so that it is kept above that window and no other.
    QMessageBox box(icon, messageBoxTitle, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.setTextFormat(Qt::PlainText);
    // Qt makes a box as wide as its text, allowing for the title only in the body's font; its
    // buttons' row sets the least width it keeps.
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setMinimumWidth(TitleBarWidth(messageBoxTitle));
    box.exec();
}
