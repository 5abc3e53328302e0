// Help opened from an operand-error box outlives the box: it stays open and
// usable after OK, as help opened from the main window does.
#include "MainWindowFixture.h"
#include "platform/MainWindow.h"
#include "platform/MessageBoxDialog.h"
#include "res/help/HelpTopics.h"
#include "res/templates/VectorPageTemplate.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>

namespace mainwindow_test {
namespace {

QTextBrowser* ShownHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* browser = qobject_cast<QTextBrowser*>(widget);
            browser != nullptr && browser->isVisible()) {
            return browser;
        }
    }
    return nullptr;
}

// Whether the help window takes the keyboard: End, sent through its window as
// the window system sends it (so a window a modal box blocks never sees it),
// scrolls a page too long for the window to its end.
bool TakesKeys(QTextBrowser& help) {
    help.resize(220, 120);
    QScrollBar* bar = help.verticalScrollBar();
    bar->setValue(0);
    QTest::keyClick(help.windowHandle(), Qt::Key_End);
    return bar->maximum() > 0 && bar->value() == bar->maximum();
}

// Runs `action` on the message box once it is the active modal box (the main
// window is modal too, so wait for the box itself).
void OnMessageBox(const std::function<void(tw::MessageBoxDialog&)>& action, int triesLeft = 200) {
    QTimer::singleShot(5, [action, triesLeft] {
        auto* box = qobject_cast<tw::MessageBoxDialog*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            action(*box);
        } else if (triesLeft > 0) {
            OnMessageBox(action, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no message box opened";
        }
    });
}

class HelpFromBoxTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The real box and the real help window, not the recording hooks.
        tw::SetMessageBoxHook({});
        tw::SetHelpHook({});
        tw::SetHelpTopics(res::HelpTopicTable());
        tw::SetMainWindow(&window); // the boxes and the help window belong to it
    }
    void TearDown() override {
        tw::CloseHelp();
        tw::SetMainWindow(nullptr);
    }

    QAbstractButton* DotButton() {
        for (auto* page : window.GetDlgItem(kTabs)->findChildren<tw::TemplateDialog*>()) {
            if (page->Template().id == res::vectorpage::kTemplateId) {
                return page->GetDlgItemAs<QAbstractButton>(res::vectorpage::kDot);
            }
        }
        return nullptr;
    }
};

TEST_F(HelpFromBoxTest, StaysOpenAndUsableAfterTheBoxIsClosed) {
    enum class Ask { HelpButton, F1 };
    Open([&] {
        Type(kInputA, "1 2 3 4");
        for (Ask ask : {Ask::HelpButton, Ask::F1}) {
            SCOPED_TRACE(ask == Ask::HelpButton ? "Help button" : "F1");
            tw::CloseHelp();
            QPointer<QTextBrowser> help;
            bool boxShown = false;
            OnMessageBox([&](tw::MessageBoxDialog& box) {
                boxShown = true;
                EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
                if (ask == Ask::HelpButton) {
                    QTest::mouseClick(box.HelpButton(), Qt::LeftButton);
                } else {
                    // The box gives its first button the focus once shown;
                    // under load that can come a moment after it is active.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return box.focusWidget() != nullptr; }));
                    QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box,
                                    Qt::Key_F1);
                }
                help = ShownHelpWindow();
                if (help != nullptr) {
                    EXPECT_TRUE(TakesKeys(*help)) << "blocked while the box is open";
                }
                QTest::mouseClick(box.OkButton(), Qt::LeftButton);
            });
            ASSERT_NE(DotButton(), nullptr);
            QTest::mouseClick(DotButton(), Qt::LeftButton);
            // The queued request runs and opens the box, whose loop runs the steps.
            ASSERT_TRUE(QTest::qWaitFor([&] { return boxShown; }, 2000));
            ASSERT_EQ(QApplication::activeModalWidget(), &window); // the box is gone
            ASSERT_NE(help, nullptr) << "no help window opened";
            EXPECT_TRUE(help->isVisible());
            EXPECT_EQ(help->source().toString(), QStringLiteral("qrc:/help/op-dot.html"));
            EXPECT_TRUE(TakesKeys(*help)) << "blocked after the box closed";
        }
    });
}

} // namespace
} // namespace mainwindow_test
