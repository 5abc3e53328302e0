// The Result box: a read-only line edit that keeps its selection while the
// focus is elsewhere, so the copy button beside it still sees what the user
// selected. Its context menu adds "Copy as", which puts the whole Result on
// the clipboard written as code.
#pragma once

#include <QLineEdit>

class QMenu;

class CResultEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CResultEdit(QWidget* parent = nullptr);

    // The line edit's standard menu and, after it, the "Copy as" submenu:
    // one item per form, disabled with the others when the box is empty; an
    // item whose form cannot hold the Result is disabled, its tooltip saying
    // why. The caller owns the menu.
    QMenu* CreateContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
