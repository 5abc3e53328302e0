// Pictures of the 3D view saved as PNG and SVG open again; a save that
// cannot be done says why and leaves what was there.
#include "ui/view/PictureFile.h"
#include "platform/MessageBox.h"
#include "ui/view/ViewWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QSize kSize(320, 240);

QString Save(const QString& path, qreal scale = 1) {
    SceneStyle style;
    return SavePicture(path, BuildScene({"1 2 3", "4 5 6", "-3 6 -3"}), ViewCamera(), style, kSize,
                       scale);
}

// Pixels that are neither the background nor the grid: something drawn.
int DrawnPixels(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200) {
                ++drawn;
            }
        }
    }
    return drawn;
}

TEST(PictureFileTest, PngAndSvgOpenAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* name;
        qreal scale;
    };
    for (const Case c : {Case{"view.png", 1}, Case{"view@2x.png", 2}, Case{"VIEW.PNG", 1}}) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        EXPECT_EQ(Save(path, c.scale), "");
        QImage image;
        ASSERT_TRUE(image.load(path, "PNG"));
        EXPECT_EQ(image.size(), kSize * c.scale);
        EXPECT_GT(DrawnPixels(image), 100);
    }
    for (const char* name : {"view.svg", "view.SVG"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromUtf8(name));
        EXPECT_EQ(Save(path), "");
        QSvgRenderer svg(path);
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), kSize));
        // Drawn again from the file, it shows the arrows and labels.
        QImage image(kSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        EXPECT_GT(DrawnPixels(image), 100);
    }
}

TEST(PictureFileTest, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kept = folder.filePath("kept.png");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old picture");
    }
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool folderLocked = !QFile(folder.filePath("probe")).open(QIODevice::WriteOnly);

    for (const QString& path : {folder.path(), folder.filePath("missing/view.png")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_NE(Save(path), "");
    }
    if (folderLocked) { // not when the tests run as root
        EXPECT_NE(Save(kept), "");
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old picture");
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_NE(SavePicture(folder.filePath("empty.png"), ViewScene(), ViewCamera(), SceneStyle(),
                          QSize(0, 10), 1),
              "");
}

// Saving renames a new file over the old one: never over a pipe or device,
// which would be replaced by a plain file, and through a link to its target.
TEST(PictureFileTest, PipesAndLinksStayWhatTheyAre) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(Save(pipe), "It is not a plain file.");
    EXPECT_FALSE(QFileInfo(pipe).isFile());

    const QString target = folder.filePath("target.svg");
    const QString link = folder.filePath("link.svg");
    ASSERT_TRUE(QFile(target).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(Save(link), "");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QSvgRenderer(target).isValid());

    const QString dangling = folder.filePath("dangling.png");
    ASSERT_TRUE(QFile::link(folder.filePath("nothing.png"), dangling));
    EXPECT_EQ(Save(dangling), "It is a link to nothing.");
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
}

TEST(PictureFileTest, SavePictureAsksForANameAndReportsFailureInABox) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CViewWindow window(nullptr);
    window.resize(400, 300);
    window.ShowOperands({"0 0 1 1.5", "1 0 0", ""});
    const QString path = folder.filePath("asked.svg");
    window.SetFileNameSource([&] { return path; });
    QPushButton* save = nullptr;
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "&Save picture...") {
            save = button;
        }
    }
    ASSERT_NE(save, nullptr);
    std::vector<QString> boxes;
    const tw::MessageBoxHook previous =
        tw::SetMessageBoxHook([&](const tw::MessageBoxRequest& box) { boxes.push_back(box.text); });
    save->click();
    EXPECT_TRUE(QSvgRenderer(path).isValid());
    // A name given up on saves nothing and says nothing.
    window.SetFileNameSource([] { return QString(); });
    save->click();
    EXPECT_TRUE(boxes.empty());
    window.SetFileNameSource([&] { return folder.path(); });
    save->click();
    tw::SetMessageBoxHook(previous);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Could not save the picture to " + folder.path() + ": It is a folder.");
}

} // namespace
