#include "cli/FdInput.h"

#include "cli/StopSignals.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

long FdInput::Read(char* buffer, std::size_t size) {
    while (true) {
        if (!stopsignals::WaitUntilReady(m_fd, POLLIN)) {
            return -1;
        }
        const ssize_t count = ::read(m_fd, buffer, size);
        if (count >= 0) {
            return static_cast<long>(count);
        }
        // Nothing ready after all (another reader took it) or interrupted:
        // wait again, which also notices a stop signal.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            m_error = errno;
            return -1;
        }
    }
}
