// The history file on its own: appending, reading back, torn and corrupt
// lines, compaction, and every way a write can fail.
#include "history/HistoryStore.h"
#include "DeviceNode.h"
#include "HistoryTestFolder.h"
#include "history/HistoryCodec.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace history_test {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void AppendRaw(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << bytes;
}

std::vector<std::string> Operands(const HistoryRead& read) {
    std::vector<std::string> as;
    for (const HistoryEntry& entry : read.entries) {
        as.push_back(entry.a);
    }
    return as;
}

using HistoryStoreTest = HistoryFolder;

TEST_F(HistoryStoreTest, AppendedEntriesComeBackInOrderInAPrivateNewFile) {
    HistoryStore store(path);
    EXPECT_TRUE(store.Read().entries.empty()); // no file yet: an empty history
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(store.Append(Numbered(n))) << store.Error();
    }
    const HistoryRead read = store.Read();
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.corruptLines, 0u);
    EXPECT_EQ(Operands(read), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(FileText(path), EncodeHistoryEntry(Numbered(0)) + "\n" +
                                  EncodeHistoryEntry(Numbered(1)) + "\n" +
                                  EncodeHistoryEntry(Numbered(2)) + "\n");
    struct stat info = {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(HistoryStoreTest, CorruptAndTornLinesAreSkippedCountedAndKeptUntilCompaction) {
    HistoryStore store(path);
    ASSERT_TRUE(store.Append(Numbered(0)));
    AppendRaw(path, "garbage\n\n{\"op\":\"add\"}\n");
    ASSERT_TRUE(store.Append(Numbered(1)));
    AppendRaw(path, R"({"time":"T","op":"add","a":"torn)"); // no line break: torn
    // The torn line is ended first, so the next entry stays whole.
    ASSERT_TRUE(store.Append(Numbered(2)));

    HistoryRead read = store.Read();
    EXPECT_EQ(Operands(read), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(read.corruptLines, 3u); // the blank line is no entry and no fault
    EXPECT_NE(FileText(path).find("garbage"), std::string::npos);
    // Reading from the start, an entry at a time, finds the same.
    std::vector<std::string> streamed;
    const HistoryRead counted =
        store.ForEach([&](const HistoryEntry& entry) { streamed.push_back(entry.a); });
    EXPECT_TRUE(counted.ok);
    EXPECT_TRUE(counted.entries.empty());
    EXPECT_EQ(streamed, Operands(read));
    EXPECT_EQ(counted.corruptLines, 3u);

    ASSERT_TRUE(store.Rewrite([](const HistoryEntry&) { return true; }, 10));
    read = store.Read();
    EXPECT_EQ(Operands(read), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(read.corruptLines, 0u);
    EXPECT_EQ(FileText(path).find("garbage"), std::string::npos);
}

TEST_F(HistoryStoreTest, ALastLineWithoutItsBreakIsTorn) {
    HistoryStore store(path);
    ASSERT_TRUE(store.Append(Numbered(0)));
    AppendRaw(path, EncodeHistoryEntry(Numbered(1))); // whole JSON, but no break
    const HistoryRead read = store.Read();
    EXPECT_EQ(Operands(read), std::vector<std::string>{"0"});
    EXPECT_EQ(read.corruptLines, 1u);
}

TEST_F(HistoryStoreTest, PastTwelveThousandLinesTheNewestTenThousandAreKept) {
    HistoryStore store(path);
    ASSERT_TRUE(store.Append(Numbered(0)));
    std::string bytes;
    for (int n = 1; n <= 12000; ++n) {
        bytes += EncodeHistoryEntry(Numbered(n)) + "\n";
    }
    AppendRaw(path, bytes);
    struct stat before = {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    ASSERT_TRUE(store.CompactIfLong()) << store.Error();
    const HistoryRead read = store.Read();
    ASSERT_EQ(read.entries.size(), 10000u);
    EXPECT_EQ(read.entries.front().a, "2001");
    EXPECT_EQ(read.entries.back().a, "12000");
    // A new file took the old one's place: readers saw one or the other.
    struct stat after = {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    // No temporary file is left beside it.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& each :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        ++files;
    }
    EXPECT_EQ(files, 1u);
    // Exactly 12,000 lines is not yet too many.
    std::string more;
    for (int n = 0; n < 2000; ++n) {
        more += EncodeHistoryEntry(Numbered(n)) + "\n";
    }
    AppendRaw(path, more);
    ASSERT_TRUE(store.CompactIfLong());
    EXPECT_EQ(store.Read().entries.size(), 12000u);
    // The window asks for the newest 10,000 alone.
    const HistoryRead newest = store.Read(HistoryStore::kKeptEntries);
    ASSERT_EQ(newest.entries.size(), 10000u);
    EXPECT_EQ(newest.entries.front().a, "4001");
    EXPECT_EQ(newest.entries.back().a, "1999");
}

TEST_F(HistoryStoreTest, RewritingThroughASymlinkReplacesTheFileItPointsTo) {
    const std::string real = folder + "/kept.jsonl";
    HistoryStore realStore(real);
    ASSERT_TRUE(realStore.Append(Numbered(0)));
    ASSERT_TRUE(realStore.Append(Numbered(1)));
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::create_symlink(real, path);

    HistoryStore store(path);
    ASSERT_TRUE(store.Rewrite([](const HistoryEntry& e) { return e.a != "0"; }, 10));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(Operands(realStore.Read()), std::vector<std::string>{"1"});
    ASSERT_TRUE(store.Clear());
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(FileText(real), "");
}

// Each place the history cannot go: Append says so with the reason, returns
// at once (a FIFO never blocks it) and leaves nothing half-written.
TEST_F(HistoryStoreTest, AWriteThatCannotBeMadeFailsWithTheReason) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& folder)> prepare; // gives the path
        const char* reason;
    };
    const Case cases[] = {
        {"a plain file where the folder should be",
         [](const std::string& f) {
             AppendRaw(f + "/quillfen", "x");
             return f + "/quillfen/Turnwise/history.jsonl";
         },
         "Not a directory"},
        {"a folder where the file should be",
         [](const std::string& f) {
             std::filesystem::create_directories(f + "/history.jsonl");
             return f + "/history.jsonl";
         },
         "Is a directory"},
        {"a device that is not /dev/null",
         [](const std::string& f) {
             std::filesystem::create_symlink(DeviceNode(f, "/dev/full"), f + "/history.jsonl");
             return f + "/history.jsonl";
         },
         "not a regular file"},
        {"a FIFO nobody reads",
         [](const std::string& f) {
             ::mkfifo((f + "/history.jsonl").c_str(), 0600);
             return f + "/history.jsonl";
         },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char name[] = "/tmp/turnwise-history-case-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        const std::string caseFolder = name;
        HistoryStore store(c.prepare(caseFolder));
        EXPECT_FALSE(store.Append(Numbered(0)));
        EXPECT_NE(store.Error().find(c.reason), std::string::npos) << store.Error();
        std::filesystem::remove_all(caseFolder);
    }
}

// What the path leads to when it is no history: nothing is written to it,
// nothing renamed over it, and the reason is given.
TEST_F(HistoryStoreTest, OnlyAFileThatReadsAsAHistoryIsAppendedToOrRewritten) {
    std::string notes;
    for (int n = 0; n < 10; ++n) {
        notes += "a line of someone's notes " + std::to_string(n) + "\n";
    }
    std::string notesWithEntries = notes;
    for (int n = 0; n < 10; ++n) {
        notesWithEntries += EncodeHistoryEntry(Numbered(n)) + "\n";
    }
    struct Case {
        const char* name;
        std::string target; // what history.jsonl links to; empty: made below
        std::string bytes;  // written to the target when it is a plain file
        const char* reason;
    };
    const Case cases[] = {
        {"a link to a text file", "notes.txt", notes, "does not read as a history"},
        {"a link to notes with entries after them", "notes.txt", notesWithEntries,
         "does not read as a history"},
        {"a link to a device", DeviceNode(folder, "/dev/zero"), "", "not a regular file"},
        {"a FIFO", "", "", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder + "/quillfen");
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::string target = c.target;
        if (target.empty()) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            target = path;
        } else {
            if (target[0] != '/') {
                target = folder + "/quillfen/" + target;
                AppendRaw(target, c.bytes);
            }
            std::filesystem::create_symlink(target, path);
        }
        struct stat before = {};
        ASSERT_EQ(::stat(target.c_str(), &before), 0);

        HistoryStore store(path);
        EXPECT_FALSE(store.Append(Numbered(0)));
        EXPECT_NE(store.Error().find(c.reason), std::string::npos) << store.Error();
        EXPECT_FALSE(store.Clear());
        EXPECT_NE(store.Error().find(c.reason), std::string::npos) << store.Error();
        EXPECT_FALSE(store.Rewrite([](const HistoryEntry&) { return true; }, 1));
        EXPECT_EQ(store.Pending(), 0u);

        struct stat after = {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (S_ISREG(after.st_mode)) {
            EXPECT_EQ(FileText(target), c.bytes);
        }
    }
}

// A history that is /dev/null keeps nothing, quietly: appends succeed, it
// reads as empty, and Clear and compaction leave the device alone.
TEST_F(HistoryStoreTest, AHistoryLinkedToDevNullKeepsNothing) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string null = DeviceNode(folder, "/dev/null");
    std::filesystem::create_symlink(null, path);
    struct stat before = {};
    ASSERT_EQ(::stat(null.c_str(), &before), 0);

    HistoryStore store(path);
    EXPECT_TRUE(store.Append(Numbered(0))) << store.Error();
    EXPECT_TRUE(store.KeepsNothing());
    const HistoryRead read = store.Read();
    EXPECT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.entries.empty());
    int streamed = 0;
    EXPECT_TRUE(store.ForEach([&](const HistoryEntry&) { ++streamed; }).ok);
    EXPECT_EQ(streamed, 0);
    EXPECT_TRUE(store.Clear()) << store.Error();
    EXPECT_TRUE(store.Rewrite([](const HistoryEntry&) { return true; }, 10));
    EXPECT_TRUE(store.CompactIfLong());

    struct stat after = {};
    ASSERT_EQ(::stat(null.c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

// Entries far from the end (lines of a megabyte each put 70 MiB before
// them) are read when asked for and carried through a rewrite, while the
// newest few cost only themselves.
TEST_F(HistoryStoreTest, ReadingGoesFromTheEndAndARewriteKeepsEveryEntry) {
    constexpr int kEntries = 70;
    const std::string operand(std::size_t{1} << 20, '7');
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary);
        for (int n = 0; n < kEntries; ++n) {
            HistoryEntry entry = Numbered(n);
            entry.b = operand;
            out << EncodeHistoryEntry(entry) << '\n';
        }
        out << EncodeHistoryEntry(Numbered(kEntries)) << "\nnot an entry\n"
            << R"({"time":"torn)";
    }
    HistoryStore store(path);
    // The newest two: the lines after them are met and counted.
    HistoryRead read = store.Read(2);
    EXPECT_EQ(Operands(read), (std::vector<std::string>{"69", "70"}));
    EXPECT_EQ(read.corruptLines, 2u);

    ASSERT_TRUE(store.Rewrite([](const HistoryEntry& e) { return e.a != "5"; }, SIZE_MAX))
        << store.Error();
    read = store.Read();
    EXPECT_EQ(read.corruptLines, 0u);
    ASSERT_EQ(read.entries.size(), std::size_t{kEntries});
    EXPECT_EQ(read.entries.front().a, "0");
    EXPECT_EQ(read.entries[5].a, "6");
    EXPECT_EQ(read.entries.front().b, operand);
}

// A history at a path so long that no temporary file can be made beside it
// cannot be compacted: the failure is reported once, and the next try waits
// for 2,000 more lines.
TEST_F(HistoryStoreTest, AFailedCompactionIsTriedAgainOnlyAfterTwoThousandMoreLines) {
    // The file's path fits in PATH_MAX; the temporary file's, longer by the
    // difference between ".history.jsonl.XXXXXX" and "history.jsonl", does not.
    std::string deep = folder;
    while (deep.size() < PATH_MAX - 18) {
        deep += "/" + std::string(std::min<std::size_t>(200, PATH_MAX - 19 - deep.size()), 'd');
    }
    const std::string longPath = deep + "/history.jsonl";
    ASSERT_LT(longPath.size(), std::size_t{PATH_MAX});
    HistoryStore store(longPath);
    ASSERT_TRUE(store.Append(Numbered(0))) << store.Error();
    std::string bytes;
    for (int n = 1; n <= 12000; ++n) {
        bytes += EncodeHistoryEntry(Numbered(n)) + "\n";
    }
    AppendRaw(longPath, bytes);

    EXPECT_FALSE(store.CompactIfLong());
    EXPECT_NE(store.Error().find("File name too long"), std::string::npos) << store.Error();
    EXPECT_TRUE(store.CompactIfLong()); // not tried again
    bytes.clear();
    for (int n = 0; n < 1999; ++n) {
        bytes += EncodeHistoryEntry(Numbered(n)) + "\n";
    }
    AppendRaw(longPath, bytes);
    EXPECT_TRUE(store.CompactIfLong());
    ASSERT_TRUE(store.Append(Numbered(0)));
    EXPECT_FALSE(store.CompactIfLong()); // 2,000 more: tried, and failed again
    EXPECT_EQ(HistoryStore(longPath).Read().entries.size(), 14001u);
    // A new run tries at once.
    EXPECT_FALSE(HistoryStore(longPath).CompactIfLong());
}

// A rewrite removes the temporary files that rewriters killed mid-way left,
// but not one another rewriter still holds, nor files of other names.
TEST_F(HistoryStoreTest, ARewriteRemovesTemporariesThatKilledRewritersLeft) {
    HistoryStore store(path);
    ASSERT_TRUE(store.Append(Numbered(0)));
    const std::string parent = std::filesystem::path(path).parent_path();
    const std::string stale = parent + "/.history.jsonl.Ab12Cd";
    const std::string held = parent + "/.history.jsonl.Zz99Yy";
    const std::vector<std::string> others = {parent + "/.history.jsonl.keep",
                                             parent + "/.history.jsonl.Ab12Cd7", parent + "/notes"};
    for (const std::string& each : others) {
        AppendRaw(each, "mine\n");
    }
    AppendRaw(stale, EncodeHistoryEntry(Numbered(9)) + "\n");
    AppendRaw(held, "being written\n");
    const int holder = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    ASSERT_TRUE(store.Rewrite([](const HistoryEntry&) { return true; }, 10)) << store.Error();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_EQ(FileText(held), "being written\n");
    for (const std::string& each : others) {
        EXPECT_EQ(FileText(each), "mine\n") << each;
    }
    ::close(holder);
    EXPECT_EQ(Operands(store.Read()), std::vector<std::string>{"0"});
}

TEST_F(HistoryStoreTest, AnUnwritableFolderFailsTheAppendAndTheRewriteKeepsTheFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    HistoryStore store(path);
    ASSERT_TRUE(store.Append(Numbered(0)));
    const std::string parent = std::filesystem::path(path).parent_path();
    ::chmod(path.c_str(), 0400);
    ::chmod(parent.c_str(), 0500);
    EXPECT_FALSE(store.Append(Numbered(1)));
    EXPECT_FALSE(store.Clear()); // no temporary file can be made beside it
    ::chmod(parent.c_str(), 0700);
    EXPECT_EQ(Operands(store.Read()), std::vector<std::string>{"0"});
}

TEST_F(HistoryStoreTest, TheDefaultPathFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* dataHome; // nullptr: unset
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/u", "/data/quillfen/Turnwise/history.jsonl"},
        {nullptr, "/home/u", "/home/u/.local/share/quillfen/Turnwise/history.jsonl"},
        {"relative", "/home/u", "/home/u/.local/share/quillfen/Turnwise/history.jsonl"},
        {"", "/home/u", "/home/u/.local/share/quillfen/Turnwise/history.jsonl"},
    };
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const bool hadData = std::getenv("XDG_DATA_HOME") != nullptr;
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        if (c.dataHome != nullptr) {
            ::setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(DefaultHistoryPath(), c.expected);
    }
    if (hadData) {
        ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
} // namespace history_test
