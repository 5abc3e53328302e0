// The command line of turnwise-calc:
//   turnwise-calc [--precision N] [--degrees] [--inverse] [--axes AXES]
//                 [--order SEQ] [--scalar-last] [--format FORM] OP [A [B]]
//   turnwise-calc --batch
//   turnwise-calc history [--json] [--last N]
//   turnwise-calc identify [--tolerance T] A B
//   turnwise-calc --help | --version
#pragma once

#include "cli/CalcRequest.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct ShowHelp {};
struct ShowVersion {};
struct RunBatch {};
// Print the window's stored history: text columns, or with `json` the lines
// as stored; with `last`, only that many of the newest entries.
struct ShowHistory {
    bool json = false;
    std::optional<std::size_t> last;
};
// Find the readings that make A and B, each 3, 4 or 9 numbers, the same
// rotation within `tolerance` radians.
struct IdentifyRequest {
    std::vector<double> a;
    std::vector<double> b;
    double tolerance = 0.0;
};
struct UsageError {
    std::string reason;
};

using Command = std::variant<CalcRequest, RunBatch, ShowHistory, IdentifyRequest, ShowHelp,
                             ShowVersion, UsageError>;

// `args` excludes the program name. Up to a "--", an argument that begins
// with "--" and a letter is an option wherever it stands, as is "-h"; any
// other argument that begins with '-' is an operand once the operation is
// named, so negative numbers need no "--". More operands than the operation
// reads are a usage error.
Command ParseArguments(std::span<const std::string_view> args);
