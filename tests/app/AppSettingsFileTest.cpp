// A settings file that cannot be read or written: the program starts with
// its defaults where it cannot read, shows one "Could not save settings!"
// where it cannot write, and a readable-but-damaged file is replaced by a
// sound one.
#include "AppFixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace app_test {
namespace {

enum class Place { File, Directory, InsideAFile };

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
        }
    }
}

} // namespace
} // namespace app_test
