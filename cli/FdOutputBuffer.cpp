#include "cli/FdOutputBuffer.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

// Writes all `size` bytes; the errno of a failure, or 0.
int WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t count = ::write(fd, data, size);
        if (count > 0) {
            data += count;
            size -= static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            // Full: wait until the reader makes room. poll reports a closed
            // or failed descriptor as ready, and the next write says why.
            pollfd request{fd, POLLOUT, 0};
            ::poll(&request, 1, -1);
        } else {
            return errno;
        }
    }
    return 0;
}

} // namespace

FdOutputBuffer::FdOutputBuffer(int fd, std::size_t capacity) : m_fd(fd), m_buffer(capacity) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

bool FdOutputBuffer::Drain() {
    const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    if (m_error == 0) {
        m_error = WriteAll(m_fd, m_buffer.data(), size);
    }
    return m_error == 0;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
    if (!Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize FdOutputBuffer::xsputn(const char_type* data, std::streamsize count) {
    // Small pieces are gathered; a piece of a quarter of the buffer or more
    // is worth its own write.
    if (count < epptr() - pptr() && count < (epptr() - pbase()) / 4) {
        return std::streambuf::xsputn(data, count);
    }
    if (!Drain()) {
        return 0;
    }
    m_error = WriteAll(m_fd, data, static_cast<std::size_t>(count));
    return m_error == 0 ? count : 0;
}

int FdOutputBuffer::sync() {
    return Drain() ? 0 : -1;
}
