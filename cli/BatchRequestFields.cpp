/*
 * Checks the fields of one batch request and stores them in a CalcRequest. The current key is held
 * first, as a known field or as the name given to UnknownKey, and a call for its value, such as
 * Boolean or Number, then stores it. A refused value makes that call return false, and the first
 * reason passed to Fail is the one kept. One object can serve many lines, so Reset has to clear it
 * between them.
 */
#include "cli/BatchRequestFields.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

} // namespace

// A JSON number with a point or exponent as t. The JSON grammar is read by
// from_chars, which no locale changes; a number the reader tamed stands for
// the infinity of its sign.
double BatchRequestFields::SlerpTOf(std::string_view text) const {
    const bool negative = text.starts_with('-');
    // Both spellings are also ordinary numbers, so they are read as infinities only while
    // m_numbersTamed is set.
    if (m_numbersTamed && (text == "1e0" || text == "-1e0")) {
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double: a zero (too large ones were tamed).
        return negative ? -0.0 : 0.0;
    }
    return value;
}

// Without this, a line that omits a key would inherit the value from the line before. m_lastOp is
// left alone, so it outlives the request.
void BatchRequestFields::Reset() {
    m_request.op = nullptr;
    m_request.a = {};
    m_request.b = {};
    static const CalcSettings kDefaults;
    m_request.settings = kDefaults;
    m_request.inverse = false;
    m_request.axes = ReflectAxes{};
    m_request.extract = false;
    m_invalid.reset();
    m_sawOp = false;
    m_numbersTamed = false;
    m_field.reset();
    m_name.clear();
}

// Clearing m_field makes the value calls store nothing for this key and makes Name fall back to
// m_name.
void BatchRequestFields::UnknownKey(std::string_view key) {
    m_field.reset();
    // The name is needed only to say what is wrong, and a known field's
    // name is known.
    m_name.assign(key);
}

std::string_view BatchRequestFields::Name() const {
    return m_field ? FieldRow(*m_field).key : std::string_view(m_name);
}

// Always returns false, so callers can return its result directly; a later failure doesn't replace
// the first reason.
bool BatchRequestFields::Fail(std::string reason) {
    if (!m_invalid) {
        m_invalid = std::move(reason);
    }
    return false;
}

// Words the message by the type the field expects, not by what was found. An unknown key expects
// no type, so nesting is the one complaint it can get.
bool BatchRequestFields::WrongType() {
    if (!m_field) {
        return Fail(Quoted(Name()) + " must not be nested");
    }
    switch (FieldRow(*m_field).type) {
    case FieldType::Integer:
        return Fail(Quoted(Name()) + " must be an integer");
    case FieldType::Boolean:
        return Fail(Quoted(Name()) + " must be true or false");
    case FieldType::Number:
        return Fail(Quoted(Name()) + " must be a number");
    case FieldType::String:
        break;
    }
    return Fail(Quoted(Name()) + " must be a string");
}

bool BatchRequestFields::Null() {
    return Value(Type::Null);
}

bool BatchRequestFields::Boolean(bool value) {
    if (!Value(Type::Boolean)) {
        return false;
    }
    // An empty m_field equals none of these, so a value accepted under an unknown key is dropped.
    // Writing false as well as true lets a repeated key undo its earlier value.
    if (m_field == RequestField::Degrees) {
        m_request.settings.angleType = value ? AngleUnit::Degrees : AngleUnit::Radians;
    } else if (m_field == RequestField::Inverse) {
        m_request.inverse = value;
    } else if (m_field == RequestField::ScalarLast) {
        m_request.settings.scalarLast = value;
    } else if (m_field == RequestField::Extract) {
        m_request.extract = value;
    }
    return true;
}

bool BatchRequestFields::Number(std::string_view text) {
    // The spelling decides, not the value: "2.0" and "2e0" count as Float, "2" as Integer.
    const bool integral = text.find_first_of(".eE") == std::string_view::npos;
    if (!Value(integral ? Type::Integer : Type::Float)) {
        return false;
    }
    if (m_field == RequestField::Precision) {
        // An integer that arrives here as text is stored as the int limit on its side of zero,
        // whatever its digits.
        m_request.settings.precision = text.starts_with('-') ? INT_MIN : INT_MAX;
    } else if (m_field == RequestField::SlerpT) {
        m_request.settings.slerpT = SlerpTOf(text);
    }
    return true;
}

// Each text is checked before it is stored, so a refused one leaves its setting unchanged; op
// alone is overwritten, with null.
bool BatchRequestFields::OtherString(std::string_view value) {
    if (!m_field) {
        return true;
    }
    switch (*m_field) {
    case RequestField::Op:
        m_sawOp = true;
        m_lastOp = FindOperation(value);
        m_request.op = m_lastOp;
        if (m_request.op == nullptr) {
            // A name of up to 32 bytes is quoted in the reason; a longer one is left out, which
            // bounds the message.
            return Fail(value.size() <= 32 ? "unknown op \"" + std::string(value) + "\""
                                           : "unknown op");
        }
        break;
    case RequestField::Axes:
        if (const auto axes = ParseAxes(value)) {
            m_request.axes = *axes;
        } else {
            return Fail("\"axes\" must be letters from xyz");
        }
        break;
    case RequestField::Order:
        if (!IsEulerOrder(value)) {
            return Fail("\"order\" must be an Euler sequence such as \"xyz\" or \"ZXZ\"");
        }
        m_request.settings.eulerOrder.assign(value);
        break;
    case RequestField::Forward:
    case RequestField::Up:
        if (!ParseBodyAxis(value)) {
            return Fail(Quoted(Name()) +
                        " must be one of \"+x\", \"-x\", \"+y\", \"-y\", \"+z\" and \"-z\"");
        }
        (*m_field == RequestField::Forward ? m_request.settings.forwardAxis
                                           : m_request.settings.upAxis)
            .assign(value);
        break;
    case RequestField::Convention:
        if (!IsConventionName(value)) {
            return Fail("\"convention\" must be one of " + ConventionNamesText());
        }
        m_request.settings.convention.assign(value);
        break;
    case RequestField::From:
    case RequestField::To:
        if (!IsConventionName(value)) {
            return Fail(Quoted(Name()) + " must be one of " + ConventionNamesText());
        }
        (*m_field == RequestField::From ? m_request.settings.convertFrom
                                        : m_request.settings.convertTo)
            .assign(value);
        break;
    case RequestField::Kind:
    case RequestField::As:
        if (!IsConvertKind(value)) {
            return Fail(Quoted(Name()) +
                        " must be one of vector, rotation, quaternion, euler and matrix");
        }
        (*m_field == RequestField::Kind ? m_request.settings.convertKind
                                        : m_request.settings.convertAs)
            .assign(value);
        break;
    // Fields with no text handling here, A and B among them, are accepted and store nothing.
    default:
        break;
    }
    return true;
}

// Stores nothing; Value alone decides whether the current key may hold a nested value.
bool BatchRequestFields::Nested() {
    return Value(Type::Nested);
}
