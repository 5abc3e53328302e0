#include "cli/BatchRequestReader.h"

#include <climits>
#include <optional>

namespace {

using json = nlohmann::json;

// The library's error id for a number it reads as an infinite double.
constexpr int kNumberOverflow = 406;

// The events of one line's parse. Every handler returns false to stop the
// parse at the first thing that makes the line invalid.
class RequestEvents : public nlohmann::json_sax<json> {
public:
    CalcRequest request;
    std::optional<std::string> invalid;
    bool sawOp = false;
    // The parse stopped at a number beyond the range of a double, which the
    // library refuses although it is valid JSON.
    bool numberOverflow = false;

    bool null() override { return Value(Type::Null); }
    bool boolean(bool value) override {
        if (!Value(Type::Boolean)) {
            return false;
        }
        if (field == "degrees") {
            request.degrees = value;
        } else if (field == "inverse") {
            request.inverse = value;
        }
        return true;
    }
    bool number_integer(number_integer_t value) override {
        if (!Value(Type::Integer)) {
            return false;
        }
        if (field == "precision") {
            request.precision = value > INT_MAX   ? INT_MAX
                                : value < INT_MIN ? INT_MIN
                                                  : static_cast<int>(value);
        }
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (!Value(Type::Integer)) {
            return false;
        }
        if (field == "precision") {
            request.precision = value > INT_MAX ? INT_MAX : static_cast<int>(value);
        }
        return true;
    }
    // An integer too large for 64 bits arrives here, still written as one.
    bool number_float(number_float_t, const string_t& text) override {
        const bool integral = text.find_first_of(".eE") == string_t::npos;
        if (!Value(integral ? Type::Integer : Type::Float)) {
            return false;
        }
        if (field == "precision") {
            request.precision = text.starts_with('-') ? INT_MIN : INT_MAX;
        }
        return true;
    }
    bool string(string_t& value) override {
        if (!Value(Type::String)) {
            return false;
        }
        if (field == "op") {
            sawOp = true;
            request.op = FindOperation(std::string_view(value));
            if (request.op == nullptr) {
                return Invalid(value.size() <= 32 ? "unknown op \"" + value + "\"" : "unknown op");
            }
        } else if (field == "a") {
            request.a = std::move(value);
        } else if (field == "b") {
            request.b = std::move(value);
        } else if (field == "axes") {
            const auto axes = ParseAxes(value);
            if (!axes) {
                return Invalid("\"axes\" must be letters from xyz");
            }
            request.axes = *axes;
        }
        return true;
    }
    bool binary(binary_t&) override { return Value(Type::Nested); }
    bool start_object(std::size_t) override {
        if (depth == 0) {
            depth = 1;
            return true;
        }
        return Value(Type::Nested);
    }
    bool key(string_t& name) override {
        field = std::move(name);
        return true;
    }
    bool end_object() override {
        depth = 0;
        return true;
    }
    bool start_array(std::size_t) override { return Value(Type::Nested); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        numberOverflow = error.id == kNumberOverflow;
        if (!invalid) {
            invalid = "not valid JSON (at byte " + std::to_string(position) + ")";
        }
        return false;
    }

private:
    enum class Type { Null, Boolean, Integer, Float, String, Nested };

    // Checks a value's type against the field it belongs to; a value outside
    // an object means the line is no object. Unknown fields take any value
    // but a nested one.
    bool Value(Type type) {
        if (depth == 0) {
            return Invalid("not a JSON object");
        }
        if (field == "op" || field == "a" || field == "b" || field == "axes") {
            return type == Type::String || Invalid("\"" + field + "\" must be a string");
        }
        if (field == "precision") {
            return type == Type::Integer || Invalid("\"precision\" must be an integer");
        }
        if (field == "degrees" || field == "inverse") {
            return type == Type::Boolean || Invalid("\"" + field + "\" must be true or false");
        }
        return type != Type::Nested || Invalid("\"" + field + "\" must not be nested");
    }

    bool Invalid(std::string reason) {
        invalid = std::move(reason);
        return false;
    }

    int depth = 0;
    std::string field; // the name of the value being read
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
    RequestEvents probe;
    json::sax_parse(token.data(), token.data() + token.size(), &probe);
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

std::variant<CalcRequest, InvalidLine> Outcome(bool parsed, RequestEvents& events) {
    if (!parsed || events.invalid) {
        return InvalidLine{events.invalid.value_or("not valid JSON")};
    }
    if (!events.sawOp) {
        return InvalidLine{"\"op\" is missing"};
    }
    return std::move(events.request);
}

} // namespace

std::variant<CalcRequest, InvalidLine> ReadBatchRequest(std::string_view line) {
    // The library's lexer takes a NUL byte for the end of input and would
    // ignore whatever follows it; JSON allows no raw NUL anywhere.
    if (const auto nul = line.find('\0'); nul != std::string_view::npos) {
        return InvalidLine{"not valid JSON (NUL at byte " + std::to_string(nul) + ")"};
    }
    RequestEvents events;
    const bool parsed = json::sax_parse(line.begin(), line.end(), &events);
    if (!events.numberOverflow) {
        return Outcome(parsed, events);
    }
    // Rare: the parse stopped at a valid number beyond the range of a double.
    // Read the line again with every such number in range, so the rest of
    // the line is read too and such a number counts as any other.
    const std::string tamed = TameHugeNumbers(line);
    RequestEvents again;
    const bool parsedAgain = json::sax_parse(tamed.data(), tamed.data() + tamed.size(), &again);
    return Outcome(parsedAgain, again);
}
