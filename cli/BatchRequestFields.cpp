#include "cli/BatchRequestFields.h"

#include <climits>

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

} // namespace

void BatchRequestFields::Reset() {
    request.op = nullptr;
    request.a.clear();
    request.b.clear();
    request.precision = CalcRequest{}.precision;
    request.degrees = false;
    request.inverse = false;
    request.axes = ReflectAxes{};
    invalid.reset();
    sawOp = false;
    field = Field::Other;
    name.clear();
}

void BatchRequestFields::Key(std::string_view key) {
    // By length first: every line names several fields.
    field = Field::Other;
    switch (key.size()) {
    case 1:
        field = key == "a" ? Field::A : key == "b" ? Field::B : Field::Other;
        break;
    case 2:
        field = key == "op" ? Field::Op : Field::Other;
        break;
    case 4:
        field = key == "axes" ? Field::Axes : Field::Other;
        break;
    case 7:
        field = key == "degrees"   ? Field::Degrees
                : key == "inverse" ? Field::Inverse
                                   : Field::Other;
        break;
    case 9:
        field = key == "precision" ? Field::Precision : Field::Other;
        break;
    default:
        break;
    }
    // The name is needed only to say what is wrong, and a known field's
    // name is known.
    if (field == Field::Other) {
        name.assign(key);
    }
}

std::string_view BatchRequestFields::Name() const {
    switch (field) {
    case Field::Op:
        return "op";
    case Field::A:
        return "a";
    case Field::B:
        return "b";
    case Field::Axes:
        return "axes";
    case Field::Precision:
        return "precision";
    case Field::Degrees:
        return "degrees";
    case Field::Inverse:
        return "inverse";
    case Field::Other:
        break;
    }
    return name;
}

bool BatchRequestFields::Fail(std::string reason) {
    if (!invalid) {
        invalid = std::move(reason);
    }
    return false;
}

// Checks a value's type against its field. Unknown fields take any value but
// a nested one.
bool BatchRequestFields::Value(Type type) {
    switch (field) {
    case Field::Op:
    case Field::A:
    case Field::B:
    case Field::Axes:
        return type == Type::String || Fail(Quoted(Name()) + " must be a string");
    case Field::Precision:
        return type == Type::Integer || Fail("\"precision\" must be an integer");
    case Field::Degrees:
    case Field::Inverse:
        return type == Type::Boolean || Fail(Quoted(Name()) + " must be true or false");
    case Field::Other:
        break;
    }
    return type != Type::Nested || Fail(Quoted(Name()) + " must not be nested");
}

bool BatchRequestFields::Null() {
    return Value(Type::Null);
}

bool BatchRequestFields::Boolean(bool value) {
    if (!Value(Type::Boolean)) {
        return false;
    }
    if (field == Field::Degrees) {
        request.degrees = value;
    } else if (field == Field::Inverse) {
        request.inverse = value;
    }
    return true;
}

// Precisions beyond the range of int are held at its ends, which formatting
// treats as any other precision above 9 or below 0.
bool BatchRequestFields::Integer(std::int64_t value) {
    if (!Value(Type::Integer)) {
        return false;
    }
    if (field == Field::Precision) {
        request.precision = value > INT_MAX   ? INT_MAX
                            : value < INT_MIN ? INT_MIN
                                              : static_cast<int>(value);
    }
    return true;
}

bool BatchRequestFields::Unsigned(std::uint64_t value) {
    if (!Value(Type::Integer)) {
        return false;
    }
    if (field == Field::Precision) {
        request.precision = value > INT_MAX ? INT_MAX : static_cast<int>(value);
    }
    return true;
}

bool BatchRequestFields::Number(std::string_view text) {
    const bool integral = text.find_first_of(".eE") == std::string_view::npos;
    if (!Value(integral ? Type::Integer : Type::Float)) {
        return false;
    }
    if (field == Field::Precision) {
        request.precision = text.starts_with('-') ? INT_MIN : INT_MAX;
    }
    return true;
}

bool BatchRequestFields::String(std::string_view value) {
    if (!Value(Type::String)) {
        return false;
    }
    switch (field) {
    case Field::Op:
        sawOp = true;
        request.op = FindOperation(value);
        if (request.op == nullptr) {
            return Fail(value.size() <= 32 ? "unknown op \"" + std::string(value) + "\""
                                           : "unknown op");
        }
        break;
    case Field::A:
        request.a.assign(value);
        break;
    case Field::B:
        request.b.assign(value);
        break;
    case Field::Axes:
        if (const auto axes = ParseAxes(value)) {
            request.axes = *axes;
        } else {
            return Fail("\"axes\" must be letters from xyz");
        }
        break;
    default:
        break;
    }
    return true;
}

bool BatchRequestFields::Nested() {
    return Value(Type::Nested);
}
