#include "cli/BatchRequestReader.h"

#include <climits>
#include <optional>

namespace {

using json = nlohmann::json;

// The events of one line's parse. Every handler returns false to stop the
// parse at the first thing that makes the line invalid.
class RequestEvents : public nlohmann::json_sax<json> {
public:
    CalcRequest request;
    std::optional<std::string> invalid;
    bool sawOp = false;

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
                     const nlohmann::detail::exception&) override {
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

} // namespace

std::variant<CalcRequest, InvalidLine> ReadBatchRequest(std::string_view line) {
    // The library's lexer takes a NUL byte for the end of input and would
    // ignore whatever follows it; JSON allows no raw NUL anywhere.
    if (const auto nul = line.find('\0'); nul != std::string_view::npos) {
        return InvalidLine{"not valid JSON (NUL at byte " + std::to_string(nul) + ")"};
    }
    RequestEvents events;
    const bool parsed = json::sax_parse(line.begin(), line.end(), &events);
    if (!parsed || events.invalid) {
        return InvalidLine{events.invalid.value_or("not valid JSON")};
    }
    if (!events.sawOp) {
        return InvalidLine{"\"op\" is missing"};
    }
    return std::move(events.request);
}
