/*
 * Wraps the POSIX calls on the standard descriptors: a read callback for LineReader and a test of
 * the output's kind.
 */
#include "cli/StandardStreams.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

LineReader::ReadSome ReadStandardInput() {
    return [](char* buffer, std::size_t size) -> long {
        while (true) {
            const ssize_t count = ::read(STDIN_FILENO, buffer, size);
            // Without the retry, a signal handled during the wait would look like a failed read.
            if (count >= 0 || errno != EINTR) {
                return static_cast<long>(count);
            }
        }
    };
}

bool StandardOutputIsInteractive() {
    if (::isatty(STDOUT_FILENO)) {
        return true;
    }
    struct stat info {};
    // An output of unknown kind counts as interactive, so no answer waits unflushed.
    if (::fstat(STDOUT_FILENO, &info) != 0) {
        return true;
    }
    return S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
}
