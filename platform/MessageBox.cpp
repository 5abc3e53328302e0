/*
 * Hands each request to the hook if one is set, before any widget is looked up or created;
 * otherwise runs a modal dialog.
 */
#include "platform/MessageBox.h"

#include "platform/Help.h"
#include "platform/MessageBoxDialog.h"

#include <QApplication>

namespace tw {
namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

} // namespace

void ShowMessageBox(const QString& text, int helpId, QWidget* parent) {
    const MessageBoxRequest request{text, helpId};
    if (Hook()) {
        Hook()(request);
        return;
    }
    // An open modal box is preferred as parent to the active window; with neither, the parent
    // stays null.
    if (parent == nullptr) {
        parent = QApplication::activeModalWidget();
    }
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    MessageBoxDialog box(request, parent);
    box.exec();
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    MessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

} // namespace tw
