/*
 * Checks that the program's text clipboard reaches the system clipboard and can be swapped for one
 * in memory.
 */
#include "platform/Clipboard.h"
#include "QtTestApp.h"

#include <QClipboard>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(ClipboardTest, SystemClipboardCarriesPlainTextAndReportsNone) {
    TestApp();
    tw::TextClipboard& clipboard = tw::Clipboard();
    clipboard.SetText(QStringLiteral("-3 6 -3"));
    EXPECT_EQ(clipboard.Text(), QStringLiteral("-3 6 -3"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Set through Qt directly, the picture replaces the text, so the answer is no value, not an
    // empty string.
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_EQ(clipboard.Text(), std::nullopt);
}

TEST(ClipboardTest, ReplacementServesUntilReset) {
    TestApp();
    tw::MemoryClipboard fake;
    tw::SetClipboard(&fake);
    EXPECT_EQ(tw::Clipboard().Text(), std::nullopt);
    tw::Clipboard().SetText(QStringLiteral("1,5"));
    EXPECT_EQ(fake.Text(), QStringLiteral("1,5"));
    // Must come before fake goes out of scope, as its address was installed.
    tw::SetClipboard(nullptr);
    EXPECT_EQ(&tw::Clipboard() == &fake, false);
}

} // namespace
