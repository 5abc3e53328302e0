#include "cli/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <poll.h>

namespace stopsignals {
namespace {

volatile std::sig_atomic_t gCaught = 0;

void OnStopSignal(int signal) {
    if (gCaught == 0) {
        gCaught = signal;
    }
}

sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

void Catch() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND; // no SA_RESTART: a blocked read returns EINTR
    for (const int signal : {SIGINT, SIGTERM}) {
        // A signal ignored from the start (a job run in the background, or
        // under nohup) stays ignored.
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}

int Caught() {
    return gCaught;
}

bool WaitUntilReady(int fd, short events) {
    // The signals are held back while the flag is checked and let through
    // only inside ppoll, which unblocks them and waits in one step.
    const sigset_t stop = StopSet();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &stop, &previous);
    bool ready = false;
    while (gCaught == 0) {
        pollfd request{fd, events, 0};
        if (ppoll(&request, 1, nullptr, &previous) >= 0 || errno != EINTR) {
            ready = true;
            break;
        }
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return ready;
}

} // namespace stopsignals
