#include "app/TerminationSignals.h"

#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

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

// Calls a function once, the first time a widget is shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget& widget, std::function<void()> onShown) : m_onShown(std::move(onShown)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && m_onShown) {
            watched->removeEventFilter(this);
            std::exchange(m_onShown, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> m_onShown;
};

} // namespace

TerminationSignals::TerminationSignals(QWidget& window, std::function<void()> onSignal)
    : m_onSignal(std::move(onSignal)) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // without a pipe the signals keep their default action
    }
    m_readFd = fds[0];
    m_writeFd = fds[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { OnReadable(); });
    m_showWatcher = std::make_unique<ShowWatcher>(window, [this] { Install(); });
}

void TerminationSignals::Install() {
    gWriteFd = m_writeFd;
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        // A signal ignored when the program started (nohup ignores SIGHUP)
        // stays ignored.
        sigaction(kSignals[i], nullptr, &m_previous[i]);
        if (m_previous[i].sa_handler != SIG_IGN) {
            m_installed[i] = sigaction(kSignals[i], &action, nullptr) == 0;
        }
    }
}

TerminationSignals::~TerminationSignals() {
    if (m_readFd < 0) {
        return;
    }
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (m_installed[i]) {
            sigaction(kSignals[i], &m_previous[i], nullptr);
        }
    }
    m_showWatcher.reset();
    m_notifier.reset();
    gWriteFd = -1;
    close(m_writeFd);
    close(m_readFd);
}

bool TerminationSignals::Drain() {
    bool any = false;
    unsigned char bytes[16];
    while (m_readFd >= 0 && read(m_readFd, bytes, sizeof bytes) > 0) {
        any = true;
    }
    return any;
}

bool TerminationSignals::Received() {
    if (Drain()) {
        m_received = true;
    }
    return m_received;
}

void TerminationSignals::OnReadable() {
    Drain();
    m_received = true;
    if (m_onSignal) {
        m_onSignal();
    }
}
