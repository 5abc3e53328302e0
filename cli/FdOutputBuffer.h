// An output stream buffer over a file descriptor that loses nothing: a
// write that takes part of the bytes is continued, a non-blocking descriptor
// that is full is waited on, and a write that fails is remembered (the
// stream then goes bad) instead of being taken for success.
#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

class FdOutputBuffer : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd, std::size_t capacity = std::size_t{1} << 16);
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;
    ~FdOutputBuffer() override = default;

    // The errno of the write that failed, 0 while none has. After a failure
    // everything written is dropped.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    // Large pieces (a quarter of the buffer or more, or more than it has
    // room for) go straight to the descriptor, after what the buffer holds,
    // instead of being copied through it.
    std::streamsize xsputn(const char_type* data, std::streamsize count) override;
    int sync() override;

private:
    // Writes out what the buffer holds and empties it.
    bool Drain();

    int m_fd;
    int m_error = 0;
    std::vector<char> m_buffer;
};
