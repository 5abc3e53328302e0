#include "cli/BatchRequestReader.h"

#include <nlohmann/json.hpp>
#include <string>

namespace {

using Json = nlohmann::json;

// The library's error id for a number it reads as an infinite double.
constexpr int kNumberOverflow = 406;

// The events of one line's parse, handed to the fields. Every handler returns
// false to stop the parse at the first thing that makes the line invalid.
class RequestEvents : public nlohmann::json_sax<Json> {
public:
    explicit RequestEvents(BatchRequestFields& fields) : m_fields(fields) {}

    // The parse stopped at a number beyond the range of a double, which the
    // library refuses although it is valid JSON.
    bool numberOverflow = false;

    bool null() override { return InObject() && m_fields.Null(); }
    bool boolean(bool value) override { return InObject() && m_fields.Boolean(value); }
    bool number_integer(number_integer_t value) override {
        return InObject() && m_fields.Integer(value);
    }
    bool number_unsigned(number_unsigned_t value) override {
        return InObject() && m_fields.Unsigned(value);
    }
    // An integer too large for 64 bits arrives here, still written as one.
    bool number_float(number_float_t, const string_t& text) override {
        return InObject() && m_fields.Number(text);
    }
    bool string(string_t& value) override { return InObject() && m_fields.String(value); }
    bool binary(binary_t&) override { return InObject() && m_fields.Nested(); }
    bool start_object(std::size_t) override {
        if (m_depth == 0) {
            m_depth = 1;
            return true;
        }
        return m_fields.Nested();
    }
    bool key(string_t& name) override {
        m_fields.Key(name);
        return true;
    }
    bool end_object() override {
        m_depth = 0;
        return true;
    }
    bool start_array(std::size_t) override { return InObject() && m_fields.Nested(); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        numberOverflow = error.id == kNumberOverflow;
        return m_fields.Fail("not valid JSON (at byte " + std::to_string(position) + ")");
    }

private:
    // A value outside an object means the line is no object.
    bool InObject() { return m_depth != 0 || m_fields.Fail("not a JSON object"); }

    BatchRequestFields& m_fields;
    int m_depth = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view token) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < token.size() && IsDigit(token[i])) {
            ++i;
        }
        return i - start;
    };
    if (i < token.size() && token[i] == '-') {
        ++i;
    }
    const std::size_t integerStart = i;
    const std::size_t integerDigits = digits();
    if (integerDigits == 0 || (integerDigits > 1 && token[integerStart] == '0')) {
        return false;
    }
    if (i < token.size() && token[i] == '.') {
        ++i;
        if (digits() == 0) {
            return false;
        }
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return i == token.size();
}

// Whether the library refuses `token`, a JSON number, as out of range. The
// parse reuses the one instantiation of the parser that every line takes:
// another one changes how the compiler inlines the shared lexer, and costs
// every line.
bool OverflowsDouble(std::string_view token) {
    BatchRequestFields fields;
    RequestEvents probe(fields);
    Json::sax_parse(token.data(), token.data() + token.size(), &probe);
    return probe.numberOverflow;
}

// A copy of `line` in which every number outside a string that the library
// refuses as beyond the range of a double is replaced, in place and padded
// with spaces to the same length (so error positions stay true), by a number
// in range of the same sign and form: an integer beyond 64 bits, which a
// precision holds at the end of int as it holds any other, or else 1e0.
std::string TameHugeNumbers(std::string_view line) {
    std::string tamed(line);
    bool inString = false;
    for (std::size_t i = 0; i < tamed.size(); ++i) {
        const char c = tamed[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && !IsDigit(c)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < tamed.size() &&
               (IsDigit(tamed[end]) || tamed[end] == '-' || tamed[end] == '+' ||
                tamed[end] == '.' || tamed[end] == 'e' || tamed[end] == 'E')) {
            ++end;
        }
        const std::string_view token = std::string_view(tamed).substr(i, end - i);
        if (IsJsonNumber(token) && OverflowsDouble(token)) {
            const bool integral = token.find_first_of(".eE") == std::string_view::npos;
            std::string inRange = c == '-' ? "-" : "";
            inRange += integral ? "99999999999999999999" : "1e0";
            // An integer overflows a double only past 308 digits, any other
            // number only with an exponent or as many digits: always longer.
            if (inRange.size() <= token.size()) {
                inRange.resize(token.size(), ' ');
                tamed.replace(i, token.size(), inRange);
            }
        }
        i = end - 1;
    }
    return tamed;
}

// Reads `text` into `fields`; false when the parse failed.
bool Parse(std::string_view text, BatchRequestFields& fields, bool& numberOverflow,
           bool tamed = false) {
    fields.Reset();
    if (tamed) {
        fields.NumbersTamed();
    }
    RequestEvents events(fields);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &events);
    numberOverflow = events.numberOverflow;
    if (!parsed) {
        fields.Fail("not valid JSON");
    }
    return parsed;
}

} // namespace

void ReadBatchRequest(std::string_view line, BatchRequestFields& fields) {
    // The library's lexer takes a NUL byte for the end of input and would
    // ignore whatever follows it; JSON allows no raw NUL anywhere.
    if (const auto nul = line.find('\0'); nul != std::string_view::npos) {
        fields.Reset();
        fields.Fail("not valid JSON (NUL at byte " + std::to_string(nul) + ")");
        return;
    }
    bool numberOverflow = false;
    Parse(line, fields, numberOverflow);
    if (numberOverflow) {
        // Rare: the parse stopped at a valid number beyond the range of a
        // double. Read the line again with every such number in range, so
        // the rest of the line is read too and such a number counts as any
        // other.
        Parse(TameHugeNumbers(line), fields, numberOverflow, true);
    }
}
