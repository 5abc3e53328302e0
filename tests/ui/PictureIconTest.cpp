// Icons from the PNGs rendered at build time: the sizes there are, the
// nearest one drawn, and the fall-backs for a picture without renderings.
#include "platform/PictureIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

TEST(PictureIconTest, RenderedPicturesOfferTheirSizesAndDrawTheNearest) {
    const QIcon paste = tw::PictureIcon(QStringLiteral(":/icons/paste"));
    ASSERT_FALSE(paste.isNull());
    EXPECT_EQ(paste.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    struct Case {
        int asked;
        int drawn;
    };
    // Exact sizes as they are, others from the next larger rendering scaled
    // down, never scaled up past the largest.
    for (const Case c : {Case{16, 16}, Case{32, 32}, Case{20, 20}, Case{200, 48}}) {
        SCOPED_TRACE(c.asked);
        const QPixmap pixmap = paste.pixmap(QSize(c.asked, c.asked));
        EXPECT_EQ(pixmap.size(), QSize(c.drawn, c.drawn));
    }
    // The 32 px drawing is the 32 px rendering itself, pixel for pixel.
    QImageReader reader(QStringLiteral(":/icons/paste-32.png"), "png");
    EXPECT_EQ(paste.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
              reader.read().convertToFormat(QImage::Format_ARGB32));

    const QIcon application = tw::PictureIcon(QStringLiteral(":/icons/app"));
    EXPECT_EQ(application.availableSizes().size(), 7);
    EXPECT_EQ(application.pixmap(QSize(128, 128)).size(), QSize(128, 128));
    EXPECT_FALSE(application.pixmap(QSize(16, 16), QIcon::Disabled).isNull());
}

TEST(PictureIconTest, APictureWithoutRenderingsIsReadAsItsOwnFileOrIsNull) {
    EXPECT_FALSE(tw::PictureIcon(QStringLiteral(":/icons/logo-up.svg")).isNull());
    EXPECT_TRUE(tw::PictureIcon(QStringLiteral(":/icons/no-such-picture")).isNull());
}

} // namespace
