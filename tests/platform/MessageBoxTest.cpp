/*
 * Checks message boxes in two ways: through a hook that receives the request in place of a box,
 * and as real dialogs worked by clicks and keys. The fixture also hooks help, so asking for it
 * records a context number and opens no help window.
 */
#include "platform/MessageBox.h"
#include "QtTestApp.h"
#include "platform/Help.h"
#include "platform/MessageBoxDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        QCoreApplication::setApplicationName(QStringLiteral("Turnwise"));
        previousHelp = tw::SetHelpHook(
            [this](std::uint32_t context, const QString&) { helpContexts.push_back(context); });
    }
    // SetHelpHook returned the hook it replaced; putting that back also drops the lambda that
    // points at this fixture.
    void TearDown() override { tw::SetHelpHook(std::move(previousHelp)); }

    tw::HelpHook previousHelp;
    std::vector<std::uint32_t> helpContexts;
};

TEST_F(MessageBoxTest, HookSeesTheRequestInsteadOfABox) {
    std::vector<tw::MessageBoxRequest> shown;
    tw::SetMessageBoxHook([&](const tw::MessageBoxRequest& r) { shown.push_back(r); });
    tw::ShowMessageBox(QStringLiteral("A and B must both be 3D vectors."), 3005);
    tw::ShowMessageBox(QStringLiteral("Could not save settings!"));
    // Removed before the checks, as the hook refers to a local vector and a failed ASSERT leaves
    // the test at once.
    tw::SetMessageBoxHook({});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("A and B must both be 3D vectors."));
    EXPECT_EQ(shown[0].helpId, 3005);
    // The second call gave no help id, and the request carries 0 for that.
    EXPECT_EQ(shown[1].helpId, 0);
}

TEST_F(MessageBoxTest, RealBoxShowsTextCaptionAndHelpThatStaysOpen) {
    struct Seen {
        QString title;
        QString text;
        bool hasHelp = false;
        bool openAfterHelp = false;
    } seen;
    // Queued first because ShowMessageBox blocks until the box closes; the lambda runs inside that
    // modal loop. It copies what it sees into a local struct, which is checked once the box is
    // gone.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<tw::MessageBoxDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->findChild<QLabel*>(QStringLiteral("messageText"))->text();
        seen.hasHelp = box->HelpButton() != nullptr;
        if (seen.hasHelp) {
            box->HelpButton()->click();
            QTest::keyClick(box, Qt::Key_F1);
        }
        seen.openAfterHelp = box->isVisible();
        // Ends the modal loop; without it ShowMessageBox would not return.
        box->OkButton()->click();
    });
    tw::ShowMessageBox(QStringLiteral("A must be a 3D vector or a\n3D axis-angle rotation."), 3007);
    EXPECT_EQ(seen.title, QStringLiteral("Turnwise"));
    EXPECT_EQ(seen.text, QStringLiteral("A must be a 3D vector or a\n3D axis-angle rotation."));
    EXPECT_TRUE(seen.hasHelp);
    EXPECT_TRUE(seen.openAfterHelp);
    // One entry comes from the Help button and one from F1, both being 0x30000 plus the help id.
    EXPECT_EQ(helpContexts, (std::vector<std::uint32_t>{0x30000 + 3007, 0x30000 + 3007}));
}

TEST_F(MessageBoxTest, NoHelpIdMeansNoHelpButtonAndNoF1) {
    // Built directly and not opened, so the key can be sent to it without a modal loop.
    tw::MessageBoxDialog box({QStringLiteral("Could not save settings!"), 0});
    EXPECT_EQ(box.HelpButton(), nullptr);
    QTest::keyClick(&box, Qt::Key_F1);
    EXPECT_TRUE(helpContexts.empty());
}

} // namespace
