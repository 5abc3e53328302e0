#include "ui/KeptSelection.h"

#include <QLineEdit>

void KeepSelectionThrough(QLineEdit& edit, const std::function<void()>& focusOut) {
    const int start = edit.selectionStart();
    const int length = edit.selectionLength();
    const int caret = edit.cursorPosition();
    focusOut();
    if (length > 0 && !edit.hasSelectedText()) {
        // Select from the end away from the caret, so the caret stays put.
        if (caret == start) {
            edit.setSelection(start + length, -length);
        } else {
            edit.setSelection(start, length);
        }
    }
}
