#include "ui/ResultEdit.h"

#include <QFocusEvent>

CResultEdit::CResultEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

void CResultEdit::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = selectionLength();
    const int caret = cursorPosition();
    QLineEdit::focusOutEvent(event);
    if (length > 0 && !hasSelectedText()) {
        // Select from the end away from the caret, so the caret stays put.
        if (caret == start) {
            setSelection(start + length, -length);
        } else {
            setSelection(start, length);
        }
    }
}
