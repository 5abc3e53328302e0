// The output buffer over a descriptor: pieces of any size, small ones copied
// through the buffer and large ones written straight out, reach the
// descriptor whole and in the order they were given; a failed write is
// reported, not taken for success.
#include "cli/FdOutputBuffer.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct WritesCase {
    const char* name;
    std::vector<std::size_t> sizes; // of the pieces written in turn, into a buffer of 16
};

class FdOutputBufferWrites : public ::testing::TestWithParam<WritesCase> {};

TEST_P(FdOutputBufferWrites, ReachTheDescriptorInOrder) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                       ("turnwise_fd_output_" + std::to_string(::getpid()));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    std::string expected;
    {
        FdOutputBuffer buffer(fd, 16);
        std::ostream out(&buffer);
        char next = 'a';
        for (const std::size_t size : GetParam().sizes) {
            std::string piece;
            for (std::size_t i = 0; i < size; ++i) {
                piece += next;
                next = next == 'z' ? 'a' : static_cast<char>(next + 1);
            }
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            expected += piece;
        }
        ASSERT_TRUE(out.flush());
        EXPECT_EQ(buffer.Error(), 0);
    }
    ::close(fd);
    EXPECT_EQ(ReadAll(path), expected);
    std::filesystem::remove(path);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pieces, FdOutputBufferWrites,
    ::testing::Values(
        WritesCase{"SmallOnly", {3, 1, 2, 3, 1}},
        WritesCase{"LargeAfterSmall", {3, 20, 2}},           // the buffered bytes go first
        WritesCase{"QuarterAfterSmall", {3, 4, 2}},          // a quarter is written at once
        WritesCase{"ExactlyTheRoomLeft", {3, 3, 3, 3, 3, 1, 2}}, // fills the buffer to its end
        WritesCase{"LargeOnly", {100, 9, 64}},
        WritesCase{"Empty", {0, 4, 0}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(FdOutputBuffer, ALargeWriteThatFailsMakesTheStreamBad) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    FdOutputBuffer buffer(fd, 8);
    std::ostream out(&buffer);
    const std::string large(100, 'x');
    out.write(large.data(), static_cast<std::streamsize>(large.size()));
    EXPECT_FALSE(out.good());
    EXPECT_EQ(buffer.Error(), ENOSPC);
    ::close(fd);
}

} // namespace
