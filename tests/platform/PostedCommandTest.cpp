/*
 * Checks that commands posted to the main window are handled once the event loop runs, in posting
 * order, and that posting fails once that window is destroyed. Target records the code and first
 * parameter of each command it receives, so a test can compare the record before and after events
 * are processed.
 */
#include "platform/PostedCommand.h"
#include "QtTestApp.h"
#include "platform/TemplateDialog.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

inline constexpr tw::ControlRow kButton[] = {
    {7, tw::ControlKind::PushButton, "Go", 5, 5, 40, 14, tw::kTabStop}};
inline constexpr tw::DialogTemplate kWindow{910,    tw::DialogFrame::Modal, "Target", 60, 30, {},
                                            kButton};

class Target : public tw::TemplateDialog {
public:
    Target() : TemplateDialog(kWindow) {}
    std::vector<std::pair<int, std::intptr_t>> handled;

protected:
    void OnPostedCommand(const tw::PostedCommand& command) override {
        handled.emplace_back(command.code, command.wParam);
    }
};

TEST(PostedCommandTest, HandlersRunLaterInPostingOrder) {
    TestApp();
    Target target;
    tw::SetMainWindow(&target);
    // Starts as true so that the check below also fails if the click never runs the handler.
    bool handledDuringClick = true;
    // A button's click handler posts to the main window and returns at once.
    target.OnClicked(7, [&] {
        tw::PostCommand(tw::MainWindow(), {1032, 0, 0});
        tw::PostCommand(tw::MainWindow(), {1039, 1, 0});
        tw::PostCommand(tw::MainWindow(), {1029, 0, 0});
        handledDuringClick = !target.handled.empty();
    });
    target.GetDlgItemAs<QPushButton>(7)->click();
    EXPECT_FALSE(handledDuringClick);
    QCoreApplication::processEvents();
    const std::vector<std::pair<int, std::intptr_t>> expected = {{1032, 0}, {1039, 1}, {1029, 0}};
    EXPECT_EQ(target.handled, expected);
    // The main window setting outlives this test, so it is cleared here, before the local target
    // is destroyed.
    tw::SetMainWindow(nullptr);
}

TEST(PostedCommandTest, NoTargetAfterTheMainWindowIsGone) {
    TestApp();
    auto target = std::make_unique<Target>();
    tw::SetMainWindow(target.get());
    target.reset();
    EXPECT_EQ(tw::MainWindow(), nullptr);
    EXPECT_FALSE(tw::PostCommand(tw::MainWindow(), {1029, 0, 0}));
}

} // namespace
