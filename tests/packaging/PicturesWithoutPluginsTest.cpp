// The installed program may have no image format or icon engine plugin (the
// SVG ones come in packages of their own), so every picture it shows must be
// drawn by Qt's built-in PNG reader: with a plugin missing, a picture that
// needed it is drawn blank.
#include "res/templates/Icons.h"
#include "ui/TurnwiseDlg.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/LogoButton.h"

#include <QFile>
#include <QSet>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The Qt plugins of these kinds that this process has loaded.
QStringList LoadedPlugins(const QStringList& kinds) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    }
    QStringList loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        for (const QString& kind : kinds) {
            const QString text = QString::fromUtf8(line);
            const qsizetype at = text.indexOf(QLatin1Char('/') + kind + QLatin1Char('/'));
            if (at >= 0 && !loaded.contains(text.mid(at))) {
                loaded << text.mid(at);
            }
        }
    }
    return loaded;
}

// Runs `steps` once `dialog` is open, then closes it.
void WhileOpen(tw::TemplateDialog& dialog, const std::function<void()>& steps) {
    QTimer::singleShot(0, &dialog, [&] {
        steps();
        dialog.done(QDialog::Rejected);
    });
    dialog.DoModal();
}

// How many colours the middle of `image` has: one where nothing was drawn.
int ColoursInTheMiddle(const QImage& image) {
    QSet<QRgb> colours;
    const QRect middle = image.rect().adjusted(image.width() / 4, image.height() / 4,
                                               -image.width() / 4, -image.height() / 4);
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

TEST(PicturesWithoutPlugins, TheWindowAndTheAboutBoxDrawEveryPictureWithNoImagePlugin) {
    CTurnwiseDlg window;
    WhileOpen(window, [&] {
        EXPECT_FALSE(window.grab().isNull());
        CAboutDlg about(&window);
        WhileOpen(about, [&] {
            CLogoButton* logo = about.Logo();
            ASSERT_NE(logo, nullptr);
            ASSERT_TRUE(logo->HasPictures());
            EXPECT_GT(ColoursInTheMiddle(logo->grab().toImage()), 2);
        });
    });
    const QStringList loaded =
        LoadedPlugins({QStringLiteral("imageformats"), QStringLiteral("iconengines")});
    EXPECT_TRUE(loaded.isEmpty()) << loaded.join(QStringLiteral(", ")).toStdString();
}

} // namespace
