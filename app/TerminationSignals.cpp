#include "app/TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe's write end, for the handler. Only async-signal-safe calls may run
// there: write(2) is one of them.
volatile std::sig_atomic_t gWriteFd = -1;

void OnTerminationSignal(int signal) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // Non-blocking: should the pipe be full, a close is already pending.
    [[maybe_unused]] const ssize_t written = write(gWriteFd, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal(std::move(onSignal)) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // without a pipe the signals keep their default action
    }
    readFd = fds[0];
    writeFd = fds[1];
    gWriteFd = writeFd;
    notifier = std::make_unique<QSocketNotifier>(readFd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                     [this] { OnReadable(); });

    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        // A signal ignored when the program started (nohup ignores SIGHUP)
        // stays ignored.
        sigaction(kSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler != SIG_IGN) {
            installed[i] = sigaction(kSignals[i], &action, nullptr) == 0;
        }
    }
}

TerminationSignals::~TerminationSignals() {
    if (readFd < 0) {
        return;
    }
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (installed[i]) {
            sigaction(kSignals[i], &previous[i], nullptr);
        }
    }
    notifier.reset();
    gWriteFd = -1;
    close(writeFd);
    close(readFd);
}

void TerminationSignals::OnReadable() {
    unsigned char bytes[16];
    while (read(readFd, bytes, sizeof bytes) > 0) {
    }
    if (onSignal) {
        onSignal();
    }
}
