// The built turnwise-calc against hostile standard streams: outputs that
// fail or fill up, non-blocking descriptors at either end, input that is no
// stream at all, and signals in the middle of a batch.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifndef TURNWISE_CALC_PATH
#error "TURNWISE_CALC_PATH must name the built turnwise-calc"
#endif

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Exit statuses as a shell shows them; a death by signal N shows as 1000 + N
// so it cannot pass for an exit with 128 + N.
int WaitFor(pid_t pid) {
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 1000 + WTERMSIG(raw);
}

// Starts the program with `args` and the three descriptors as its standard
// streams, with SIGINT, SIGTERM and SIGPIPE at their default actions.
pid_t Spawn(const std::vector<std::string>& args, int in, int out, int err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> argv{TURNWISE_CALC_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    pid_t pid = -1;
    const int failed =
        posix_spawn(&pid, TURNWISE_CALC_PATH, &actions, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(failed, 0);
    return pid;
}

// A descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    int get() const { return fd; }
    void Close() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }

private:
    int fd;
};

struct Pipe {
    Pipe(int readEnd, int writeEnd) : read(readEnd), write(writeEnd) {}
    Fd read;
    Fd write;
};

std::unique_ptr<Pipe> MakePipe() {
    int ends[2] = {-1, -1};
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    return std::make_unique<Pipe>(ends[0], ends[1]);
}

void SetNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The temporary folders this test program made, removed with everything in
// them when it ends, so that runs leave nothing behind.
class MadeFolders {
public:
    void Add(const std::filesystem::path& dir) { m_dirs.push_back(dir); }
    ~MadeFolders() {
        if (::getpid() != m_owner) {
            return; // not in a child that inherited the list
        }
        for (const std::filesystem::path& dir : m_dirs) {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    }

private:
    pid_t m_owner = ::getpid();
    std::vector<std::filesystem::path> m_dirs;
};

MadeFolders& Made() {
    static MadeFolders made;
    return made;
}

// A file in the test's own temporary folder.
std::filesystem::path TempPath(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = std::string("turnwise_calc_io_") + test->test_suite_name() + "_" +
                         test->name() + "_" + std::to_string(::getpid());
    for (char& c : folder) {
        c = c == '/' ? '_' : c;
    }
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / folder;
    if (std::filesystem::create_directories(dir)) {
        Made().Add(dir);
    }
    return dir / name;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Fd OpenFile(const std::filesystem::path& path, int flags) {
    return Fd(::open(path.c_str(), flags | O_CLOEXEC, 0600));
}

// Request i adds 1 to i: every answer differs, so order and loss both show.
std::string Request(int i) {
    return "{\"op\":\"add\",\"a\":\"" + std::to_string(i) + "\",\"b\":\"1\"}\n";
}
std::string Answer(int i) {
    return "{\"result\":\"" + std::to_string(i + 1) + "\"}\n";
}
std::string Requests(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += Request(i);
    }
    return text;
}

// The number of leading answers of `output` that are exactly Answer(0),
// Answer(1), ..., or -1 when anything else follows them (a torn, lost or
// reordered answer).
int CountOrderedAnswers(const std::string& output) {
    std::size_t offset = 0;
    int count = 0;
    while (offset < output.size()) {
        const std::string expected = Answer(count);
        if (output.compare(offset, expected.size(), expected) != 0) {
            return -1;
        }
        offset += expected.size();
        ++count;
    }
    return count;
}

// Reads everything from `fd` until the other end closes, sleeping `pause`
// after each read of at most `chunk` bytes.
std::string Drain(int fd, std::size_t chunk, std::chrono::microseconds pause) {
    std::string output;
    std::vector<char> buffer(chunk);
    while (true) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return output;
        }
        output.append(buffer.data(), static_cast<std::size_t>(count));
        std::this_thread::sleep_for(pause);
    }
}

struct Ran {
    int status;
    std::string out;
    std::string err;
};

// Runs with stdin read from `in` (opened with `inFlags`) and stdout written
// to `out`; stdout and stderr are read back when `out` is a regular file.
Ran RunWith(const std::vector<std::string>& args, const std::filesystem::path& in,
            const std::filesystem::path& out, int inFlags = O_RDONLY) {
    const std::filesystem::path errPath = TempPath("err");
    const Fd inFd = OpenFile(in, inFlags);
    const Fd outFd = OpenFile(out, O_WRONLY | O_CREAT | O_TRUNC);
    const Fd errFd = OpenFile(errPath, O_WRONLY | O_CREAT | O_TRUNC);
    EXPECT_GE(inFd.get(), 0) << in;
    EXPECT_GE(outFd.get(), 0) << out;
    Ran ran{WaitFor(Spawn(args, inFd.get(), outFd.get(), errFd.get())), "", ReadFile(errPath)};
    if (std::filesystem::is_regular_file(out)) {
        ran.out = ReadFile(out);
    }
    return ran;
}

// A full disk: every form of output reports the failure and exits 3.
TEST(CalcOutputErrors, FullDeviceExitsThreeAndSaysSo) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    const std::filesystem::path input = TempPath("in");
    std::ofstream(input) << Requests(3);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"pi"}, {"--help"}, {"--version"}, {"--batch"}}) {
        const Ran ran = RunWith(args, input, "/dev/full");
        EXPECT_EQ(ran.status, 3) << args[0];
        EXPECT_EQ(ran.err, "turnwise-calc: cannot write output: No space left on device\n")
            << args[0];
    }
}

TEST(CalcInputErrors, InputThatCannotBeReadExitsThreeAndSaysSo) {
    const std::filesystem::path folder = TempPath("folder");
    std::filesystem::create_directories(folder);
    const Ran fromFolder = RunWith({"--batch"}, folder, TempPath("out"));
    EXPECT_EQ(fromFolder.status, 3);
    EXPECT_EQ(fromFolder.err, "turnwise-calc: cannot read input: Is a directory\n");
    EXPECT_EQ(fromFolder.out, "");

    // Standard input open for writing only.
    const std::filesystem::path file = TempPath("in");
    std::ofstream(file) << Requests(1);
    const Ran writeOnly = RunWith({"--batch"}, file, TempPath("out"), O_WRONLY);
    EXPECT_EQ(writeOnly.status, 3);
    EXPECT_EQ(writeOnly.err, "turnwise-calc: cannot read input: Bad file descriptor\n");
}

// 100,000 answers into a non-blocking pipe that a slow reader empties: the
// program waits whenever the pipe is full and loses or tears nothing.
TEST(CalcOutputErrors, NonBlockingPipeWithASlowReaderGetsEveryAnswer) {
    constexpr int kCount = 100'000;
    const std::filesystem::path input = TempPath("in");
    std::ofstream(input) << Requests(kCount);
    const Fd in = OpenFile(input, O_RDONLY);
    const auto out = MakePipe();
    SetNonBlocking(out->write.get());
    const pid_t pid = Spawn({"--batch"}, in.get(), out->write.get(), STDERR_FILENO);
    out->write.Close();
    std::this_thread::sleep_for(100ms); // let the pipe fill up first
    const std::string output = Drain(out->read.get(), 4096, 100us);
    EXPECT_EQ(WaitFor(pid), 0);
    EXPECT_EQ(CountOrderedAnswers(output), kCount);
}

// Reads `size` bytes from `fd`, giving up after five seconds of silence.
std::string ReadSoon(int fd, std::size_t size) {
    std::string text;
    while (text.size() < size) {
        pollfd request{fd, POLLIN, 0};
        if (::poll(&request, 1, 5000) != 1) {
            break;
        }
        std::string piece(size - text.size(), '\0');
        const ssize_t count = ::read(fd, piece.data(), piece.size());
        if (count <= 0) {
            break;
        }
        text.append(piece, 0, static_cast<std::size_t>(count));
    }
    return text;
}

// Non-blocking standard input that has nothing yet is waited on, not taken
// for the end; each answer comes before the next request is written.
TEST(CalcInputErrors, NonBlockingInputIsWaitedOn) {
    // A program that ended early makes the writes fail instead of killing the test.
    std::signal(SIGPIPE, SIG_IGN);
    const auto in = MakePipe();
    const auto out = MakePipe();
    SetNonBlocking(in->read.get());
    const pid_t pid = Spawn({"--batch"}, in->read.get(), out->write.get(), STDERR_FILENO);
    in->read.Close();
    out->write.Close();
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(20ms);
        const std::string request = Request(i);
        ASSERT_EQ(::write(in->write.get(), request.data(), request.size()),
                  static_cast<ssize_t>(request.size()));
        ASSERT_EQ(ReadSoon(out->read.get(), Answer(i).size()), Answer(i));
    }
    in->write.Close();
    EXPECT_EQ(WaitFor(pid), 0);
    EXPECT_EQ(Drain(out->read.get(), 4096, 0us), "");
}

// Waits up to ten seconds for `path` to hold at least `size` bytes.
bool WaitForSize(const std::filesystem::path& path, std::uintmax_t size) {
    for (int i = 0; i < 1000; ++i) {
        std::error_code error;
        if (std::filesystem::file_size(path, error) >= size && !error) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

struct SignalCase {
    int signal;
    int status;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << strsignal(c.signal);
}

class CalcBatchSignals : public ::testing::TestWithParam<SignalCase> {};

// Waiting for input with answers already in a regular file: those answers
// were written before the wait, and the signal ends the batch at once.
TEST_P(CalcBatchSignals, WhileWaitingForInputEndWithEveryAnswerWritten) {
    const auto in = MakePipe();
    const std::filesystem::path outPath = TempPath("out");
    const Fd outFd = OpenFile(outPath, O_WRONLY | O_CREAT | O_TRUNC);
    const pid_t pid = Spawn({"--batch"}, in->read.get(), outFd.get(), STDERR_FILENO);
    in->read.Close();
    const std::string requests = Requests(1000) + "{\"op\":\"pi\""; // and half a line
    ASSERT_EQ(::write(in->write.get(), requests.data(), requests.size()),
              static_cast<ssize_t>(requests.size()));
    std::size_t size = 0;
    for (int i = 0; i < 1000; ++i) {
        size += Answer(i).size();
    }
    EXPECT_TRUE(WaitForSize(outPath, size));
    ::kill(pid, GetParam().signal);
    EXPECT_EQ(WaitFor(pid), GetParam().status);
    EXPECT_EQ(CountOrderedAnswers(ReadFile(outPath)), 1000);
}

// In the middle of a batch fed faster than it is answered, into a file: the
// output ends with the last answer computed, whole, and nothing before it
// is missing.
TEST_P(CalcBatchSignals, MidBatchEndWithEveryComputedAnswerWritten) {
    // The feeder's writes fail once the program has ended.
    std::signal(SIGPIPE, SIG_IGN);
    const auto in = MakePipe();
    const std::filesystem::path outPath = TempPath("out");
    const Fd outFd = OpenFile(outPath, O_WRONLY | O_CREAT | O_TRUNC);
    const pid_t pid = Spawn({"--batch"}, in->read.get(), outFd.get(), STDERR_FILENO);
    in->read.Close();
    std::thread feeder([fd = in->write.get()] {
        for (int first = 0;; first += 1000) {
            std::string block;
            for (int i = first; i < first + 1000; ++i) {
                block += Request(i);
            }
            std::size_t written = 0;
            while (written < block.size()) {
                const ssize_t count = ::write(fd, block.data() + written, block.size() - written);
                if (count <= 0) {
                    return;
                }
                written += static_cast<std::size_t>(count);
            }
        }
    });
    EXPECT_TRUE(WaitForSize(outPath, 100'000));
    ::kill(pid, GetParam().signal);
    EXPECT_EQ(WaitFor(pid), GetParam().status);
    feeder.join(); // ends as soon as the program has: nothing reads the pipe
    EXPECT_GT(CountOrderedAnswers(ReadFile(outPath)), 0);
}

INSTANTIATE_TEST_SUITE_P(Stop, CalcBatchSignals,
                         ::testing::Values(SignalCase{SIGINT, 130}, SignalCase{SIGTERM, 143}));

} // namespace
