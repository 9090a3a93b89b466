#include "Dialogs.h"

#include <QApplication>

namespace {
TMessageHook messageHook;
QString messageBoxTitle;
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
    box.exec();
}
