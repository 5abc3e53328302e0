/*
 * Checks the path from a help context number to a page and to the window that shows it. The
 * fixture installs the topic table first, since lookups depend on it. Some tests go through the
 * hook, which receives the context and page in place of a window, and others open the real window
 * and look for it among the application's top-level widgets.
 */
#include "platform/Help.h"
#include "QtTestApp.h"
#include "res/help/HelpTopics.h"
#include "tests/OperationCatalogue.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        tw::SetHelpTopics(res::HelpTopicTable());
    }
};

TEST_F(HelpTest, EveryContextHasItsOwnShippedPage) {
    std::vector<std::uint32_t> contexts = {0x20066};
    for (const catalogue::OperationRow& row : catalogue::kOperations) {
        // A help id of 0 marks an operation without a topic, so it adds no context.
        if (row.helpId != 0) {
            contexts.push_back(tw::HelpContextForMessage(row.helpId));
        }
    }
    std::set<QString> pages;
    for (std::uint32_t context : contexts) {
        const QString page = tw::HelpTopicResource(context);
        EXPECT_TRUE(QFile::exists(page)) << context << " " << page.toStdString();
        pages.insert(page);
    }
    // The set drops repeats, so equal sizes mean that no two contexts share a page. Two operations
    // with the same help id would fail here too.
    EXPECT_EQ(pages.size(), contexts.size());
    EXPECT_EQ(tw::HelpTopicResource(tw::HelpContextForDialog(102)),
              QStringLiteral(":/help/main.html"));
}

TEST_F(HelpTest, HookSeesTheTopicAndUnknownContextsOpenTheContents) {
    std::vector<std::pair<std::uint32_t, QString>> opened;
    tw::SetHelpHook([&](std::uint32_t c, const QString& r) { opened.emplace_back(c, r); });
    int unknownId = 0; // one past the highest help id: no such topic
    for (const catalogue::OperationRow& row : catalogue::kOperations) {
        // Keeps one more than the highest id seen: with 3004 and 3024 alone it would end at 3025.
        unknownId = std::max(unknownId, row.helpId + 1);
    }
    tw::ShowHelp(tw::HelpContextForMessage(3024));
    tw::ShowHelp(tw::HelpContextForMessage(unknownId));
    // The hook refers to the local vector, so it is removed before the test can return, and ahead
    // of the ASSERT that may return early. An empty hook also lets later tests open the real
    // window.
    tw::SetHelpHook({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].second, QStringLiteral(":/help/op-convert.html"));
    EXPECT_EQ(opened[1].second, QStringLiteral(":/help/main.html"));
}

QTextBrowser* ShownHelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A closed window may still be in the list until it is deleted, so being visible is part
        // of the test.
        if (auto* browser = qobject_cast<QTextBrowser*>(w); browser && browser->isVisible()) {
            return browser;
        }
    }
    return nullptr;
}

TEST_F(HelpTest, WindowShowsThePageAndCloses) {
    tw::ShowHelp(0x20066);
    // Closing may delete the window; the QPointer then turns null, where a plain pointer would
    // dangle in the check after CloseHelp.
    QPointer<QTextBrowser> window = ShownHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->source().toString(), QStringLiteral("qrc:/help/main.html"));
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Turnwise")));
    tw::CloseHelp();
    EXPECT_TRUE(window == nullptr || !window->isVisible());
    EXPECT_EQ(ShownHelpWindow(), nullptr);
}

// Help asked for again right after its window was closed, by its close box
// or by the program, opens and stays open once pending deletions have run.
TEST_F(HelpTest, OpensAgainRightAfterItsWindowWasClosed) {
    const std::function<void(QTextBrowser&)> closings[] = {
        [](QTextBrowser& window) { window.close(); },
        [](QTextBrowser&) { tw::CloseHelp(); },
    };
    for (const auto& close : closings) {
        tw::ShowHelp(0x20066);
        QTextBrowser* window = ShownHelpWindow();
        ASSERT_NE(window, nullptr);
        close(*window);
        tw::ShowHelp(0x30000 + 3004);
        // Runs pending deletions now, as no event loop does so here. If the second request had
        // reused a window already due for deletion, it would vanish at this point and the search
        // below would find none.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = ShownHelpWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->source().toString(), QStringLiteral("qrc:/help/op-dot.html"));
    }
    tw::CloseHelp();
}

} // namespace
