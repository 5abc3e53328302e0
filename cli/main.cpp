// turnwise-calc: the calculator engine on the command line.
#include "cli/Arguments.h"
#include "cli/BatchLoop.h"
#include "cli/ExitStatus.h"
#include "cli/FdInput.h"
#include "cli/FdOutputBuffer.h"
#include "cli/HistoryCommand.h"
#include "cli/IdentifyCommand.h"
#include "cli/SingleShot.h"
#include "cli/StopSignals.h"
#include "cli/Usage.h"
#include "history/HistoryStore.h"
#include "history/VisibleText.h"

#include <cstring>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace {

int Failed(const char* what, int error) {
    std::cerr << "turnwise-calc: cannot " << what << ": " << std::strerror(error) << '\n';
    return kExitInputOutput;
}

int RunBatchMode(std::ostream& out, const FdOutputBuffer& output) {
    stopsignals::Catch();
    FdInput stdinReader(STDIN_FILENO);
    LineReader input(
        [&stdinReader](char* buffer, std::size_t size) { return stdinReader.Read(buffer, size); },
        kMaxBatchLineLength);
    const BatchEnd end = RunBatchLoop(input, out);
    if (end == BatchEnd::OutputFailed) {
        return Failed("write output", output.Error());
    }
    if (const int signal = stopsignals::Caught(); signal != 0) {
        return kExitSignalBase + signal;
    }
    if (end == BatchEnd::InputStopped) {
        return Failed("read input", stdinReader.Error());
    }
    return kExitSuccess;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    FdOutputBuffer output(STDOUT_FILENO);
    std::ostream out(&output);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const Command command = ParseArguments(args);

    if (std::holds_alternative<RunBatch>(command)) {
        return RunBatchMode(out, output);
    }
    if (const auto* usage = std::get_if<UsageError>(&command)) {
        // The reason quotes what was typed: its control characters and bytes
        // that are not UTF-8 are shown escaped, never sent to the terminal.
        std::cerr << "turnwise-calc: " << VisibleText(usage->reason) << "\n"
                  << ShortUsage() << "Try 'turnwise-calc --help' for the operations.\n";
        return kExitUsage;
    }
    int status = kExitSuccess;
    if (const auto* request = std::get_if<CalcRequest>(&command)) {
        status = RunSingleShot(*request, out, std::cerr);
    } else if (const auto* history = std::get_if<ShowHistory>(&command)) {
        status = RunHistoryCommand(*history, DefaultHistoryPath(), out, std::cerr);
    } else if (const auto* identify = std::get_if<IdentifyRequest>(&command)) {
        status = RunIdentifyCommand(*identify, out, std::cerr);
    } else if (std::holds_alternative<ShowHelp>(command)) {
        out << FullUsage();
    } else {
        out << VersionText();
    }
    if (!out.flush()) {
        return Failed("write output", output.Error());
    }
    return status;
}
