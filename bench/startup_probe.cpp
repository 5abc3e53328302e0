// Starts a program on the X display named by DISPLAY and reports how long it
// took, from just before exec, until the display mapped its first top-level
// window, and the program's peak and current resident memory a moment later;
// then ends it with SIGTERM.
//
//   startup_probe [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARGS...]
//
// Prints one line: "map_ms=12.345 hwm_kb=45678 rss_kb=45000 exit=0".
// Exits 0 when a window was seen and the program ended, 1 otherwise.
//
// The display should have no other clients (a private Xvfb): without a window
// manager every top-level window is a child of the root, so the first
// MapNotify of a window that is not override-redirect is the program's first
// window on screen.
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 700;
    int timeoutMs = 30000;
    char** command = nullptr;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if ((arg == "--settle-ms" || arg == "--timeout-ms") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            (arg == "--settle-ms" ? options.settleMs : options.timeoutMs) = value;
            continue;
        }
        return false;
    }
    if (i >= argc) {
        return false;
    }
    options.command = argv + i;
    return true;
}

// A field of /proc/PID/status in kB, or -1.
long StatusKb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
        }
    }
    return -1;
}

// Waits for the first map of a top-level window; false on timeout or when the
// program ended first.
bool WaitForFirstMap(Display* display, pid_t pid, Clock::time_point deadline) {
    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return true;
            }
        }
        poll(&connection, 1, 10);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_probe: %s ended before showing a window\n",
                         "the program");
            return false;
        }
    }
    std::fprintf(stderr, "startup_probe: no window within the time-out\n");
    return false;
}

// SIGTERM, then SIGKILL if the program has not ended within five seconds.
int EndProgram(pid_t pid) {
    kill(pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (Clock::now() < deadline) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (ended < 0 && errno != EINTR) {
            return -1; // already reaped
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return 128 + SIGKILL;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(
            stderr, "usage: startup_probe [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("startup_probe: fork");
        return 2;
    }
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(options.command[0], options.command);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    const bool mapped =
        WaitForFirstMap(display, pid, start + std::chrono::milliseconds(options.timeoutMs));
    const Clock::time_point mappedAt = Clock::now();
    if (!mapped) {
        EndProgram(pid);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const long hwm = StatusKb(pid, "VmHWM");
    const long rss = StatusKb(pid, "VmRSS");
    const int exitCode = EndProgram(pid);
    const double mapMs = std::chrono::duration<double, std::milli>(mappedAt - start).count();
    std::printf("map_ms=%.3f hwm_kb=%ld rss_kb=%ld exit=%d\n", mapMs, hwm, rss, exitCode);
    XCloseDisplay(display);
    return 0;
}
