// Turns SIGTERM, SIGHUP and SIGINT (a session ending, a closed terminal,
// Ctrl+C) into a call on the event loop, so the program can close its window
// the ordinary way and save its settings. The handler only writes the signal
// number into a pipe; a socket notifier reads it on the user-interface thread
// and runs the callback there.
//
// The handlers go in when the window is first shown, as its event loop
// starts. Before that the signals keep their default action and end the
// program at once: nothing has changed yet that would need saving, and no
// loop is running that could take the call. A signal the program was
// started with ignored is left ignored.
#pragma once

#include <csignal>
#include <functional>
#include <memory>

class QObject;
class QSocketNotifier;
class QWidget;

class TerminationSignals {
public:
    // Installs the handlers when `window` is first shown; one object at a
    // time.
    TerminationSignals(QWidget& window, std::function<void()> onSignal);
    // Puts the previous handlers back.
    ~TerminationSignals();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether a signal has come since the handlers were installed, whether
    // or not the callback has run yet.
    bool Received();

    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

private:
    void Install();
    bool Drain();
    void OnReadable();

    std::function<void()> m_onSignal;
    int m_readFd = -1;
    int m_writeFd = -1;
    bool m_received = false;
    struct sigaction m_previous[std::size(kSignals)] = {};
    bool m_installed[std::size(kSignals)] = {};
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QObject> m_showWatcher;
};
