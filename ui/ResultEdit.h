// The Result box: a read-only line edit that keeps its selection while the
// focus is elsewhere, so the copy button beside it still sees what the user
// selected.
#pragma once

#include <QLineEdit>

class CResultEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CResultEdit(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
