#include "cli/BatchLine.h"

#include "cli/BatchRequestReader.h"
#include "cli/JsonPlainText.h"
#include "cli/PlainRequestReader.h"

#include <cassert>
#include <charconv>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Appends `text` as a JSON string. Result texts, error messages and most
// reasons are plain; of the rest, printable ASCII needs only '"' and '\'
// escaped, and anything else goes through the library, which writes invalid
// UTF-8 as U+FFFD.
void AppendJsonString(std::string& out, std::string_view text) {
    const std::size_t plain = jsonplain::PlainPrefix<jsonplain::Quote::Special>(text);
    if (plain == text.size()) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    for (unsigned char c : text.substr(plain)) {
        if (c < 0x20 || c >= 0x7f) {
            out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
}

void AppendInvalid(std::string& out, std::string_view reason) {
    out += "{\"invalid\":";
    AppendJsonString(out, reason);
    out += '}';
}

} // namespace

void BatchLineAnswerer::Answer(std::string_view line, std::string& out) {
    if (!ReadPlainRequest(line, m_fields)) {
        ReadBatchRequest(line, m_fields);
    }
    if (m_fields.Invalid()) {
        AppendInvalid(out, *m_fields.Invalid());
        return;
    }
    if (!m_fields.SawOp()) {
        AppendInvalid(out, "\"op\" is missing");
        return;
    }
    if (const auto error = Execute(m_fields.Request(), m_state)) {
        out += "{\"error\":";
        AppendJsonString(out, error->message);
        out += ",\"help_id\":";
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, error->helpId).ptr);
        out += '}';
        return;
    }
    // A result is numbers and spaces, never a byte a JSON string must escape.
    assert(jsonplain::PlainPrefix<jsonplain::Quote::Special>(m_state.resultText) ==
           m_state.resultText.size());
    out += "{\"result\":\"";
    out += m_state.resultText;
    out += "\"}";
}

std::string AnswerBatchLine(std::string_view line) {
    BatchLineAnswerer answerer;
    std::string answer;
    answerer.Answer(line, answer);
    return answer;
}

std::string AnswerOverlongLine() {
    std::string answer;
    AppendInvalid(answer, "line too long");
    return answer;
}
