// The page tabs: the five pages in the tab control, each built when its tab is
// first shown, switching and tear-down.
#include "ui/PageTabs.h"

#include "ui/dialogs/FormsPage.h"
#include "ui/dialogs/GeometryPage.h"
#include "ui/dialogs/RotationPage.h"
#include "ui/dialogs/ScalarPage.h"
#include "ui/dialogs/VectorPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr int kInvertBox = 1029;
constexpr int kPageCount = 5;

// Counts, at every moment a page is shown, how many pages are visible; a
// page built later is watched from the moment it is built.
class VisibleCounter : public QObject {
public:
    explicit VisibleCounter(const CPageTabs& tabs) : tabs(tabs) {
        QApplication::instance()->installEventFilter(this);
    }
    ~VisibleCounter() override { QApplication::instance()->removeEventFilter(this); }
    VisibleCounter(const VisibleCounter&) = delete;
    VisibleCounter& operator=(const VisibleCounter&) = delete;
    int mostVisible = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<tw::TemplateDialog*>(watched)) {
            int visible = 0;
            for (int index = 0; index < kPageCount; ++index) {
                const tw::TemplateDialog* page = tabs.Page(index);
                visible += page != nullptr && page->isVisible() ? 1 : 0;
            }
            mostVisible = std::max(mostVisible, visible);
        }
        return false;
    }

private:
    const CPageTabs& tabs;
};

// A window with a tab control about the size of the main window's, wide
// enough for all five tabs in the test's font (no scroll arrows to stop at),
// holding the pages.
class PageTabsTest : public ::testing::Test {
protected:
    PageTabsTest() {
        tabControl = new QTabWidget(&window);
        tabControl->setGeometry(10, 10, 380, 223);
        after = new QPushButton(QStringLiteral("after"), &window);
        after->setGeometry(10, 235, 60, 20);
        tabs.SetUp(tabControl, [this](tw::TemplateDialog& page) { built.push_back(&page); });
        window.resize(400, 260);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void ClickTab(int index) {
        QTabBar* bar = tabControl->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    std::vector<int> VisiblePages() const {
        std::vector<int> visible;
        for (int index = 0; index < kPageCount; ++index) {
            if (tabs.Page(index) != nullptr && tabs.Page(index)->isVisible()) {
                visible.push_back(index);
            }
        }
        return visible;
    }

    QWidget* FirstControl(int page) const { return tabs.Page(page)->GetDlgItem(kFirstIds[page]); }

    // Add on the first three pages, the Convention list on the Forms page
    // (a drop-down list, which must leave Ctrl+Tab to the tab control), From
    // to on the Geometry page.
    static constexpr int kFirstIds[] = {1013, 1037, 1035, 1073, 1057};

    QWidget window;
    QTabWidget* tabControl = nullptr;
    QPushButton* after = nullptr; // the control that follows the tab control
    CPageTabs tabs;
    std::vector<tw::TemplateDialog*> built; // in the order they were built
};

TEST_F(PageTabsTest, StartsWithFiveItemsAndOnlyTheVectorsPageBuiltAndShown) {
    ASSERT_EQ(tabControl->count(), kPageCount);
    EXPECT_EQ(tabControl->tabText(0), QStringLiteral("Vectors"));
    EXPECT_EQ(tabControl->tabText(1), QStringLiteral("Scalars"));
    EXPECT_EQ(tabControl->tabText(2), QStringLiteral("Rotations"));
    EXPECT_EQ(tabControl->tabText(3), QStringLiteral("Forms"));
    EXPECT_EQ(tabControl->tabText(4), QStringLiteral("Geometry"));
    EXPECT_NE(dynamic_cast<CVectorPage*>(tabs.Page(0)), nullptr);
    for (int index = 1; index < kPageCount; ++index) {
        EXPECT_EQ(tabs.Page(index), nullptr) << index;
    }
    EXPECT_EQ(built, std::vector<tw::TemplateDialog*>{tabs.Page(0)});
    EXPECT_EQ(tabControl->currentIndex(), 0);
    EXPECT_EQ(VisiblePages(), std::vector<int>{0});
}

TEST_F(PageTabsTest, EachPageIsBuiltOnceWhenItsTabIsFirstShown) {
    const int route[] = {3, 1, 0, 4, 3, 2, 1};
    for (int index : route) {
        ClickTab(index);
    }
    EXPECT_NE(dynamic_cast<CVectorPage*>(tabs.Page(0)), nullptr);
    EXPECT_NE(dynamic_cast<CScalarPage*>(tabs.Page(1)), nullptr);
    EXPECT_NE(dynamic_cast<CRotationPage*>(tabs.Page(2)), nullptr);
    EXPECT_NE(dynamic_cast<CFormsPage*>(tabs.Page(3)), nullptr);
    EXPECT_NE(dynamic_cast<CGeometryPage*>(tabs.Page(4)), nullptr);
    const std::vector<tw::TemplateDialog*> order = {tabs.Page(0), tabs.Page(3), tabs.Page(1),
                                                    tabs.Page(4), tabs.Page(2)};
    EXPECT_EQ(built, order);
    for (int index = 0; index < kPageCount; ++index) {
        EXPECT_EQ(tabs.Page(index)->parentWidget(), tabControl) << index;
    }
    // Built with its first exchange done and its tooltips given.
    EXPECT_EQ(static_cast<CScalarPage*>(tabs.Page(1))->m_bInvert, 0);
    EXPECT_EQ(tabs.Page(1)->GetDlgItem(1026)->accessibleDescription(),
              QStringLiteral("Calculate the sine of A."));
}

TEST_F(PageTabsTest, SwitchingShowsTheSelectedPageAndNeverTwo) {
    VisibleCounter counter(tabs);
    const int route[] = {2, 0, 3, 1, 4, 2, 1, 3, 4, 0};
    for (int index : route) {
        ClickTab(index);
        EXPECT_EQ(tabControl->currentIndex(), index);
        EXPECT_EQ(VisiblePages(), std::vector<int>{index});
    }
    // The keyboard moves along the tabs too.
    tabControl->tabBar()->setFocus();
    QTest::keyClick(tabControl->tabBar(), Qt::Key_Right);
    EXPECT_EQ(VisiblePages(), std::vector<int>{1});
    EXPECT_EQ(counter.mostVisible, 1);
}

TEST_F(PageTabsTest, AHiddenPageKeepsItsInvertTick) {
    ClickTab(1);
    auto* invert = tabs.Page(1)->GetDlgItemAs<QAbstractButton>(kInvertBox);
    QTest::mouseClick(invert, Qt::LeftButton);
    ClickTab(0);
    ClickTab(1);
    EXPECT_TRUE(invert->isChecked());
    EXPECT_EQ(static_cast<CScalarPage*>(tabs.Page(1))->TooltipText(1026),
              QStringLiteral("Calculate the inverse sine of A."));
}

TEST_F(PageTabsTest, TabLeadsFromTheTabsThroughTheShownPageOnly) {
    ClickTab(2);
    tabControl->tabBar()->setFocus();
    std::vector<QWidget*> visited;
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected = {
        tabs.Page(2)->GetDlgItem(1035), tabs.Page(2)->GetDlgItem(1034),
        tabs.Page(2)->GetDlgItem(1033), tabs.Page(2)->GetDlgItem(1042),
        tabs.Page(2)->GetDlgItem(1036), after};
    EXPECT_EQ(visited, expected);
}

// Tab goes through a page's controls in reading order, then on out of the
// tab control.
TEST_F(PageTabsTest, TabLeadsThroughTheFormsAndGeometryPagesInReadingOrder) {
    struct Case {
        int page;
        std::vector<int> ids;
    };
    const Case cases[] = {
        // The convention, eight buttons, Convert... and Identify... row by
        // row, then the forms the convention stands in for.
        {3, {1073, 1046, 1047, 1075, 1048, 1049, 1076, 1050, 1051, 1055, 1056, 1052, 1053}},
        // Ten buttons row by row, then Slerp t, Forward and Up.
        {4, {1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ClickTab(c.page);
        tabControl->tabBar()->setFocus();
        std::vector<QWidget*> visited;
        for (std::size_t step = 0; step <= c.ids.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        std::vector<QWidget*> expected;
        for (int id : c.ids) {
            expected.push_back(tabs.Page(c.page)->GetDlgItem(id));
        }
        expected.push_back(after);
        EXPECT_EQ(visited, expected);
    }
}

TEST_F(PageTabsTest, ControlTabFromInsideAPageMovesToTheNextPageWithTheFocus) {
    FirstControl(0)->setFocus();
    const int route[] = {1, 2, 3, 4, 0};
    for (int index : route) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabControl->currentIndex(), index);
        EXPECT_EQ(VisiblePages(), std::vector<int>{index});
        EXPECT_EQ(QApplication::focusWidget(), FirstControl(index)) << index;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabControl->currentIndex(), 4);
    EXPECT_EQ(QApplication::focusWidget(), FirstControl(4));
}

TEST_F(PageTabsTest, PagesSitOnePixelBelowTheDisplayAreaWithItsFullHeight) {
    // Once shown, the tab control lays its own contents into the display area.
    const auto* contents = tabControl->findChild<QStackedWidget*>();
    ASSERT_NE(contents, nullptr);
    const QRect area = contents->geometry();
    EXPECT_EQ(CPageTabs::DisplayArea(tabControl), area);

    const QRect expected(area.left(), area.top() + 1, area.width(), area.height());
    const int route[] = {0, 3, 4, 2, 1};
    for (int shown : route) {
        ClickTab(shown);
        for (int index = 0; index < kPageCount; ++index) {
            if (const tw::TemplateDialog* page = tabs.Page(index)) {
                EXPECT_EQ(page->geometry(), expected) << index;
            }
        }
    }
    EXPECT_EQ(built.size(), std::size_t{kPageCount});
    EXPECT_EQ(expected.bottom(), area.bottom() + 1);
}

TEST_F(PageTabsTest, TearDownDeletesEveryBuiltPageWhicheverIsShown) {
    ClickTab(3);
    ClickTab(2);
    QPointer<QWidget> pages[] = {tabs.Page(0), tabs.Page(1), tabs.Page(2), tabs.Page(3),
                                 tabs.Page(4)};
    EXPECT_EQ(pages[1], nullptr); // never shown: never built
    tabs.TearDown();
    for (int index = 0; index < kPageCount; ++index) {
        EXPECT_EQ(pages[index], nullptr) << index;
        EXPECT_EQ(tabs.Page(index), nullptr) << index;
    }
    tabs.TearDown(); // a second tear-down finds nothing to do
    ClickTab(0);     // and switching afterwards touches no page
}

TEST(PageTabsLifetime, TheTabControlMayGoFirstOrLast) {
    // The main window's members go before its child widgets: the tabs object
    // may be destroyed with the tab control still there, or the other way.
    {
        auto window = std::make_unique<QWidget>();
        auto* tabControl = new QTabWidget(window.get());
        auto tabs = std::make_unique<CPageTabs>();
        tabs->SetUp(tabControl);
        tabControl->setCurrentIndex(1);
        QPointer<QWidget> page = tabs->Page(1);
        ASSERT_NE(page, nullptr);
        tabs.reset();
        EXPECT_EQ(page, nullptr);
        tabControl->setCurrentIndex(2);
    }
    {
        CPageTabs tabs;
        auto window = std::make_unique<QWidget>();
        tabs.SetUp(new QTabWidget(window.get()));
        window.reset();
        EXPECT_EQ(tabs.Page(0), nullptr);
        tabs.TearDown();
    }
}

} // namespace
