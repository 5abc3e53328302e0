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

// A geometry result is drawn with what it means while the boxes hold what
// the operation left there; an edit of any box, or an operation without a
// meaning to draw, leaves the plain picture.
TEST_F(MainWindowTest, TheViewDrawsAResultsMeaningUntilABoxIsEdited) {
    const std::string plain =
        "A = (3, 4, 5), B = (1, 1, 0), Result = (3.5, 3.5, 0); rotation: none";
    const std::string projection = plain +
                                   "; project: the foot of A on B's line at (3.5, 3.5, 0), and "
                                   "the perpendicular dropped to it from A's tip";
    Open([&] {
        Type(kInputA, "3 4 5");
        Type(kInputB, "1 1 0");
        QTest::keyClick(Edit(kInputB), Qt::Key_F3);
        Post(CalcOp::Project);
        EXPECT_EQ(Description(window).toStdString(), projection);

        Type(kInputB, "1 1 1");
        EXPECT_EQ(Description(window).toStdString().find("project:"), std::string::npos);
        // Back as the operation left it: the picture means it again.
        Type(kInputB, "1 1 0");
        EXPECT_EQ(Description(window).toStdString(), projection);
        Edit(kResult)->setText("3.5 3.5 0.0");
        EXPECT_EQ(Description(window).toStdString(), plain);

        Post(CalcOp::Reject);
        EXPECT_NE(Description(window).toStdString().find("; reject: the foot of A on B's line"),
                  std::string::npos);
        Post(CalcOp::Add);
        EXPECT_EQ(Description(window).toStdString(),
                  "A = (3, 4, 5), B = (1, 1, 0), Result = (4, 5, 5); rotation: none");

        // The look-at the window's axes give, forward -z and up +y.
        Type(kInputA, "1 1 0");
        Type(kInputB, "0 0 1");
        Post(CalcOp::LookAt);
        EXPECT_NE(
            Description(window).toStdString().find("; look-at: Result turns forward (-z) to (0.7"),
            std::string::npos);
    });
}

} // namespace
} // namespace mainwindow_test
