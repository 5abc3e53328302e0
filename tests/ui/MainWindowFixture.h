// A main window under test: opened modally as the application opens it, with
// message boxes and help caught instead of shown.
#pragma once

#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "res/templates/MainWindowTemplate.h"
#include "ui/TurnwiseDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace mainwindow_test {

using namespace res::mainwindow;

struct HelpRequest {
    std::uint32_t context;
    QString resource;
};

// One window with its helpers; message boxes and help requests are recorded
// while it lives.
class WindowUnderTest {
public:
    WindowUnderTest() {
        previousBoxHook = tw::SetMessageBoxHook(
            [this](const tw::MessageBoxRequest& box) { boxes.push_back(box); });
        previousHelpHook = tw::SetHelpHook([this](std::uint32_t context, const QString& resource) {
            helps.push_back({context, resource});
        });
    }
    ~WindowUnderTest() {
        tw::SetMessageBoxHook(previousBoxHook);
        tw::SetHelpHook(previousHelpHook);
    }
    WindowUnderTest(const WindowUnderTest&) = delete;
    WindowUnderTest& operator=(const WindowUnderTest&) = delete;

    struct Outcome {
        tw::DialogResult result = tw::DialogResult::Cancel;
        bool stayedOpen = false; // still open after the steps (then closed by the test)
    };

    // Opens the window modally and runs `steps` once its loop is running and
    // it is active. A window the steps left open is then closed with Cancel.
    Outcome Open(const std::function<void()>& steps) {
        Outcome run;
        QTimer::singleShot(0, &window, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            steps();
            if (window.isVisible()) {
                run.stayedOpen = true;
                window.done(QDialog::Rejected);
            }
        });
        run.result = window.DoModal();
        return run;
    }

    QLineEdit* Edit(int id) { return window.GetDlgItemAs<QLineEdit>(id); }
    QAbstractButton* Button(int id) { return window.GetDlgItemAs<QAbstractButton>(id); }
    QString Text(int id) { return Edit(id)->text(); }

    // Types into a box as the user would: focus it, select all, type.
    void Type(int id, const char* text) {
        QLineEdit* edit = Edit(id);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Click(int id) { QTest::mouseClick(Button(id), Qt::LeftButton); }

    // Runs an operation as a page's request does once it arrives.
    void Post(CalcOp op, bool inverse = false) { window.OnOperationRequested(op, inverse); }

    CTurnwiseDlg window;
    std::vector<tw::MessageBoxRequest> boxes;
    std::vector<HelpRequest> helps;

private:
    tw::MessageBoxHook previousBoxHook;
    tw::HelpHook previousHelpHook;
};

class MainWindowTest : public ::testing::Test, public WindowUnderTest {};

} // namespace mainwindow_test

// Shows texts readably in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '\'' << text.toStdString() << '\'';
}
