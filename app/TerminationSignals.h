// Turns SIGTERM, SIGHUP and SIGINT (a session ending, a closed terminal,
// Ctrl+C) into a call on the event loop, so the program can close its window
// the ordinary way and save its settings. The handler only writes the signal
// number into a pipe; a socket notifier reads it on the user-interface thread
// and runs the callback there. A signal the program was started with
// ignored is left ignored.
#pragma once

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

class TerminationSignals {
public:
    // Installs the handlers; one object at a time.
    explicit TerminationSignals(std::function<void()> onSignal);
    // Puts the previous handlers back.
    ~TerminationSignals();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

private:
    void OnReadable();

    std::function<void()> onSignal;
    int readFd = -1;
    int writeFd = -1;
    struct sigaction previous[std::size(kSignals)] = {};
    bool installed[std::size(kSignals)] = {};
    std::unique_ptr<QSocketNotifier> notifier;
};
