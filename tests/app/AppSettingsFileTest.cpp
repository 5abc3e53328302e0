// A settings file that cannot be read or written: the program starts with
// its defaults where it cannot read, shows one "Could not save settings!"
// where it cannot write, and a readable-but-damaged file gains sound values
// while its other lines stay as they were. A file that is not a regular
// file, or is too large to be settings, is left exactly as it is.
#include "AppFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace app_test {
namespace {

enum class Place { File, Directory, InsideAFile, Fifo };

struct Case {
    const char* what;
    Place place;
    QByteArray contents; // of the file, for Place::File
    bool writable;
};

QByteArray Garbage() {
    QByteArray bytes(64 * 1024, '\0');
    QRandomGenerator generator(20261216);
    for (char& byte : bytes) {
        byte = static_cast<char>(generator.bounded(256));
    }
    return bytes;
}

TEST_F(AppTest, UnreadableSettingsStartWithDefaultsAndUnwritableOnesShowOneBox) {
    const Case cases[] = {
        {"empty file", Place::File, "", true},
        {"binary garbage", Place::File, Garbage(), true},
        {"huge numbers", Place::File,
         "[Turnwise]\nPrecision=99999999999999999999999\nAngleType=-1e400\nOnTop="
         "18446744073709551617\n",
         true},
        {"not integers", Place::File, "[Turnwise]\nPrecision=2.5\nAngleType=degrees\nOnTop=yes\n",
         true},
        {"over 1 MiB", Place::File,
         "[Turnwise]\nPrecision=5\n" + QByteArray(tw::IniProfileStore::kSizeLimit, ';'), false},
        {"a FIFO", Place::Fifo, "", false},
        {"a directory in place of the file", Place::Directory, "", false},
        {"a file in place of the folder", Place::InsideAFile, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        QString path = config.filePath(QStringLiteral("Turnwise.conf"));
        switch (c.place) {
        case Place::File: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(c.contents), c.contents.size());
            break;
        }
        case Place::Directory:
            ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("Turnwise.conf")));
            break;
        case Place::Fifo:
            ASSERT_EQ(::mkfifo(path.toUtf8().constData(), 0600), 0);
            break;
        case Place::InsideAFile: {
            QFile blocker(config.filePath(QStringLiteral("quillfen")));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            path = blocker.fileName() + QStringLiteral("/Turnwise.conf");
            break;
        }
        }

        boxes.clear();
        CTurnwiseApp app(std::make_unique<tw::IniProfileStore>(path));
        Run(app, [](CTurnwiseDlg& window) {
            int precision = -1, angleType = -1, onTop = -1;
            window.GetSettings(precision, angleType, onTop);
            EXPECT_EQ(precision, 2);
            EXPECT_EQ(angleType, 0);
            EXPECT_EQ(onTop, 0);
            Click(window, kDegrees);
            Click(window, kExit);
        });

        if (c.writable) {
            EXPECT_TRUE(boxes.empty());
            tw::IniProfileStore stored(path);
            EXPECT_EQ(stored.GetProfileInt("Turnwise", "Precision", -100), 2);
            EXPECT_EQ(stored.GetProfileInt("Turnwise", "AngleType", -100), 1);
            EXPECT_EQ(stored.GetProfileInt("Turnwise", "OnTop", -100), 0);
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Could not save settings!");
            if (c.place == Place::File) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_TRUE(file.readAll() == c.contents);
            }
            EXPECT_EQ(QFileInfo(path).isFile(), c.place == Place::File);
            EXPECT_EQ(QFileInfo(path).isDir(), c.place == Place::Directory);
            struct stat status = {};
            EXPECT_EQ(::stat(path.toUtf8().constData(), &status) == 0 && S_ISFIFO(status.st_mode),
                      c.place == Place::Fifo);
        }
        EXPECT_EQ(app.ExitCode(), c.writable ? 0 : 1);
    }
}

} // namespace
} // namespace app_test
