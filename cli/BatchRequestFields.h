// What the fields of a batch request mean: the one place that checks each
// field's type and fills a CalcRequest, fed one field at a time by either
// reader of a line (the quick one for the plain form, the JSON library's for
// anything else), so both answer every line alike.
#pragma once

#include "cli/CalcRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class BatchRequestFields {
public:
    // Starts a new line. The request's strings keep their capacity, so lines
    // read one after another into the same object allocate nothing.
    void Reset();

    // The name of the value that comes next. A name may repeat: the last
    // value given a field is the one kept, as each value is checked in turn.
    void Key(std::string_view name);

    // One value of the field named last. Each returns false once the line
    // is invalid, when reading must stop.
    bool Null();
    bool Boolean(bool value);
    bool Integer(std::int64_t value);
    bool Unsigned(std::uint64_t value);
    // A number the JSON library holds as a double: `text` as written, which
    // for an integer beyond 64 bits still has no '.', 'e' or 'E'.
    bool Number(std::string_view text);
    bool String(std::string_view value);
    // An object or array as a value.
    bool Nested();

    // Marks the line invalid for `reason` (kept if a reason was given
    // already); returns false.
    bool Fail(std::string reason);

    // After a line was read whole: why it is invalid, if it is.
    const std::optional<std::string>& Invalid() const { return m_invalid; }
    // The request; meaningful when the line is valid and SawOp().
    bool SawOp() const { return m_sawOp; }
    const CalcRequest& Request() const { return m_request; }
    CalcRequest& Request() { return m_request; }

private:
    enum class Type { Null, Boolean, Integer, Float, String, Nested };
    enum class Field { Op, A, B, Axes, Precision, Degrees, Inverse, Order, ScalarLast, Other };

    bool Value(Type type);
    // Marks the line invalid for a value of the wrong type; returns false.
    bool WrongType();
    std::string_view Name() const;

    CalcRequest m_request;
    std::optional<std::string> m_invalid;
    bool m_sawOp = false;
    Field m_field = Field::Other;
    std::string m_name; // of the value being read, when it is no known field
    const OperationDescription* m_lastOp = nullptr; // the operation found last
};

inline void BatchRequestFields::Key(std::string_view key) {
    // By length first: every line names several fields.
    m_field = Field::Other;
    switch (key.size()) {
    case 1:
        m_field = key == "a" ? Field::A : key == "b" ? Field::B : Field::Other;
        break;
    case 2:
        m_field = key == "op" ? Field::Op : Field::Other;
        break;
    case 4:
        m_field = key == "axes" ? Field::Axes : Field::Other;
        break;
    case 5:
        m_field = key == "order" ? Field::Order : Field::Other;
        break;
    case 7:
        m_field = key == "degrees"   ? Field::Degrees
                  : key == "inverse" ? Field::Inverse
                                     : Field::Other;
        break;
    case 9:
        m_field = key == "precision" ? Field::Precision : Field::Other;
        break;
    case 11:
        m_field = key == "scalar_last" ? Field::ScalarLast : Field::Other;
        break;
    default:
        break;
    }
    // The name is needed only to say what is wrong, and a known field's
    // name is known.
    if (m_field == Field::Other) {
        m_name.assign(key);
    }
}

// Checks a value's type against its field. Unknown fields take any value but
// a nested one.
inline bool BatchRequestFields::Value(Type type) {
    switch (m_field) {
    case Field::Op:
    case Field::A:
    case Field::B:
    case Field::Axes:
    case Field::Order:
        return type == Type::String || WrongType();
    case Field::Precision:
        return type == Type::Integer || WrongType();
    case Field::Degrees:
    case Field::Inverse:
    case Field::ScalarLast:
        return type == Type::Boolean || WrongType();
    case Field::Other:
        break;
    }
    return type != Type::Nested || WrongType();
}
