// The keyboard alone: Tab walks the controls in template order, through the
// shown page and back to Input A; the arrow keys choose the angle unit; the
// mnemonics reach Help and About; operations on every page run from keys;
// numbers are pasted into the boxes with Ctrl+Shift+V.
#include "MainWindowFixture.h"
#include "res/templates/VectorPageTemplate.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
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

TEST_F(MainWindowTest, AltHOpensTheHelpAndAltAOpensTheAboutBox) {
    int aboutOpened = 0;
    window.SetAboutOpener([&] { ++aboutOpened; });
    Open([&] {
        // A mnemonic presses its button as a short animated click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !helps.empty(); }, 2000));
        EXPECT_EQ(helps[0].context, 0x20066u);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return aboutOpened == 1; }, 2000));
    });
}

// Presses Tab until the focus is on `target`; false when a whole round of the
// window's stops never reaches it.
bool TabTo(QWidget* target) {
    for (int step = 0; step < 60 && QApplication::focusWidget() != target; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

// Typing the operands, reaching a page button by Tab (and the next page by
// Ctrl+Tab) and pressing Space runs the operation, as a click does.
// Numbers copied from a tool's printout go into A and B by Ctrl+Shift+V and by
// the box's menu; a paste the box cannot take says so and changes nothing.
TEST_F(MainWindowTest, PasteNumbersFromTheKeyboardAndTheMenu) {
    Open([&] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, window.GetDlgItem(kInputA));
        QApplication::clipboard()->setText("vec3(1.0, 2.0, 3.0)");
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Text(kInputA), "1.0 2.0 3.0");

        QTest::keyClick(focus, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), window.GetDlgItem(kInputB));
        QTest::keyClicks(QApplication::focusWidget(), "4 5 6");
        QApplication::clipboard()->setText("- Translation: [0.000, 0.000, 0.000]\n"
                                           "- Rotation: in Quaternion [0.000, 0.000, 0.707, "
                                           "0.707]\n"
                                           "            in RPY (radian) [0.000, -0.000, 1.571]\n"
                                           "            in RPY (degree) [0.000, -0.000, 90.000]");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                        Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, "The clipboard holds 13 numbers; this box takes at most 10.");
        EXPECT_EQ(Text(kInputB), "4 5 6");

        // The box's menu, as the menu key opens it.
        QApplication::clipboard()->setText("Quaternion((0.927, 0.2, 0.3, 0.1))");
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  Edit(kInputB)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Edit(kInputB), &menuKey);
        QMenu* menu = Edit(kInputB)->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith("Paste &numbers")) {
                action->trigger();
            }
        }
        delete menu;
        EXPECT_EQ(Text(kInputB), "0.927 0.2 0.3 0.1");
        EXPECT_EQ(boxes.size(), 1U);
    });
}

TEST_F(MainWindowTest, OperationsOnEveryPageRunFromTheKeyboard) {
    Open([&] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, window.GetDlgItem(kInputA));
        QTest::keyClicks(focus, "1 2 3");
        QTest::keyClick(focus, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "4 5 6");

        ASSERT_TRUE(TabTo(VectorPageButton(window, res::vectorpage::kCross)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Text(kResult), "-3 6 -3");

        // Ctrl+Tab twice: the Rotations page, the focus inside it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(window.GetDlgItemAs<QTabWidget>(kTabs)->currentIndex(), 2);
        ASSERT_TRUE(window.GetDlgItem(kTabs)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Add, the first button
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Text(kResult), "5 7 9");
    });
}

} // namespace
} // namespace mainwindow_test
