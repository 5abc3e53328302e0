// How the window closes, and which settings it holds afterwards.
#include "MainWindowFixture.h"

#include <QHelpEvent>
#include <QToolTip>
#include <cstdlib>

namespace mainwindow_test {
namespace {

// Opens a fresh window for each case, clicks Degrees, runs one way of closing, then compares the
// dialog result and the angle type the window still holds. The click alone changes only the
// control, so a held 1 shows that an exchange ran afterwards, and 0 that none did. Exit gives Ok
// and 1 by mouse or key, while Escape and the close box give Cancel and 0.
TEST_F(MainWindowTest, ExitExchangesWhileEscapeAndTheCloseBoxDoNot) {
    struct Case {
        const char* how;
        std::function<void(WindowUnderTest&)> close;
        bool stayedOpen;
        tw::DialogResult result;
        int angleType; // held after Degrees was clicked
    };
    const Case cases[] = {
        {"Exit clicked", [](WindowUnderTest& t) { t.Click(kExit); }, false, tw::DialogResult::Ok,
         1},
        {"Enter on Exit",
         [](WindowUnderTest& t) {
             t.Button(kExit)->setFocus(Qt::TabFocusReason);
             QTest::keyClick(t.Button(kExit), Qt::Key_Return);
         },
         false, tw::DialogResult::Ok, 1},
        {"Space on Exit",
         [](WindowUnderTest& t) {
             t.Button(kExit)->setFocus(Qt::TabFocusReason);
             QTest::keyClick(t.Button(kExit), Qt::Key_Space);
         },
         false, tw::DialogResult::Ok, 1},
        {"Escape", [](WindowUnderTest& t) { QTest::keyClick(t.Edit(kInputA), Qt::Key_Escape); },
         false, tw::DialogResult::Cancel, 0},
        {"close box", [](WindowUnderTest& t) { t.window.close(); }, false, tw::DialogResult::Cancel,
         0},
        {"tip of Always on top, then close box",
         [](WindowUnderTest& t) {
             QWidget* onTop = t.Button(kOnTop);
             // Sending the help event directly asks for the tip without waiting for the mouse to
             // rest. The row expects 1 despite Cancel: showing this tip already exchanges the
             // controls, and closing does not undo that.
             QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), onTop->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(onTop, &rest);
             QToolTip::hideText();
             t.window.close();
         },
         false, tw::DialogResult::Cancel, 1},
        {"Enter in A",
         [](WindowUnderTest& t) {
             t.Type(kInputA, "1");
             // Enter here leaves the window open, so the Cancel expected below comes from the
             // fixture's own closing.
             QTest::keyClick(t.Edit(kInputA), Qt::Key_Return);
         },
         true, tw::DialogResult::Cancel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A new window per case keeps an angle type held by one row from reaching the next.
        auto test = std::make_unique<WindowUnderTest>();
        const WindowUnderTest::Outcome run = test->Open([&] {
            test->Click(kDegrees);
            c.close(*test);
        });
        EXPECT_EQ(run.stayedOpen, c.stayedOpen);
        EXPECT_EQ(run.result, c.result);
        int precision = 0, angleType = 0, onTop = 0;
        test->window.GetSettings(precision, angleType, onTop);
        EXPECT_EQ(angleType, c.angleType);
    }
}

} // namespace
} // namespace mainwindow_test
