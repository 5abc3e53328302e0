// The Result box: a read-only line edit that keeps its selection while the
// focus is elsewhere, so the copy button beside it still sees what the user
// selected. Its context menu adds "Copy as", which puts the whole Result on
// the clipboard written as code: plain lists, or the constructor of the
// Result's kind in a tool's code, the kind the window last set with its text.
#pragma once

#include "engine/ResultShape.h"

#include <QLineEdit>
#include <QString>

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

    // What the box's present text is, as the operation that wrote it says.
    // Once the text is another, its kind is taken as unknown.
    void SetShape(const ResultShape& shape);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The shape of the text it was set for, or Unknown.
    ResultShape ShapeOfText() const;

    ResultShape m_shape;
    QString m_shapeText;
};
