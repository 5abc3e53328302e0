#include "platform/Help.h"
#include "QtTestApp.h"
#include "res/help/HelpTopics.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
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
    for (int id = 3000; id <= 3014; ++id) {
        contexts.push_back(tw::HelpContextForMessage(id));
    }
    for (int id = 3024; id <= 3030; ++id) {
        contexts.push_back(tw::HelpContextForMessage(id));
    }
    std::set<QString> pages;
    for (std::uint32_t context : contexts) {
        const QString page = tw::HelpTopicResource(context);
        EXPECT_TRUE(QFile::exists(page)) << context << " " << page.toStdString();
        pages.insert(page);
    }
    EXPECT_EQ(pages.size(), contexts.size());
    EXPECT_EQ(tw::HelpTopicResource(tw::HelpContextForDialog(102)),
              QStringLiteral(":/help/main.html"));
}

TEST_F(HelpTest, HookSeesTheTopicAndUnknownContextsOpenTheContents) {
    std::vector<std::pair<std::uint32_t, QString>> opened;
    tw::SetHelpHook([&](std::uint32_t c, const QString& r) { opened.emplace_back(c, r); });
    tw::ShowHelp(0x30000 + 3024);
    tw::ShowHelp(0x30000 + 3015); // no such topic
    tw::SetHelpHook({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].second, QStringLiteral(":/help/op-convert.html"));
    EXPECT_EQ(opened[1].second, QStringLiteral(":/help/main.html"));
}

QTextBrowser* ShownHelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* browser = qobject_cast<QTextBrowser*>(w); browser && browser->isVisible()) {
            return browser;
        }
    }
    return nullptr;
}

TEST_F(HelpTest, WindowShowsThePageAndCloses) {
    tw::ShowHelp(0x20066);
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = ShownHelpWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->source().toString(), QStringLiteral("qrc:/help/op-dot.html"));
    }
    tw::CloseHelp();
}

} // namespace
