// The operation pages inside the main window's tab control: set-up, switching
// and tear-down.
//
// The tab control draws the tabs and the frame; each tab item holds an empty
// placeholder and, as its data, the page it owns once the page is built. A
// page is built the first time its tab is shown, so a page never opened costs
// nothing at start. The pages themselves are children of the tab control
// placed by hand in its display area, one pixel below the area's top and as
// tall as the whole area, so they are laid out once and never moved, and
// switching tabs only hides one and shows another.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <functional>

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

    // Runs on each page just after it is built and set up as a child of the
    // tab control (its first exchange done, its tooltips given), before it is
    // shown.
    using PageBuilt = std::function<void(tw::TemplateDialog& page)>;

    // Adds the Vectors, Scalars, Rotations, Forms and Geometry tab items to
    // `tabControl`, in that order, and builds and shows the Vectors page.
    // Each other page is built when its tab is first shown.
    void SetUp(QTabWidget* tabControl, PageBuilt pageBuilt = {});
    // Destroys the page windows and deletes the page objects. Safe to
    // call again, or after the tab control has gone.
    void TearDown();

    // The number of tab items; 0 before SetUp.
    int Count() const;
    // The page that tab item `index` owns, or null (also when it has not
    // been built yet).
    tw::TemplateDialog* Page(int index) const;

    // The part of `tabControl` below its tabs and inside its frame, in the
    // tab control's own pixels; computed from the style, so it is right
    // before the control is first shown.
    static QRect DisplayArea(const QTabWidget* tabControl);

private:
    void ShowPage(int index);
    // Builds the page of tab item `index`, hidden, unless it is built.
    tw::TemplateDialog* BuildPage(int index);
    void ChainPagesAfterTabs(QTabWidget* control) const;

    QPointer<QTabWidget> m_tabControl;
    PageBuilt m_pageBuilt;
    // The display area, measured once every tab is in.
    QRect m_area;
    QMetaObject::Connection m_selectionChange;
};
