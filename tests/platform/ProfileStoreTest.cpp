/*
 * Exercises the INI-backed settings store against real files in a temporary folder. A typical test
 * writes raw bytes, opens a store on that path, reads or writes values, commits, and compares the
 * resulting file byte for byte. Written values are held in the store until Commit, so the order of
 * write, commit and read back matters throughout. The fixture points XDG_CONFIG_HOME at its own
 * folder before the test body runs, and the default path is worked out from that variable.
 */
#include "platform/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSection = QStringLiteral("Turnwise");

// The bytes of a string literal, NULs included.
template <std::size_t N> QByteArray Bytes(const char (&text)[N]) {
    // N counts the literal's own terminating NUL, so N - 1 drops that one and keeps those inside:
    // for "a\0b" N is 4 and the result has 3 bytes.
    return QByteArray(text, N - 1);
}

// A temporary XDG_CONFIG_HOME for each test; the old value comes back after.
class ProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // An unset variable and an empty one both read as empty through qgetenv, so whether it was
        // set is kept apart. TearDown can then unset it again instead of leaving it set to
        // nothing.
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
    // Looks the variable up at each call, so a test that changes XDG_CONFIG_HOME gets the new path
    // from its next call.
    QString StorePath() const {
        return tw::IniProfileStore::DefaultPath(QStringLiteral("quillfen"),
                                                QStringLiteral("Turnwise"));
    }
    QString Folder() const { return home.path() + QStringLiteral("/quillfen"); }
    // Makes the folder first, because a fresh temporary home has none. An empty path stands for
    // the store's own file. A failed ASSERT in here returns from this helper only; the calling
    // test runs on, though it is marked as failed.
    void WriteFile(const QByteArray& bytes, const QString& path = {}) {
        QDir().mkpath(Folder());
        QFile file(path.isEmpty() ? StorePath() : path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the caller.
    QByteArray ReadFile(const QString& path = {}) {
        QFile file(path.isEmpty() ? StorePath() : path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Everything in the folder, hidden files too (a temporary file left
    // behind would start with a dot).
    QStringList FolderEntries() const {
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }

    // Google Test makes a new fixture object for each test, so each starts with an empty folder,
    // which is deleted along with the object.
    QTemporaryDir home;
    bool hadConfigHome = false;
    QByteArray savedConfigHome;
};

TEST_F(ProfileStoreTest, PathFollowsXdgConfigHomeElseHomeConfig) {
    EXPECT_EQ(StorePath(), home.path() + QStringLiteral("/quillfen/Turnwise.conf"));
    const QString fallback = QDir::homePath() + QStringLiteral("/.config/quillfen/Turnwise.conf");
    // The XDG Base Directory rules have relative paths ignored, so this must give the same path as
    // no variable at all.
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

TEST_F(ProfileStoreTest, WrittenValuesReachTheFileTogetherAtCommit) {
    WriteFile("[Turnwise]\nOnTop=1\n");
    struct stat before = {};
    ASSERT_EQ(::stat(StorePath().toUtf8().constData(), &before), 0);

    tw::IniProfileStore store(StorePath());
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 15));
    // -2147483647 - 1 is how INT_MIN is spelled: 2147483648 does not fit an int, so a minus sign
    // before it would not give an int. Together with the next line this covers both ends of the
    // range.
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("AngleType"), -2147483647 - 1));
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("OnTop"), 2147483647));
    // Key names match without regard to case, so this replaces the held 15 instead of adding a
    // second key. The spelling of the first write stays, as Precision=4 in the committed file
    // shows.
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("precision"), 4));
    // Held until the commit: the file is the one that was there, untouched.
    EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 4);
    struct stat held = {};
    ASSERT_EQ(::stat(StorePath().toUtf8().constData(), &held), 0);
    // A file replaced by renaming another over it takes on that other file's inode, so this
    // catches a rewrite that happens to leave the bytes equal.
    EXPECT_EQ(held.st_ino, before.st_ino);
    EXPECT_EQ(ReadFile(), QByteArray("[Turnwise]\nOnTop=1\n"));

    EXPECT_TRUE(store.Commit());
    // OnTop already had a line, which is changed in place. Precision and AngleType are new and
    // follow it in the order in which they were first written.
    EXPECT_EQ(ReadFile(), QByteArray("[Turnwise]\nOnTop=2147483647\nPrecision=4\n"
                                     "AngleType=-2147483648\n"));
    tw::IniProfileStore reopened(StorePath());
    EXPECT_EQ(reopened.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 4);
    EXPECT_EQ(reopened.GetProfileInt(kSection, QStringLiteral("AngleType"), 0), -2147483647 - 1);
    EXPECT_EQ(reopened.GetProfileInt(kSection, QStringLiteral("OnTop"), 0), 2147483647);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Turnwise.conf")});
}

TEST_F(ProfileStoreTest, TheFileIsReadOnceAndACommitKeepsWhatChangedSince) {
    WriteFile("[Turnwise]\nPrecision=5\n");
    tw::IniProfileStore store(StorePath());
    EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 5);
    // Another program (or a person) changes the file while the window is open.
    WriteFile("; added later\n[Turnwise]\nPrecision=6\n[Other]\nY=2\n");
    // The store answers from what it read at the first lookup, so the 6 now on disk is not seen.
    EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 5);
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 7));
    EXPECT_TRUE(store.Commit());
    // The commit works on the file as it is now, not as it was first read: the new comment and
    // [Other] survive, and only Precision changes, from 6 to the held 7.
    EXPECT_EQ(ReadFile(), QByteArray("; added later\n[Turnwise]\nPrecision=7\n[Other]\nY=2\n"));
}

TEST_F(ProfileStoreTest, UnreadableValuesGiveTheDefault) {
    struct Case {
        QByteArray file;
        int expected; // the default is 77
    };
    // A value counts only if its whole text is a decimal number that fits an int. 2147483648 is
    // one above INT_MAX, and 4294967298 is 2^32 + 2, which would turn into 2 if it were merely cut
    // to 32 bits. A key above the first section header belongs to no named section, so it is not
    // found under Turnwise.
    const Case cases[] = {
        {"[Turnwise]\nPrecision=5\n", 5},
        {"[Turnwise]\r\nPrecision = -3 \r\n", -3},
        {"[turnwise]\nPRECISION=6\n", 6},           // names match without regard to case
        {"\xEF\xBB\xBF[Turnwise]\nPrecision=5", 5}, // a byte order mark, no final break
        {"[Turnwise]\nPrecision=abc\n", 77},
        {"[Turnwise]\nPrecision=\n", 77},
        {"[Turnwise]\nPrecision=1.5\n", 77},
        {"[Turnwise]\nPrecision=0x10\n", 77},
        {"[Turnwise]\nPrecision=2147483648\n", 77},
        {"[Turnwise]\nPrecision=-2147483649\n", 77},
        {"[Turnwise]\nPrecision=4294967298\n", 77},
        {"[Other]\nPrecision=5\n", 77},
        {"Precision=5\n", 77},
        // Lines that are not UTF-8 or hold a NUL spoil only themselves.
        {Bytes("[Turnwise]\nPrecision=5\n\0\x01\xff"), 5},
        {"# caf\xe9\n[Turnwise]\nPrecision=5\n", 5},
        {"[Caf\xe9]\nPrecision=9\n[Turnwise]\nPrecision=4\n", 4},
        {"[Tur\xffwise]\nPrecision=5\n", 77},
        {"\xff\xfe[Turnwise]\nPrecision=5\n", 77}, // not a section header
        {"[Turnwise]\nPrecision=5\xff\n", 77},
        {Bytes("[Turnwise]\nPrecision=5\0\n"), 77},
    };
    for (const Case& c : cases) {
        WriteFile(c.file);
        // Each case needs a new store, since a store keeps what it read first.
        tw::IniProfileStore store(StorePath());
        EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 77), c.expected)
            << c.file.toStdString();
    }
}

// Writing changes the value on the key's own line and nothing else: every
// other byte of the file (comments, other sections, line ends, lines that
// are not UTF-8 or hold NUL bytes) stays as it was.
TEST_F(ProfileStoreTest, WritingChangesOnlyTheLinesOfTheKeysWritten) {
    struct Case {
        const char* what;
        QByteArray before;
        QByteArray after; // once Precision=3 is written
    };
    // A new key follows the lines its section already has. A missing section is added at the end
    // of the file after a blank line, except in an empty file, where it comes first. If the last
    // line has no line break, it gets one before anything is added, which is why the binary case
    // shows two. Added lines use the line ends of the file, and a replaced value keeps the blanks
    // around it.
    const Case cases[] = {
        {"comments and another section", "; kept\n[Other]\nX=1\n\n[Turnwise]\nOnTop=1\n",
         "; kept\n[Other]\nX=1\n\n[Turnwise]\nOnTop=1\nPrecision=3\n"},
        {"bytes that are not UTF-8 and NULs",
         Bytes("# caf\xe9 \0 note\n[Other]\nName=\xff\xfe\n[Turnwise]\r\n"
               "  precision = 9  \r\n; Precision=8\n"),
         Bytes("# caf\xe9 \0 note\n[Other]\nName=\xff\xfe\n[Turnwise]\r\n"
               "  precision = 3  \r\n; Precision=8\n")},
        {"a binary file", Bytes("\0\0garbage"), Bytes("\0\0garbage\n\n[Turnwise]\nPrecision=3\n")},
        {"a section name that is not UTF-8", "[Tur\xffwise]\nPrecision=1\n",
         "[Tur\xffwise]\nPrecision=1\n\n[Turnwise]\nPrecision=3\n"},
        {"no final line break", "[Turnwise]\nOnTop=1", "[Turnwise]\nOnTop=1\nPrecision=3\n"},
        {"CRLF line ends", "a=1\r\n", "a=1\r\n\r\n[Turnwise]\r\nPrecision=3\r\n"},
        {"a byte order mark", "\xEF\xBB\xBF[Turnwise]\nPrecision=1\n",
         "\xEF\xBB\xBF[Turnwise]\nPrecision=3\n"},
        {"an empty value", "[Turnwise]\nPrecision=\nOnTop=0\n",
         "[Turnwise]\nPrecision=3\nOnTop=0\n"},
        {"an empty file", "", "[Turnwise]\nPrecision=3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.before);
        tw::IniProfileStore store(StorePath());
        EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 3));
        EXPECT_TRUE(store.Commit()) << store.FailureReason().toStdString();
        EXPECT_EQ(ReadFile(), c.after);
    }
}

// A settings file that is not a regular file, or one too large to be
// settings, holds no values, is never waited on or read whole, and is left
// exactly as it is: the commit fails and says why.
TEST_F(ProfileStoreTest, AFileThatIsNotSettingsIsNeitherReadNorReplaced) {
    struct Case {
        const char* what;
        // Puts the case's object at the given path. It runs after the folder has been emptied and
        // made again, so nothing from the case before is in the way.
        std::function<void(const QString&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const QString& path) { ::mkfifo(path.toUtf8().constData(), 0644); },
         "not a regular file"},
        {"a directory", [](const QString& path) { QDir().mkdir(path); }, "Is a directory"},
        {"1 MiB and one byte",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             QByteArray bytes = "[Turnwise]\nPrecision=5\n";
             // The 23 bytes of settings are padded with '#' to one byte past the limit. The file
             // starts with a readable Precision=5, so getting the default 2 below shows that the
             // size alone rules it out.
             bytes += QByteArray(tw::IniProfileStore::kSizeLimit + 1 - bytes.size(), '#');
             file.write(bytes);
         },
         "the file is larger than 1 MiB and was left as it is"},
        {"200 MB (sparse)",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[Turnwise]\nPrecision=5\n");
             // Growing the file this way writes no data, so on a file system with sparse files it
             // takes up hardly any disk space.
             ASSERT_TRUE(file.resize(200'000'000));
         },
         "the file is larger than 1 MiB and was left as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder()));
        c.make(StorePath());
        struct stat before = {};
        ASSERT_EQ(::stat(StorePath().toUtf8().constData(), &before), 0);
        // (The sparse file is known by its size and times alone.)
        const bool compareBytes = S_ISREG(before.st_mode) && before.st_size < 2 * 1024 * 1024;
        // Opening a FIFO for reading would wait until something opened it for writing, so only
        // regular files are read here. The size bound keeps the 200 MB case out of memory.
        const QByteArray contents = compareBytes ? ReadFile() : QByteArray();

        tw::IniProfileStore store(StorePath());
        EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 2);
        EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 3));
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(store.FailureReason(), c.reason);
        EXPECT_EQ(store.Location(), StorePath());

        struct stat after = {};
        // A different inode would mean that the file was replaced, and the nanoseconds of the
        // modification time catch a rewrite within the same second.
        ASSERT_EQ(::stat(StorePath().toUtf8().constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        if (compareBytes) {
            EXPECT_EQ(ReadFile(), contents);
        }
        EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Turnwise.conf")});
    }
}

TEST_F(ProfileStoreTest, AFileOfExactlyTheLimitIsRead) {
    QByteArray bytes = "[Turnwise]\nPrecision=5\n#";
    // The padding lengthens a comment line, so the settings stay the same while the file comes to
    // exactly kSizeLimit bytes, one fewer than the smallest file refused above.
    bytes += QByteArray(tw::IniProfileStore::kSizeLimit - bytes.size(), '#');
    WriteFile(bytes);
    tw::IniProfileStore store(StorePath());
    EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 5);
}

TEST_F(ProfileStoreTest, ACommitKeepsTheFilesPermissions) {
    WriteFile("[Turnwise]\nPrecision=5\n");
    // 0640 differs from the 0644 that a new file gets under the common umask 022, so finding it
    // after the commit shows that the old mode was carried over.
    ASSERT_EQ(::chmod(StorePath().toUtf8().constData(), 0640), 0);
    tw::IniProfileStore store(StorePath());
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 3));
    EXPECT_TRUE(store.Commit());
    struct stat after = {};
    ASSERT_EQ(::stat(StorePath().toUtf8().constData(), &after), 0);
    // st_mode also holds the file type; the mask 07777 leaves the permissions and the setuid,
    // setgid and sticky bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);

    // A new file gets the usual permissions less the umask.
    const mode_t mask = ::umask(022);
    const QString fresh = Folder() + QStringLiteral("/fresh.conf");
    tw::IniProfileStore newStore(fresh);
    EXPECT_TRUE(newStore.WriteProfileInt(kSection, QStringLiteral("Precision"), 3));
    EXPECT_TRUE(newStore.Commit());
    ::umask(mask);
    ASSERT_EQ(::stat(fresh.toUtf8().constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0644u);
}

// A settings file kept elsewhere (a folder of dotfiles under version
// control) and linked into place stays linked: the file the link leads to is
// replaced, also when it does not exist yet.
TEST_F(ProfileStoreTest, ACommitThroughASymbolicLinkReplacesItsTarget) {
    const QString dotfiles = home.path() + QStringLiteral("/dotfiles");
    ASSERT_TRUE(QDir().mkpath(dotfiles));
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString target = dotfiles + QStringLiteral("/Turnwise.conf");
    WriteFile("; mine\n[Turnwise]\nPrecision=5\n", target);
    // A relative link is resolved from the folder that holds it, not from the working directory,
    // so this one leads from quillfen up to home and down into dotfiles.
    ASSERT_TRUE(QFile::link(QStringLiteral("../dotfiles/Turnwise.conf"), StorePath()));

    tw::IniProfileStore store(StorePath());
    EXPECT_EQ(store.GetProfileInt(kSection, QStringLiteral("Precision"), 2), 5);
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 3));
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(QFileInfo(StorePath()).isSymLink());
    EXPECT_EQ(ReadFile(target), QByteArray("; mine\n[Turnwise]\nPrecision=3\n"));
    EXPECT_EQ(QDir(dotfiles).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Turnwise.conf")});

    // The link now leads nowhere. The same store, used again after a commit, must create the file
    // at the far end of the link. It starts from nothing: the "; mine" comment read earlier does
    // not come back.
    ASSERT_TRUE(QFile::remove(target));
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 4));
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(QFileInfo(StorePath()).isSymLink());
    EXPECT_EQ(ReadFile(target), QByteArray("[Turnwise]\nPrecision=4\n"));
}

TEST_F(ProfileStoreTest, TextsAreStoredAsWrittenAndOnlyOnOneLine) {
    // The blanks around zxz and the NUL in Other are here for the comparison at the end: a value
    // that is replaced keeps its spacing, and a line that is not written keeps its bytes, even one
    // whose value cannot be read.
    WriteFile(Bytes("[Turnwise]\nEulerOrder = zxz \nOther=a\0b\nPrecision=5\n"));
    tw::IniProfileStore store(StorePath());
    EXPECT_EQ(store.GetProfileString(kSection, QStringLiteral("eulerorder"), "xyz"), "zxz");
    EXPECT_EQ(store.GetProfileString(kSection, QStringLiteral("Missing"), "xyz"), "xyz");
    EXPECT_EQ(store.GetProfileString(kSection, QStringLiteral("Other"), "none"), "none"); // a NUL
    EXPECT_EQ(store.GetProfileString(kSection, QStringLiteral("Precision"), ""), "5");

    // A line break or a NUL would end the line or hide the rest: refused,
    // and the refusal says which value.
    for (const QString& bad :
         {QStringLiteral("ZYX\n[Evil]"), QStringLiteral("a\rb"), QString(QChar(0))}) {
        EXPECT_FALSE(store.WriteProfileString(kSection, QStringLiteral("EulerOrder"), bad));
        EXPECT_TRUE(store.FailureReason().contains(QStringLiteral("EulerOrder")));
    }
    // A refused write does not spoil the store: the next write of the same key succeeds, and
    // nothing of the refused texts reaches the file.
    EXPECT_TRUE(store.WriteProfileString(kSection, QStringLiteral("EulerOrder"), "ZYX"));
    EXPECT_EQ(store.GetProfileString(kSection, QStringLiteral("EulerOrder"), ""), "ZYX");
    // A null QString is stored as an empty text. Read back as a string it gives "" and not the
    // default, whereas GetProfileInt treats an empty value as unreadable and gives the default.
    EXPECT_TRUE(store.WriteProfileString(kSection, QStringLiteral("Note"), QString()));
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(ReadFile(), Bytes("[Turnwise]\nEulerOrder = ZYX \nOther=a\0b\nPrecision=5\n"
                                "Note=\n"));
    tw::IniProfileStore reopened(StorePath());
    EXPECT_EQ(reopened.GetProfileString(kSection, QStringLiteral("EulerOrder"), ""), "ZYX");
    EXPECT_EQ(reopened.GetProfileString(kSection, QStringLiteral("Note"), "x"), "");
}

TEST_F(ProfileStoreTest, RefusedWriteIsReportedAsFailure) {
    // A plain file where the maker's directory must go: even root cannot
    // create the store there.
    QFile blocker(Folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    tw::IniProfileStore store(StorePath());
    // This succeeds because the value is only held. The trouble comes at Commit, which needs the
    // folder.
    EXPECT_TRUE(store.WriteProfileInt(kSection, QStringLiteral("Precision"), 3));
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.FailureReason(), QStringLiteral("Not a directory"));
    // The file in the way must still be there: a commit may not remove it to make room for the
    // folder.
    EXPECT_TRUE(QFileInfo(blocker.fileName()).isFile());
}

} // namespace
