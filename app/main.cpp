#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/TurnwiseApp.h"

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Prints `text` on stdout; 0, or 1 with one line on stderr when it could not
// be written (a full disk, a closed pipe).
int Print(const std::string& text) {
    const bool written = std::fputs(text.c_str(), stdout) >= 0;
    if (std::fflush(stdout) == 0 && written) {
        return 0;
    }
    std::fprintf(stderr, "Turnwise: cannot write output: %s\n", std::strerror(errno));
    return 1;
}

// The status to end with before any window, or nothing to go on and run.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const CommandLine command = ReadCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Help:
        return Print(UsageText());
    case CommandLine::Action::Version:
        return Print(VersionText());
    case CommandLine::Action::UsageError:
        std::fprintf(stderr, "Turnwise: %s; see 'Turnwise --help'\n", command.error.c_str());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    if (!DisplayNamed(command)) {
        std::fputs(kNoDisplayLine, stderr);
        return 1;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) {
        return *status;
    }
    std::optional<ExitOnPlatformFailure> platformCheck(std::in_place);
    QApplication application(argc, argv);
    platformCheck.reset();
    QApplication::setApplicationName(CTurnwiseApp::ApplicationName());
    CTurnwiseApp app;
    app.InitInstance();
    return app.ExitCode();
}
