// The history file shared with other processes: real children append while
// they are killed, while another appends, and while the file is compacted.
#include "HistoryTestFolder.h"
#include "history/HistoryCodec.h"
#include "history/HistoryStore.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <numeric>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace history_test {
namespace {

using namespace std::chrono_literals;

// Runs `work` in a child process, which ends with status 0 when it returns
// true, 1 otherwise.
pid_t StartChild(const std::function<bool()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(work() ? 0 : 1);
    }
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

// Appends entries `first`, `first + 1`, ... with B naming the writer.
bool AppendRun(const std::string& path, const std::string& writer, int first, int count) {
    HistoryStore store(path);
    for (int n = first; n < first + count; ++n) {
        if (!store.Append(Numbered(n, writer))) {
            return false;
        }
    }
    return true;
}

// The A operands each writer (B) appended, in file order.
std::map<std::string, std::vector<int>> ByWriter(const HistoryRead& read) {
    std::map<std::string, std::vector<int>> writers;
    for (const HistoryEntry& entry : read.entries) {
        writers[entry.b.value_or("")].push_back(std::stoi(entry.a));
    }
    return writers;
}

std::vector<int> Numbers(int first, int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

using HistoryProcessesTest = HistoryFolder;

TEST_F(HistoryProcessesTest, AKillDuringManyAppendsLeavesEveryCompleteLineIntact) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
        const pid_t child = StartChild([&] { return AppendRun(path, "k", 0, 1 << 30); });
        // Killed once it is well under way, at no point it chose.
        HistoryStore reader(path);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (reader.Read().entries.size() < 500u + 300u * round &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        ::kill(child, SIGKILL);
        EXPECT_EQ(WaitFor(child), 1000 + SIGKILL);

        const HistoryRead read = reader.Read();
        EXPECT_EQ(read.corruptLines, 0u);
        ASSERT_GE(read.entries.size(), 500u);
        // Every entry up to the last one written, none lost or repeated.
        EXPECT_EQ(ByWriter(read)["k"], Numbers(0, static_cast<int>(read.entries.size())));
    }
}

TEST_F(HistoryProcessesTest, TwoProcessesAppendingAtOnceLoseNothing) {
    constexpr int kEach = 3000;
    const pid_t first = StartChild([&] { return AppendRun(path, "first", 0, kEach); });
    const pid_t second = StartChild([&] { return AppendRun(path, "second", 0, kEach); });
    EXPECT_EQ(WaitFor(first), 0);
    EXPECT_EQ(WaitFor(second), 0);

    const HistoryRead read = HistoryStore(path).Read();
    EXPECT_EQ(read.corruptLines, 0u);
    std::map<std::string, std::vector<int>> writers = ByWriter(read);
    EXPECT_EQ(writers["first"], Numbers(0, kEach));
    EXPECT_EQ(writers["second"], Numbers(0, kEach));
}

// Compaction replaces the file while another process appends to it: every
// entry appended meanwhile is among the newest and must be in the new file.
TEST_F(HistoryProcessesTest, EntriesAppendedDuringCompactionAreKept) {
    HistoryStore store(path);
    ASSERT_TRUE(store.Append(Numbered(0, "old")));
    std::string bytes;
    for (int n = 1; n <= 12000; ++n) {
        bytes += EncodeHistoryEntry(Numbered(n, "old")) + "\n";
    }
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << bytes;
    }
    constexpr int kAppended = 2000;
    const pid_t appender = StartChild([&] { return AppendRun(path, "new", 0, kAppended); });
    for (int rewrite = 0; rewrite < 30; ++rewrite) {
        ASSERT_TRUE(
            store.Rewrite([](const HistoryEntry&) { return true; }, HistoryStore::kKeptEntries))
            << store.Error();
    }
    EXPECT_EQ(WaitFor(appender), 0);

    const HistoryRead read = store.Read();
    EXPECT_EQ(read.corruptLines, 0u);
    const std::vector<int> appended = ByWriter(read)["new"];
    EXPECT_EQ(appended.size(), std::size_t{kAppended});
    EXPECT_EQ(appended, Numbers(0, kAppended));
}

// A reader never sees half a compaction: every read while the file is being
// rewritten finds either the whole old file or the whole new one.
TEST_F(HistoryProcessesTest, ReadersSeeTheOldFileOrTheNewNeverAMix) {
    HistoryStore store(path);
    ASSERT_TRUE(store.Append(Numbered(0)));
    std::string bytes;
    for (int n = 1; n <= 12000; ++n) {
        bytes += EncodeHistoryEntry(Numbered(n)) + "\n";
    }
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << bytes;
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t reader = StartChild([&] {
        HistoryStore own(path);
        ::close(ready[0]);
        ::write(ready[1], "r", 1);
        ::close(ready[1]);
        for (;;) {
            const HistoryRead read = own.Read();
            if (read.corruptLines != 0 ||
                !(read.entries.size() == 12001u || read.entries.size() == 10000u)) {
                return false;
            }
            if (read.entries.size() == 10000u) {
                return read.entries.front().a == "2001" && read.entries.back().a == "12000";
            }
        }
    });
    ::close(ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    ASSERT_TRUE(store.CompactIfLong());
    EXPECT_EQ(WaitFor(reader), 0);
}

// A compaction killed while it writes its temporary file leaves that file
// behind; the next rewrite removes it.
TEST_F(HistoryProcessesTest, ATemporaryLeftByAKilledCompactionGoesWithTheNextRewrite) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const auto temporaries = [&] {
        std::vector<std::string> found;
        for (const auto& each : std::filesystem::directory_iterator(parent)) {
            if (each.path().filename().string().starts_with(".history.jsonl.")) {
                found.push_back(each.path());
            }
        }
        return found;
    };
    HistoryStore store(path);
    ASSERT_TRUE(store.Append(Numbered(0, "old")));
    // Long lines, so the rewrite takes long enough to be caught at it.
    std::string bytes;
    for (int n = 1; n <= 12000; ++n) {
        bytes += EncodeHistoryEntry(Numbered(n, std::string(1000, 'b'))) + "\n";
    }
    bool caught = false;
    for (int round = 0; round < 10 && !caught; ++round) {
        {
            std::ofstream out(path, std::ios::binary);
            out << EncodeHistoryEntry(Numbered(0, "old")) << '\n' << bytes;
        }
        const pid_t compactor = StartChild([&] { return HistoryStore(path).CompactIfLong(); });
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (temporaries().empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(100us);
        }
        ::kill(compactor, SIGKILL);
        const int status = WaitFor(compactor);
        caught = status == 1000 + SIGKILL && !temporaries().empty();
    }
    ASSERT_TRUE(caught) << "no compaction was caught writing its temporary file";

    ASSERT_TRUE(store.Rewrite([](const HistoryEntry& e) { return e.a != "0"; }, SIZE_MAX))
        << store.Error();
    EXPECT_TRUE(temporaries().empty());
    EXPECT_EQ(store.Read().entries.size(), 12000u);
}

// Another process holds the file's lock (a compaction, or a Turnwise that
// was stopped): an append with a bounded wait returns within it keeping the
// entry, and a later append or WritePending writes it, in order, once the
// lock is free; a rewrite says the file is busy.
TEST_F(HistoryProcessesTest, AnotherProcesssLockHoldsNoCallPastItsWait) {
    HistoryStore store(path);
    ASSERT_TRUE(store.Append(Numbered(0)));
    int locked[2];
    int release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = StartChild([&] {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
            return false;
        }
        ::write(locked[1], "l", 1);
        // Held until told, or for 3 s at most, so a call that waits for it
        // shows as slow rather than hanging the test.
        pollfd told = {release[0], POLLIN, 0};
        ::poll(&told, 1, 3000);
        return true;
    });
    ::close(locked[1]);
    ::close(release[0]);
    char byte = 0;
    ASSERT_EQ(::read(locked[0], &byte, 1), 1);

    store.SetLockWait(50ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(store.Append(Numbered(1)));
    EXPECT_TRUE(store.Append(Numbered(2)));
    EXPECT_FALSE(store.Clear());
    EXPECT_NE(store.Error().find("busy"), std::string::npos) << store.Error();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(store.Pending(), 2u);
    EXPECT_EQ(store.Read().entries.size(), 1u);

    ::close(release[1]);
    EXPECT_EQ(WaitFor(holder), 0);
    ::close(locked[0]);
    EXPECT_TRUE(store.WritePending()) << store.Error();
    EXPECT_EQ(store.Pending(), 0u);
    EXPECT_TRUE(store.Append(Numbered(3)));
    EXPECT_EQ(ByWriter(store.Read())["1"], Numbers(0, 4));
}

} // namespace
} // namespace history_test
