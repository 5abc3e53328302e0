// Pictures of the 3D view saved as PNG and SVG open again; a save that
// cannot be done says why and leaves what was there.
#include "ui/view/PictureFile.h"
#include "platform/MessageBox.h"
#include "ui/view/ViewWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QSize kSize(320, 240);

QString Save(const QString& path, qreal scale = 1) {
    SceneStyle style;
    return SavePicture(path, BuildScene({"1 2 3", "4 5 6", "-3 6 -3"}), ViewCamera(), style, kSize,
                       scale);
}

QPushButton* SaveButton(const CViewWindow& window) {
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "&Save picture...") {
            return button;
        }
    }
    ADD_FAILURE() << "no Save picture button";
    return nullptr;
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
    QPushButton* save = SaveButton(window);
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

// What one use of "Save picture..." through its dialog did.
struct DialogSave {
    QString question; // the replace question, empty when none was asked
    bool dialogStayed = false;
};

// Clicks "Save picture...", picks the type at `filterRow` of the dialog's
// list, types `typed` as the file name, presses Enter and answers a
// question about replacing a file with `reply`. A dialog still open after
// that is cancelled.
DialogSave SaveThroughDialog(CViewWindow& window, const QString& folder, const QString& typed,
                             QMessageBox::StandardButton reply, int filterRow = 0) {
    DialogSave done;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        dialog->setDirectory(folder);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (types == nullptr || name == nullptr) {
            ADD_FAILURE() << "not Qt's file dialog";
            dialog->reject();
            return;
        }
        for (int row = 0; row < filterRow; ++row) {
            QTest::keyClick(types, Qt::Key_Down);
        }
        name->clear();
        QTest::keyClicks(name, typed);
        // The question, if one comes, is answered from inside its own loop;
        // the timer goes with the dialog when none comes.
        auto* answer = new QTimer(dialog);
        answer->setSingleShot(true);
        QObject::connect(answer, &QTimer::timeout, [&done, reply] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                done.question = box->text();
                box->button(reply)->click();
            }
        });
        answer->start(0);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible()) {
            done.dialogStayed = true;
            dialog->reject();
        }
    });
    SaveButton(window)->click();
    return done;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsPng(const QString& path) {
    return Contents(path).startsWith("\x89PNG");
}

// The dialog adds the type's suffix to a name typed without one before it
// checks for a file of that name, so no file is replaced without a "Yes",
// whether the name is typed with its suffix or not, and whether it is a file
// or a link to one. A link is written through after that "Yes": the name the
// person chose then shows the picture, and the link stays a link.
TEST(PictureFileTest, SavePictureAsksBeforeReplacingAFile) {
    struct Case {
        const char* typed;
        int filterRow; // 0 PNG, 1 SVG
        QMessageBox::StandardButton reply;
        const char* written; // the file that holds the picture, or null
        const char* asked;   // the name the question names, or null
    };
    // clang-format off
    const Case cases[] = {
        {"pic",         0, QMessageBox::No,  nullptr,        "pic.png"},
        {"pic",         0, QMessageBox::Yes, "pic.png",      "pic.png"},
        {"pic.png",     0, QMessageBox::No,  nullptr,        "pic.png"},
        {"drawing",     1, QMessageBox::No,  nullptr,        "drawing.svg"},
        {"drawing",     1, QMessageBox::Yes, "drawing.svg",  "drawing.svg"},
        {"link",        0, QMessageBox::No,  nullptr,        "link.png"},
        {"link",        0, QMessageBox::Yes, "notes.txt",    "link.png"},
        {"new",         0, QMessageBox::No,  "new.png",      nullptr},
        {"new",         1, QMessageBox::No,  "new.svg",      nullptr},
    };
    // clang-format on
    CViewWindow window(nullptr);
    window.resize(400, 300);
    window.ShowOperands({"1 2 3", "", ""});
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.filterRow == 0 ? " as PNG" : " as SVG") +
                     (c.reply == QMessageBox::Yes ? ", yes" : ", no"));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const auto write = [&](const char* name, const QByteArray& text) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        const QByteArray old = "kept as it was";
        write("pic.png", old);
        write("drawing.svg", old);
        write("notes.txt", old);
        ASSERT_TRUE(QFile::link(folder.filePath("notes.txt"), folder.filePath("link.png")));
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);

        const DialogSave done = SaveThroughDialog(window, folder.path(), QString::fromUtf8(c.typed),
                                                  c.reply, c.filterRow);

        EXPECT_EQ(done.question.isEmpty(), c.asked == nullptr) << done.question.toStdString();
        if (c.asked != nullptr) {
            EXPECT_TRUE(done.question.startsWith(QString::fromUtf8(c.asked) + " already exists"))
                << done.question.toStdString();
        }
        // Only "No" to the question leaves the dialog open to choose again.
        EXPECT_EQ(done.dialogStayed, c.written == nullptr);
        EXPECT_TRUE(QFileInfo(folder.filePath("link.png")).isSymLink());
        for (const char* name : {"pic.png", "drawing.svg", "notes.txt"}) {
            const QString path = folder.filePath(QString::fromUtf8(name));
            if (c.written != nullptr && std::strcmp(name, c.written) == 0) {
                continue;
            }
            EXPECT_EQ(Contents(path), old) << name;
        }
        if (c.written != nullptr) {
            const QString path = folder.filePath(QString::fromUtf8(c.written));
            if (c.filterRow == 1) {
                EXPECT_TRUE(QSvgRenderer(path).isValid()) << c.written;
            } else {
                EXPECT_TRUE(IsPng(path)) << c.written;
            }
        }
        QStringList after = QDir(folder.path()).entryList(QDir::Files);
        after.removeAll(QString::fromUtf8(c.written == nullptr ? "" : c.written));
        QStringList expected = before;
        expected.removeAll(QString::fromUtf8(c.written == nullptr ? "" : c.written));
        EXPECT_EQ(after, expected); // nothing else was made
    }
}
