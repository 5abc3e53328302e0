// The command line of turnwise-calc:
//   turnwise-calc [--precision N] [--degrees] [--inverse] [--axes AXES] OP [A [B]]
//   turnwise-calc --batch
//   turnwise-calc --help
#pragma once

#include "cli/CalcRequest.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

struct ShowHelp {};
struct RunBatch {};
struct UsageError {
    std::string reason;
};

using Command = std::variant<CalcRequest, RunBatch, ShowHelp, UsageError>;

// `args` excludes the program name. Options are recognised anywhere up to a
// "--"; after the operation, other texts that begin with '-' are operands, so
// negative numbers need no "--".
Command ParseArguments(std::span<const std::string_view> args);
