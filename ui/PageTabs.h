// The operation pages inside the main window's tab control: set-up, switching
// and tear-down.
//
// The tab control draws the tabs and the frame; each tab item holds an empty
// placeholder and, as its data, the page it owns. The pages themselves are
// children of the tab control placed by hand in its display area, one pixel
// below the area's top and as tall as the whole area, so they are laid out
// once and never moved, and switching tabs only hides one and shows another.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QRect>

class QTabWidget;

namespace tw {
class TemplateDialog;
}

class CPageTabs {
public:
    CPageTabs() = default;
    CPageTabs(const CPageTabs&) = delete;
    CPageTabs& operator=(const CPageTabs&) = delete;
    // Tears down what is still set up.
    ~CPageTabs();

    // Creates the Vectors, Scalars, Rotations and Forms pages inside
    // `tabControl`, one tab item each in that order, and shows the Vectors
    // page.
    void SetUp(QTabWidget* tabControl);
    // Destroys the page windows and deletes the page objects. Safe to
    // call again, or after the tab control has gone.
    void TearDown();

    // The page that tab item `index` owns, or null.
    tw::TemplateDialog* Page(int index) const;

    // The part of `tabControl` below its tabs and inside its frame, in the
    // tab control's own pixels; computed from the style, so it is right
    // before the control is first shown.
    static QRect DisplayArea(const QTabWidget* tabControl);

private:
    void ShowPage(int index);
    void ChainPagesAfterTabs(QTabWidget* control) const;

    QPointer<QTabWidget> m_tabControl;
    QMetaObject::Connection m_selectionChange;
};
