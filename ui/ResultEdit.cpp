#include "ui/ResultEdit.h"

#include "ui/KeptSelection.h"

#include <QFocusEvent>

CResultEdit::CResultEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

void CResultEdit::focusOutEvent(QFocusEvent* event) {
    KeepSelectionThrough(*this, [this, event] { QLineEdit::focusOutEvent(event); });
}
