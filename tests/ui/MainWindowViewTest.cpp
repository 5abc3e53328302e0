// The 3D view from the main window: nothing of it exists until F3 or the
// menu's "3D view" opens it; it then follows operations, edits and pages.
#include "MainWindowFixture.h"
#include "ui/view/ViewWindow.h"

#include <QMenu>
#include <QTabWidget>
#include <memory>

namespace mainwindow_test {
namespace {

QString Description(CTurnwiseDlg& window) {
    return window.View().Window()->View()->accessibleDescription();
}

TEST_F(MainWindowTest, F3OpensTheViewOnceAndBringsItBack) {
    Open([&] {
        EXPECT_EQ(window.View().Window(), nullptr);
        EXPECT_TRUE(window.findChildren<CViewWidget*>().isEmpty());
        Type(kInputA, "1 2 3");
        QTest::keyClick(Edit(kInputA), Qt::Key_F3);
        CViewWindow* view = window.View().Window();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        EXPECT_FALSE(view->isModal());
        EXPECT_EQ(Description(window), "A = (1, 2, 3), B empty, Result empty; rotation: none");

        view->close();
        EXPECT_FALSE(view->isVisible());
        window.activateWindow();
        QTest::keyClick(Edit(kInputA), Qt::Key_F3);
        EXPECT_EQ(window.View().Window(), view);
        EXPECT_TRUE(view->isVisible());
    });
}

TEST_F(MainWindowTest, TheBackgroundMenuOffersTheViewBesideAbout) {
    Open([&] {
        const std::unique_ptr<QMenu> menu(window.CreateWindowMenu());
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), 3);
        EXPECT_EQ(actions[0]->text(), "&About Turnwise...");
        EXPECT_EQ(actions[2]->text(), "&3D view\tF3");
        actions[2]->trigger();
        ASSERT_NE(window.View().Window(), nullptr);
        EXPECT_TRUE(window.View().Window()->isVisible());
    });
}

TEST_F(MainWindowTest, TheViewFollowsOperationsCompleteValuesAndPages) {
    Open([&] {
        Type(kInputA, "1 2 3");
        Type(kInputB, "4 5 6");
        QTest::keyClick(Edit(kInputB), Qt::Key_F3);
        EXPECT_EQ(Description(window),
                  "A = (1, 2, 3), B = (4, 5, 6), Result empty; rotation: none");
        Post(CalcOp::Cross);
        EXPECT_EQ(Description(window),
                  "A = (1, 2, 3), B = (4, 5, 6), Result = (-3, 6, -3); rotation: none");

        // While a value is typed the picture keeps its last readable
        // value: "0" reads as a scalar, "0 0" as nothing.
        Type(kInputA, "0 0");
        EXPECT_EQ(Description(window),
                  "A = 0, B = (4, 5, 6), Result = (-3, 6, -3); rotation: none");
        QTest::keyClicks(Edit(kInputA), " 1 1.5707963267948966");
        EXPECT_EQ(Description(window),
                  "A = rotation of 1.5708 rad about (0, 0, 1), B = (4, 5, 6), Result = (-3, 6, "
                  "-3); rotation: A turns B into (-5, 4, 6)");

        // A page change shows the boxes as they are, half-typed values
        // included.
        Type(kInputB, "4 5");
        window.GetDlgItemAs<QTabWidget>(kTabs)->setCurrentIndex(2);
        EXPECT_EQ(Description(window),
                  "A = rotation of 1.5708 rad about (0, 0, 1), B not a vector or rotation, "
                  "Result = (-3, 6, -3); rotation: A by 1.5708 rad about (0, 0, 1)");
    });
}

} // namespace
} // namespace mainwindow_test
