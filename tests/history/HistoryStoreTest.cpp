// The history file on its own: appending, reading back, torn and corrupt
// lines, compaction, and every way a write can fail.
#include "history/HistoryStore.h"
#include "HistoryTestFolder.h"
#include "history/HistoryCodec.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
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
        {"a full disk",
         [](const std::string& f) {
             std::filesystem::create_symlink("/dev/full", f + "/history.jsonl");
             return f + "/history.jsonl";
         },
         "No space left on device"},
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
