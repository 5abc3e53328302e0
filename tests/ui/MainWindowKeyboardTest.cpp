// The keyboard alone: Tab walks the controls in template order, through the
// shown page and back to Input A; the arrow keys choose the angle unit.
#include "MainWindowFixture.h"
#include "res/templates/VectorPageTemplate.h"

#include <QTabWidget>
#include <vector>

namespace mainwindow_test {
namespace {

QWidget* VectorPageButton(CTurnwiseDlg& window, int id) {
    for (auto* page : window.GetDlgItem(kTabs)->findChildren<tw::TemplateDialog*>()) {
        if (page->Template().id == res::vectorpage::kTemplateId) {
            return page->GetDlgItem(id);
        }
    }
    return nullptr;
}

TEST_F(MainWindowTest, TabWalksTheControlsInTemplateOrder) {
    Open([&] {
        std::vector<QWidget*> expected;
        for (int id : {kInputA, kInputB, kPasteA, kPasteB, kPrecision, kMoveToA, kMoveToB, kSwap,
                       kRadians, kResult, kCopyResult, kHelp, kAbout, kExit, kOnTop}) {
            expected.push_back(window.GetDlgItem(id));
        }
        namespace vp = res::vectorpage;
        for (int id : {vp::kAdd, vp::kSubtract, vp::kMultiply, vp::kDivide, vp::kDot, vp::kCross,
                       vp::kAngle, vp::kNormalise, vp::kReflect, vp::kLength}) {
            expected.push_back(VectorPageButton(window, id));
        }
        expected.push_back(window.GetDlgItem(kInputA));

        std::vector<QWidget*> walked{QApplication::focusWidget()};
        for (std::size_t step = 1; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.push_back(QApplication::focusWidget());
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_NE(expected[i], nullptr) << "stop " << i;
            EXPECT_EQ(walked[i], expected[i])
                << "stop " << i << " is a " << walked[i]->metaObject()->className();
        }
    });
}

TEST_F(MainWindowTest, ArrowKeysChooseTheAngleUnit) {
    Open([&] {
        Button(kRadians)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Button(kRadians), Qt::Key_Down);
        EXPECT_TRUE(Button(kDegrees)->isChecked());
        EXPECT_FALSE(Button(kRadians)->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_TRUE(Button(kRadians)->isChecked());
    });
}

} // namespace
} // namespace mainwindow_test
