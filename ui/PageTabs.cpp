#include "ui/PageTabs.h"

#include "ui/dialogs/FormsPage.h"
#include "ui/dialogs/GeometryPage.h"
#include "ui/dialogs/RotationPage.h"
#include "ui/dialogs/ScalarPage.h"
#include "ui/dialogs/VectorPage.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <iterator>
#include <utility>

namespace {

struct PageItem {
    const char* text;
    tw::TemplateDialog* (*make)();
};

// The tab items, in order; item 0 is shown at start.
constexpr PageItem kPageItems[] = {
    {"Vectors", []() -> tw::TemplateDialog* { return new CVectorPage; }},
    {"Scalars", []() -> tw::TemplateDialog* { return new CScalarPage; }},
    {"Rotations", []() -> tw::TemplateDialog* { return new CRotationPage; }},
    {"Forms", []() -> tw::TemplateDialog* { return new CFormsPage; }},
    {"Geometry", []() -> tw::TemplateDialog* { return new CGeometryPage; }},
};

// The tab control's own description of its frame, as it lays itself out.
struct TabFrameOption : QTabWidget {
    static QStyleOptionTabWidgetFrame Of(const QTabWidget* tabControl) {
        QStyleOptionTabWidgetFrame option;
        (tabControl->*(&TabFrameOption::initStyleOption))(&option);
        return option;
    }
};

} // namespace

CPageTabs::~CPageTabs() {
    TearDown();
}

void CPageTabs::SetUp(QTabWidget* control, PageBuilt pageBuilt) {
    TearDown();
    m_tabControl = control;
    m_pageBuilt = std::move(pageBuilt);
    if (control == nullptr) {
        return;
    }
    for (const PageItem& item : kPageItems) {
        control->addTab(new QWidget, QString::fromUtf8(item.text));
    }
    control->setCurrentIndex(0);

    // The display area once every tab is in, since the tabs' height counts.
    m_area = DisplayArea(control);
    BuildPage(0)->setVisible(true);
    m_selectionChange = QObject::connect(control, &QTabWidget::currentChanged, control,
                                         [this](int index) { ShowPage(index); });
}

tw::TemplateDialog* CPageTabs::BuildPage(int index) {
    if (tw::TemplateDialog* built = Page(index)) {
        return built;
    }
    if (m_tabControl == nullptr || index < 0 || index >= Count()) {
        return nullptr;
    }
    tw::TemplateDialog* page = std::next(std::begin(kPageItems), index)->make();
    m_tabControl->tabBar()->setTabData(index, QVariant::fromValue(QPointer<QObject>(page)));
    page->CreateChild(m_tabControl);
    page->setFixedSize(m_area.size());
    page->move(m_area.left(), m_area.top() + 1);
    ChainPagesAfterTabs(m_tabControl);
    if (m_pageBuilt) {
        m_pageBuilt(*page);
    }
    return page;
}

void CPageTabs::TearDown() {
    QObject::disconnect(m_selectionChange);
    if (m_tabControl == nullptr) {
        return;
    }
    // The item count is asked anew on every pass.
    for (int index = 0; index < m_tabControl->count(); ++index) {
        delete Page(index);
        m_tabControl->tabBar()->setTabData(index, QVariant());
    }
    m_tabControl = nullptr;
}

int CPageTabs::Count() const {
    return m_tabControl == nullptr ? 0 : m_tabControl->count();
}

tw::TemplateDialog* CPageTabs::Page(int index) const {
    if (m_tabControl == nullptr || index < 0 || index >= m_tabControl->count()) {
        return nullptr;
    }
    const QPointer<QObject> page =
        m_tabControl->tabBar()->tabData(index).value<QPointer<QObject>>();
    return qobject_cast<tw::TemplateDialog*>(page.data());
}

QRect CPageTabs::DisplayArea(const QTabWidget* control) {
    const QStyleOptionTabWidgetFrame option = TabFrameOption::Of(control);
    return control->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, control);
}

void CPageTabs::ChainPagesAfterTabs(QTabWidget* control) const {
    // Tab moves from the tabs into the shown page's controls, in template
    // order, and on from there to whatever followed the tab control; the
    // hidden pages' controls are passed over.
    QWidget* previous = control->tabBar();
    for (int index = 0; index < control->count(); ++index) {
        tw::TemplateDialog* page = Page(index);
        if (page == nullptr) {
            continue;
        }
        for (const tw::ControlSet::Entry& entry : page->Controls().Entries()) {
            QWidget* widget = entry.widget;
            if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus) {
                QWidget::setTabOrder(previous, widget);
                previous = widget;
            }
        }
    }
}

void CPageTabs::ShowPage(int index) {
    // When the keyboard switched tabs from inside the page being left
    // (Ctrl+Tab, Ctrl+PageDown), the focus moves on into the new page rather
    // than out of the tab control. It waits on the tabs meanwhile, so hiding
    // the old page does not pass it to an unrelated control.
    QWidget* focus = QApplication::focusWidget();
    bool focusInPage = false;
    for (int other = 0; other < m_tabControl->count(); ++other) {
        tw::TemplateDialog* page = Page(other);
        focusInPage = focusInPage || (page != nullptr && page->isAncestorOf(focus));
    }
    if (focusInPage) {
        m_tabControl->tabBar()->setFocus(Qt::OtherFocusReason);
    }

    // The page being left is hidden before the new one is shown, so only one
    // page is ever visible.
    for (int other = 0; other < m_tabControl->count(); ++other) {
        tw::TemplateDialog* page = Page(other);
        if (other != index && page != nullptr) {
            page->hide();
        }
    }
    tw::TemplateDialog* shown = BuildPage(index);
    if (shown == nullptr) {
        return;
    }
    shown->show();
    if (focusInPage) {
        shown->Controls().FocusFirstTabStop(Qt::TabFocusReason);
    }
}
