// The batch mode of turnwise-calc on arbitrary input: the bytes are read in
// pieces of arbitrary sizes through the same line reader and loop the program
// uses, with its own line limit or a small one. The output must be exactly the
// answers to the input's lines taken one by one: one answer per non-blank line
// (a line over the limit answered as too long), in order, however the reads
// split the lines. Each answer is one JSON object of one of the three forms.
// Every line the quick reader of the plain form reads, it reads exactly as the
// JSON library's reader does.
#include "cli/BatchLine.h"
#include "cli/BatchLoop.h"
#include "cli/BatchRequestReader.h"
#include "cli/LineReader.h"
#include "cli/PlainRequestReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool SameFields(const BatchRequestFields& x, const BatchRequestFields& y) {
    if (x.Invalid() || y.Invalid()) {
        return x.Invalid() == y.Invalid();
    }
    const CalcRequest& a = x.Request();
    const CalcRequest& b = y.Request();
    return x.SawOp() == y.SawOp() && a.op == b.op && a.a == b.a && a.b == b.b &&
           a.settings == b.settings && a.inverse == b.inverse && a.axes.x == b.axes.x &&
           a.axes.y == b.axes.y && a.axes.z == b.axes.z;
}

void CheckReadersAgree(std::string_view line) {
    BatchRequestFields plain;
    if (!ReadPlainRequest(line, plain)) {
        return;
    }
    BatchRequestFields library;
    ReadBatchRequest(line, library);
    if (!SameFields(plain, library)) {
        std::abort(); // the quick reader took a line otherwise than the library
    }
}

// The answers the loop must give: the input split at each '\n' (a last line
// without one counts too), every line answered on its own.
std::string ExpectedOutput(std::string_view input, std::size_t maxLength) {
    std::string output;
    while (!input.empty()) {
        const std::size_t newline = input.find('\n');
        const std::string_view line = input.substr(0, newline);
        if (line.size() > maxLength) {
            output += AnswerOverlongLine() + '\n';
        } else if (!IsBlank(line)) {
            output += AnswerBatchLine(line) + '\n';
            CheckReadersAgree(line);
        }
        input = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    }
    return output;
}

// {"result":TEXT}, {"invalid":REASON} or {"error":MESSAGE,"help_id":N}.
bool IsOneAnswer(const std::string& line) {
    const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
    if (!answer.is_object()) {
        return false;
    }
    if (answer.size() == 1) {
        const auto only = answer.begin();
        return (only.key() == "result" || only.key() == "invalid") && only->is_string();
    }
    return answer.size() == 2 && answer.contains("error") && answer["error"].is_string() &&
           answer.contains("help_id") && answer["help_id"].is_number_integer();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first byte sets the size of the reads (1 to 256 bytes), so lines
    // split across reads are exercised too. The second byte, when its high bit
    // is set, sets a small line limit (0 to 1016 bytes) so overlong lines
    // occur; otherwise the program's own limit holds.
    const std::size_t piece = std::size_t{bytes[0]} + 1;
    const std::size_t maxLength =
        (bytes[1] & 0x80) != 0 ? std::size_t{bytes[1] & 0x7fu} * 8 : kMaxBatchLineLength;
    const std::string_view input(reinterpret_cast<const char*>(bytes + 2), size - 2);
    std::size_t offset = 0;
    LineReader reader(
        [&](char* buffer, std::size_t room) -> long {
            const std::size_t count = std::min({room, piece, input.size() - offset});
            std::memcpy(buffer, input.data() + offset, count);
            offset += count;
            return static_cast<long>(count);
        },
        maxLength);
    std::ostringstream out;
    RunBatchLoop(reader, out);

    const std::string output = out.str();
    if (output != ExpectedOutput(input, maxLength)) {
        std::abort(); // the loop's answers differ from answering each line alone
    }
    std::istringstream answers(output);
    for (std::string line; std::getline(answers, line);) {
        if (!IsOneAnswer(line)) {
            std::abort(); // an answer that is not one JSON object of a known form
        }
    }
    return 0;
}
