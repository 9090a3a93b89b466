#include "Dialogs.h"

#include "Forms.h"

namespace {
TMessageHook messageHook;
}

void SetMessageHook(TMessageHook hook) { messageHook = std::move(hook); }

void ShowMessage(const QString& text) { ShowMessageBox(text, QMessageBox::NoIcon); }

void ShowMessageBox(const QString& text, QMessageBox::Icon icon) {
    if (messageHook) {
        messageHook(text);
        return;
    }
    QMessageBox box(icon, Application ? Application->Title : QString(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
