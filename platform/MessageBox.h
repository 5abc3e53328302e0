// The application's message box: the text, the application name as caption,
// the warning icon and an OK button; a nonzero help id adds a Help button
// (and F1) that opens help topic 0x30000 + id.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tw {

struct MessageBoxRequest {
    QString text;
    int helpId = 0;
};

// Shows the box modally over `parent` and returns when it has been closed.
void ShowMessageBox(const QString& text, int helpId = 0, QWidget* parent = nullptr);

// Test seam: while a hook is set, ShowMessageBox hands the request to it
// instead of showing a box. Returns the previous hook; an empty hook restores
// the real box.
using MessageBoxHook = std::function<void(const MessageBoxRequest&)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

} // namespace tw
