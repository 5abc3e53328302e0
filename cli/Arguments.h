// The command line of turnwise-calc:
//   turnwise-calc [--precision N] [--degrees] [--inverse] [--axes AXES]
//                 [--order SEQ] [--scalar-last] [--format FORM] OP [A [B]]
//   turnwise-calc --batch
//   turnwise-calc --help | --version
#pragma once

#include "cli/CalcRequest.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

struct ShowHelp {};
struct ShowVersion {};
struct RunBatch {};
struct UsageError {
    std::string reason;
};

using Command = std::variant<CalcRequest, RunBatch, ShowHelp, ShowVersion, UsageError>;

// `args` excludes the program name. Up to a "--", an argument that begins
// with "--" and a letter is an option wherever it stands, as is "-h"; any
// other argument that begins with '-' is an operand once the operation is
// named, so negative numbers need no "--". More operands than the operation
// reads are a usage error.
Command ParseArguments(std::span<const std::string_view> args);
