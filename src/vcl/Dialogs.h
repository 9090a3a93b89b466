// Message boxes with one OK button.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

// Shows the text in a modal box and returns when the player has closed it.
void ShowMessage(const QString& text);
void ShowMessageBox(const QString& text, QMessageBox::Icon icon);

// The title of every message box; the application hands it over.
void SetMessageBoxTitle(const QString& title);

// Test seam: while set, message boxes are handed to the hook instead of shown, as if answered OK.
using TMessageHook = std::function<void(const QString&)>;
void SetMessageHook(TMessageHook hook);
