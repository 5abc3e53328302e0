// `turnwise-calc history` run as a user would, on a history file the window
// could have written: what it prints, what it says about bad lines, and that
// the command line itself never records anything.
#include "history/HistoryCodec.h"
#include "tests/cli/ShellRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#ifndef TURNWISE_CALC_PATH
#error "TURNWISE_CALC_PATH must name the built turnwise-calc"
#endif

namespace {

namespace fs = std::filesystem;

using shellrun::Quote;
using shellrun::Ran;
using shellrun::ReadFile;

// Runs the built program through a shell against a history file in a temporary folder, made fresh
// for each test and removed after it. Store puts the exact bytes of the history in place, and Calc
// then points XDG_DATA_HOME at that folder and returns the exit status and both outputs for
// comparison. SetUp makes the folder but not the history file or its parents, so a test that never
// calls Store runs with no history at all.
class HistoryCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so this must be a writable array.
        char name[] = "/tmp/turnwise-calc-history-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder = name;
        file = folder / "quillfen" / "Turnwise" / "history.jsonl";
    }
    void TearDown() override { fs::remove_all(folder); }

    void Store(const std::string& bytes) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the program starts. Opening truncates: a second Store replaces the first.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Runs the program with the history under our folder; `pipeTo` runs
    // another command on its output.
    Ran Calc(const std::string& args, const std::string& pipeTo = "") {
        // The assignment holds for this one program, not for `pipeTo`. `args` goes in unquoted, so
        // callers can pass shell quotes and redirections but must quote their own operands.
        std::string command =
            "XDG_DATA_HOME=" + Quote(folder) + " " + Quote(TURNWISE_CALC_PATH) + " " + args;
        if (!pipeTo.empty()) {
            command += " | " + pipeTo;
        }
        return shellrun::Run(command, folder);
    }

    fs::path folder;
    fs::path file;
};

const char* const kCross =
    R"({"time":"2024-05-01T10:15:00.000Z","op":"cross","a":"1 2 3","b":"4 5 6","precision":2,"result":"-3 6 -3"})";
// Both flags matter to the result: the inverse sine of 0.5 is 30 in degrees but 0.5236 in radians.
const char* const kSin =
    R"({"time":"2024-05-01T10:16:00.000Z","op":"sin","a":"0.5","precision":4,"degrees":true,"inverse":true,"result":"30"})";

TEST_F(HistoryCommandTest, PrintsTextColumnsOrTheStoredLines) {
    Store(std::string(kCross) + "\n" + kSin + "\n");
    struct Case {
        const char* args;
        std::string out;
    };
    // Precision 2 goes unmentioned in the text of the first entry, while 4 is listed in the
    // second. A count of 0 prints nothing and still succeeds.
    const Case cases[] = {
        {"history",
         "2024-05-01T10:15:00.000Z   Cross   A: 1 2 3   B: 4 5 6   = -3 6 -3\n"
         "2024-05-01T10:16:00.000Z   Sin   A: 0.5   = 30   degrees, inverse, precision 4\n"},
        {"history --json", std::string(kCross) + "\n" + kSin + "\n"},
        {"history --last 1 --json", std::string(kSin) + "\n"},
        {"history --last 0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Ran ran = Calc(c.args);
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, c.out);
        EXPECT_EQ(ran.err, "");
    }
}

TEST_F(HistoryCommandTest, ControlsInAnEntryArePrintedAsEscapesAndJsonAsStored) {
    // Escape sequences that would retitle the terminal, ring it, return the
    // cursor, reverse the text or print a made-up entry on a line of its own.
    const std::string hostile =
        R"({"time":"2024-05-01T10:17:00.000Z\u001b[2J","op":"add","a":"1\r\u001b]0;owned\u0007",)"
        R"("b":"2\n2024-05-01T10:18:00.000Z   Pi   = 3","precision":2,"result":"\u202e3\u0000"})";
    // The raw literals keep each escape as backslash text, so the \n inside "b" does not split the
    // stored line.
    Store(std::string(kCross) + "\n" + hostile + "\n");
    Ran ran = Calc("history");
    EXPECT_EQ(ran.status, 0) << ran.err;
    // The doubled backslashes expect visible text: the line break in B stays inside its entry, and
    // the NUL does not cut the result short.
    EXPECT_EQ(ran.out, "2024-05-01T10:15:00.000Z   Cross   A: 1 2 3   B: 4 5 6   = -3 6 -3\n"
                       "2024-05-01T10:17:00.000Z\\x1b[2J   Add   A: 1\\r\\x1b]0;owned\\x07   "
                       "B: 2\\n2024-05-01T10:18:00.000Z   Pi   = 3   = \\u202e3\\x00\n");
    ran = Calc("history --last 1 --json");
    EXPECT_EQ(ran.out, hostile + "\n");
}

TEST_F(HistoryCommandTest, TheJsonLinesComputeAgainInBatchMode) {
    Store(std::string(kCross) + "\n" + kSin + "\n");
    const Ran ran = Calc("history --json", Quote(TURNWISE_CALC_PATH) + " --batch");
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, "{\"result\":\"-3 6 -3\"}\n{\"result\":\"30\"}\n");
}

TEST_F(HistoryCommandTest, UnreadableLinesAreSkippedAndCountedOnStderr) {
    // The last line lacks both its closing brace and a newline, yet still counts, which makes two
    // with "not json".
    Store(std::string(kCross) + "\nnot json\n" + R"({"op":"sin")");
    const Ran ran = Calc("history --json");
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, std::string(kCross) + "\n");
    EXPECT_EQ(ran.err, "turnwise-calc: 2 lines of " + file.string() +
                           " could not be read and were skipped\n");
}

// --last N reads from the file's end and stops at the Nth entry: what lies
// before it (here unreadable lines, or a hole of 4 GiB) is never read.
TEST_F(HistoryCommandTest, LastReadsOnlyTheNewestLines) {
    for (const bool hole : {false, true}) {
        SCOPED_TRACE(hole ? "a 4 GiB hole" : "unreadable lines");
        Store(hole ? "" : "not json\nnor this\n");
        if (hole) {
            // The widened type keeps the shift from overflowing an int: 4 << 30 is 4294967296.
            fs::resize_file(file, std::uintmax_t{4} << 30);
        }
        // The leading newline ends the hole, so that kCross starts on a line of its own.
        std::ofstream(file, std::ios::binary | std::ios::app) << "\n"
                                                              << kCross << "\n"
                                                              << kSin << "\n";
        const Ran ran = Calc("history --json --last 2");
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, std::string(kCross) + "\n" + kSin + "\n");
        // Silence shows the bad lines were not reached; reading them would have reported a count.
        EXPECT_EQ(ran.err, "");
    }
}

TEST_F(HistoryCommandTest, NoHistoryIsEmptyAndAnUnreadableOneExitsThree) {
    Ran ran = Calc("history");
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "");

    // A folder, or a FIFO nobody writes to (read without waiting on it).
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        // The second round finds the folder of the first here, and mkfifo fails on an existing
        // path.
        fs::remove_all(file);
        fs::create_directories(file.parent_path());
        if (fifo) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            fs::create_directories(file);
        }
        ran = Calc("history");
        EXPECT_EQ(ran.status, 3);
        EXPECT_EQ(ran.err, "turnwise-calc: cannot read the history: " + file.string() +
                               ": not a regular file\n");
    }
}

TEST_F(HistoryCommandTest, OutputThatCannotBeWrittenExitsThree) {
    // One entry is needed, since an empty history would write nothing that could fail.
    Store(std::string(kCross) + "\n");
    const std::string command = "XDG_DATA_HOME=" + Quote(folder) + " " + Quote(TURNWISE_CALC_PATH) +
                                " history > /dev/full 2> " + Quote(folder / "err");
    const int raw = std::system(command.c_str());
    // std::system gives a wait status, not the exit code itself, so it has to be unpacked.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 3);
    EXPECT_EQ(ReadFile(folder / "err"),
              "turnwise-calc: cannot write output: No space left on device\n");
}

TEST_F(HistoryCommandTest, TheCommandLineRecordsNothing) {
    EXPECT_EQ(Calc("cross '1 2 3' '4 5 6'").out, "-3 6 -3\n");
    EXPECT_EQ(Calc("--batch < /dev/null").status, 0);
    Calc("history");
    // Checking the parent folder is stricter than checking the file: even reading an absent
    // history must not create it.
    EXPECT_FALSE(fs::exists(file.parent_path()));
}

} // namespace
