// Reads a file descriptor for the batch line reader: as much as is ready at
// each call, waiting when a non-blocking descriptor has nothing yet, and
// telling a failed read from the end of input.
#pragma once

#include <cstddef>

class FdInput {
public:
    explicit FdInput(int fd) : m_fd(fd) {}

    // The count of bytes read into `buffer`, 0 at the end of input, or -1
    // when reading failed (Error() says why) or a stop signal came.
    long Read(char* buffer, std::size_t size);

    // The errno of the read that failed, 0 while none has.
    int Error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
};
