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
    ShowWatcher(QWidget& widget, std::function<void()> onShown) : onShown(std::move(onShown)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && onShown) {
            watched->removeEventFilter(this);
            std::exchange(onShown, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> onShown;
};

} // namespace

TerminationSignals::TerminationSignals(QWidget& window, std::function<void()> onSignal)
    : onSignal(std::move(onSignal)) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // without a pipe the signals keep their default action
    }
    readFd = fds[0];
    writeFd = fds[1];
    notifier = std::make_unique<QSocketNotifier>(readFd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                     [this] { OnReadable(); });
    showWatcher = std::make_unique<ShowWatcher>(window, [this] { Install(); });
}

void TerminationSignals::Install() {
    gWriteFd = writeFd;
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
    showWatcher.reset();
    notifier.reset();
    gWriteFd = -1;
    close(writeFd);
    close(readFd);
}

bool TerminationSignals::Drain() {
    bool any = false;
    unsigned char bytes[16];
    while (readFd >= 0 && read(readFd, bytes, sizeof bytes) > 0) {
        any = true;
    }
    return any;
}

bool TerminationSignals::Received() {
    if (Drain()) {
        received = true;
    }
    return received;
}

void TerminationSignals::OnReadable() {
    Drain();
    received = true;
    if (onSignal) {
        onSignal();
    }
}
