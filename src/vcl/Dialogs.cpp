#include "Dialogs.h"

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
    QMessageBox box(icon, messageBoxTitle, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
