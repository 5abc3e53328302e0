#include "platform/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("Turnwise");

// A temporary XDG_CONFIG_HOME for each test; the old value comes back after.
class ProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    }
    void TearDown() override {
        if (hadConfigHome) {
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }
    QString StorePath() const {
        return tw::IniProfileStore::DefaultPath(QStringLiteral("quillfen"),
                                                QStringLiteral("Turnwise"));
    }
    void WriteFile(const QByteArray& bytes) {
        QDir().mkpath(home.path() + QStringLiteral("/quillfen"));
        QFile file(StorePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile() {
        QFile file(StorePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
    bool hadConfigHome = false;
    QByteArray savedConfigHome;
};

TEST_F(ProfileStoreTest, PathFollowsXdgConfigHomeElseHomeConfig) {
    EXPECT_EQ(StorePath(), home.path() + QStringLiteral("/quillfen/Turnwise.conf"));
    const QString fallback = QDir::homePath() + QStringLiteral("/.config/quillfen/Turnwise.conf");
    qputenv("XDG_CONFIG_HOME", "relative/dir");
    EXPECT_EQ(StorePath(), fallback);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(StorePath(), fallback);
}

TEST_F(ProfileStoreTest, MissingFileGivesDefaults) {
    tw::IniProfileStore store(StorePath());
    EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 2);
    EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("OnTop"), 0), 0);
}

TEST_F(ProfileStoreTest, RoundTripWritesOneSectionOfIntegers) {
    tw::IniProfileStore store(StorePath());
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 15));
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("AngleType"), -2147483647 - 1));
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("OnTop"), 2147483647));
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 4));
    EXPECT_EQ(ReadFile(), QByteArray("[Turnwise]\nPrecision=4\nAngleType=-2147483648\n"
                                     "OnTop=2147483647\n"));
    tw::IniProfileStore reopened(StorePath());
    EXPECT_EQ(reopened.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 4);
    EXPECT_EQ(reopened.GetProfileInt(kSection, QStringLiteral("AngleType"), 0), -2147483647 - 1);
    EXPECT_EQ(reopened.GetProfileInt(kSection, QStringLiteral("OnTop"), 0), 2147483647);
    // Nothing but the file itself is left in the directory (no temporary files).
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/quillfen")).entryList(QDir::Files),
              QStringList{QStringLiteral("Turnwise.conf")});
}

TEST_F(ProfileStoreTest, UnreadableValuesGiveTheDefault) {
    struct Case {
        QByteArray file;
        int expected; // the default is 77
    };
    const Case cases[] = {
        {"[Turnwise]\nPrecision=5\n", 5},
        {"[Turnwise]\r\nPrecision = -3 \r\n", -3},
        {"[turnwise]\nPRECISION=6\n", 6}, // names match without regard to case
        {"[Turnwise]\nPrecision=abc\n", 77},
        {"[Turnwise]\nPrecision=\n", 77},
        {"[Turnwise]\nPrecision=1.5\n", 77},
        {"[Turnwise]\nPrecision=0x10\n", 77},
        {"[Turnwise]\nPrecision=2147483648\n", 77},
        {"[Turnwise]\nPrecision=-2147483649\n", 77},
        {"[Turnwise]\nPrecision=4294967298\n", 77},
        {"[Other]\nPrecision=5\n", 77},
        {"Precision=5\n", 77},
        {QByteArray("[Turnwise]\nPrecision=5\n\0\x01\xff", 27), 77}, // binary: corrupt
        {"\xff\xfe[Turnwise]\nPrecision=5\n", 77},                   // not UTF-8: corrupt
    };
    for (const Case& c : cases) {
        WriteFile(c.file);
        tw::IniProfileStore store(StorePath());
        EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 77), c.expected)
            << c.file.toStdString();
    }
}

TEST_F(ProfileStoreTest, WritingKeepsOtherLinesAndReplacesACorruptFile) {
    WriteFile("; kept\n[Other]\nX=1\n\n[Turnwise]\nOnTop=1\n");
    tw::IniProfileStore store(StorePath());
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 3));
    EXPECT_EQ(ReadFile(), QByteArray("; kept\n[Other]\nX=1\n\n[Turnwise]\nOnTop=1\nPrecision=3\n"));

    WriteFile(QByteArray("\0\0garbage", 9));
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 8));
    EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 8);
}

TEST_F(ProfileStoreTest, RefusedWriteIsReportedAsFailure) {
    // A plain file where the maker's directory must go: even root cannot
    // create the store there.
    QFile blocker(home.path() + QStringLiteral("/quillfen"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    tw::IniProfileStore store(StorePath());
    EXPECT_FALSE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 3));
    EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 2);
    EXPECT_TRUE(QFileInfo(blocker.fileName()).isFile());
}

} // namespace
