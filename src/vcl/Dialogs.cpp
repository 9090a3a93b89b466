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
    // Transient for the window it belongs to, so that it is kept above that window and no other.
    QWidget* owner = QApplication::activeWindow();
    if (!owner && Application) owner = Application->MainForm;
    QMessageBox box(icon, Application ? Application->Title : QString(), text, QMessageBox::Ok,
                    owner);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
