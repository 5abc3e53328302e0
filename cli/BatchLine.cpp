#include "cli/BatchLine.h"

#include "cli/BatchRequestReader.h"

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Any byte sequence is written: invalid UTF-8 becomes U+FFFD.
std::string Dump(const json& object) {
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Result texts hold only digits, '-', '.', spaces and letters, which need no
// escaping; anything else goes through the library.
bool NeedsNoEscaping(std::string_view text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

std::string ResultLine(const std::string& result) {
    if (!NeedsNoEscaping(result)) {
        return Dump(json{{"result", result}});
    }
    std::string line;
    line.reserve(result.size() + 13);
    line += "{\"result\":\"";
    line += result;
    line += "\"}";
    return line;
}

} // namespace

std::string AnswerBatchLine(std::string_view line) {
    auto request = ReadBatchRequest(line);
    if (const auto* invalid = std::get_if<InvalidLine>(&request)) {
        return Dump(json{{"invalid", invalid->reason}});
    }
    const CalcOutcome outcome = Execute(std::get<CalcRequest>(request));
    if (outcome.error) {
        return Dump(json{{"error", outcome.error->message}, {"help_id", outcome.error->helpId}});
    }
    return ResultLine(outcome.result);
}

std::string AnswerOverlongLine() {
    return Dump(json{{"invalid", "line too long"}});
}
