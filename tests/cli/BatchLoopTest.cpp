// The batch loop: one answer per non-blank line, in order, however the input
// arrives; overlong lines; and each answer flushed before more input is read.
#include "cli/BatchLoop.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Serves `text` at most `step` bytes per read.
LineReader::ReadSome Serve(std::string text, std::size_t step) {
    return [text = std::move(text), offset = std::size_t{0}, step](char* buffer,
                                                                   std::size_t size) mutable {
        const std::size_t count = std::min({step, size, text.size() - offset});
        std::copy_n(text.data() + offset, count, buffer);
        offset += count;
        return static_cast<long>(count);
    };
}

std::string RunOn(const std::string& input, std::size_t step,
                  std::size_t maxLength = kMaxBatchLineLength) {
    LineReader reader(Serve(input, step), maxLength);
    std::ostringstream out;
    EXPECT_EQ(RunBatchLoop(reader, out), BatchEnd::InputEnded);
    return out.str();
}

const std::string kInput = "{\"op\":\"pi\"}\n"
                           "\n"
                           "   \t\r\n"
                           "[1]\r\n"
                           "{\"op\":\"dot\",\"a\":\"1 2 3\",\"b\":\"4 -5 6\"}\r\n"
                           "{\"op\":\"cross\",\"a\":\"1\"}"; // no final line break
const std::string kOutput = "{\"result\":\"3.14\"}\n"
                            "{\"invalid\":\"not a JSON object\"}\n"
                            "{\"result\":\"12\"}\n"
                            "{\"error\":\"A and B must both be 3D vectors.\",\"help_id\":3005}\n";

TEST(CalcBatchLoop, AnswersEachNonBlankLineInOrderHoweverItArrives) {
    for (std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 20}) {
        EXPECT_EQ(RunOn(kInput, step), kOutput) << "reads of " << step;
    }
}

TEST(CalcBatchLoop, AnswersNothingForEmptyInput) {
    EXPECT_EQ(RunOn("", 100), "");
    EXPECT_EQ(RunOn("\n\n  \n", 100), "");
}

TEST(CalcBatchLoop, DropsAnOverlongLineAndGoesOn) {
    const std::string longLine = "{\"op\":\"pi\",\"a\":\"" + std::string(200, '1') + "\"}";
    EXPECT_EQ(RunOn(longLine + "\n{\"op\":\"pi\"}\n" + longLine, 16, 100),
              "{\"invalid\":\"line too long\"}\n"
              "{\"result\":\"3.14\"}\n"
              "{\"invalid\":\"line too long\"}\n");
}

// A stream that shows only what has been flushed, as the reader at the far
// end of a pipe sees it.
class FlushedOnly : public std::stringbuf {
public:
    std::string flushed;
    std::vector<std::string> flushes; // what had been written at each flush

protected:
    int sync() override {
        flushed = str();
        flushes.push_back(flushed);
        return 0;
    }
};

// Lines that arrive in one read are answered together, flushed before the
// loop waits for more.
TEST(CalcBatchLoop, FlushesLinesThatArriveTogetherOnce) {
    FlushedOnly sink;
    std::ostream out(&sink);
    LineReader reader(Serve("{\"op\":\"pi\"}\n\n[]\n", 1 << 20), kMaxBatchLineLength);
    RunBatchLoop(reader, out);
    ASSERT_GE(sink.flushes.size(), 2u);
    EXPECT_EQ(sink.flushes[0], "");
    EXPECT_EQ(sink.flushes[1], "{\"result\":\"3.14\"}\n{\"invalid\":\"not a JSON object\"}\n");
}

TEST(CalcBatchLoop, FlushesEachAnswerBeforeReadingOn) {
    const std::string lines[] = {"{\"op\":\"pi\"}\n", "{\"op\":\"length\",\"a\":\"3 4 12\"}\n"};
    FlushedOnly sink;
    std::ostream out(&sink);
    std::size_t served = 0;
    std::string seenAtEachRead;
    LineReader reader(
        [&](char* buffer, std::size_t) -> long {
            seenAtEachRead += "[" + sink.flushed + "]";
            if (served == std::size(lines)) {
                return 0;
            }
            const std::string& line = lines[served++];
            std::copy(line.begin(), line.end(), buffer);
            return static_cast<long>(line.size());
        },
        kMaxBatchLineLength);
    RunBatchLoop(reader, out);
    EXPECT_EQ(seenAtEachRead, "[]"
                              "[{\"result\":\"3.14\"}\n]"
                              "[{\"result\":\"3.14\"}\n{\"result\":\"13\"}\n]");
}

// A source that serves `text` in one read and then fails.
TEST(CalcBatchLoop, StopsWhenReadingStopsAndDropsThePartialLine) {
    bool served = false;
    LineReader reader(
        [&](char* buffer, std::size_t) -> long {
            if (served) {
                return -1;
            }
            served = true;
            const std::string text =
                "{\"op\":\"pi\"}\n{\"op\":\"length\",\"a\":\"3 4 12\"}\n{\"op\":";
            std::copy(text.begin(), text.end(), buffer);
            return static_cast<long>(text.size());
        },
        kMaxBatchLineLength);
    FlushedOnly sink;
    std::ostream out(&sink);
    EXPECT_EQ(RunBatchLoop(reader, out), BatchEnd::InputStopped);
    EXPECT_EQ(sink.flushed, "{\"result\":\"3.14\"}\n{\"result\":\"13\"}\n");
}

// A stream that fails at its first flush, as a full disk does.
class FailsToFlush : public std::stringbuf {
protected:
    int sync() override { return -1; }
};

TEST(CalcBatchLoop, StopsReadingOnceTheOutputFails) {
    int reads = 0;
    LineReader reader(
        [&](char* buffer, std::size_t) -> long {
            ++reads;
            const std::string line = "{\"op\":\"pi\"}\n";
            std::copy(line.begin(), line.end(), buffer);
            return static_cast<long>(line.size());
        },
        kMaxBatchLineLength);
    FailsToFlush sink;
    std::ostream out(&sink);
    EXPECT_EQ(RunBatchLoop(reader, out), BatchEnd::OutputFailed);
    EXPECT_LE(reads, 1);
}

} // namespace
