// turnwise-calc: the calculator engine on the command line.
#include "cli/Arguments.h"
#include "cli/BatchLoop.h"
#include "cli/ExitStatus.h"
#include "cli/SingleShot.h"
#include "cli/StandardStreams.h"
#include "cli/Usage.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const Command command = ParseArguments(args);

    if (const auto* request = std::get_if<CalcRequest>(&command)) {
        return RunSingleShot(*request, std::cout, std::cerr);
    }
    if (std::holds_alternative<RunBatch>(command)) {
        LineReader input(ReadStandardInput(), kMaxBatchLineLength);
        RunBatchLoop(input, std::cout, StandardOutputIsInteractive());
        return 0;
    }
    if (std::holds_alternative<ShowHelp>(command)) {
        std::cout << FullUsage();
        return 0;
    }
    if (std::holds_alternative<ShowVersion>(command)) {
        std::cout << VersionText();
        return 0;
    }
    std::cerr << "turnwise-calc: " << std::get<UsageError>(command).reason << "\n"
              << ShortUsage() << "Try 'turnwise-calc --help' for the operations.\n";
    return kExitUsage;
}
