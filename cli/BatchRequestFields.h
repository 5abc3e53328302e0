// What the fields of a batch request mean: the one place that checks each
// field's type and fills a CalcRequest, fed one field at a time by either
// reader of a line (the quick one for the plain form, the JSON library's for
// anything else), so both answer every line alike.
#pragma once

#include "cli/CalcRequest.h"
#include "engine/RequestFields.h"

#include <climits>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

class BatchRequestFields {
public:
    // Starts a new line. The strings kept keep their capacity, so lines read
    // one after another into the same object allocate nothing.
    void Reset();

    // How long a string value handed over stays valid.
    enum class Lasting {
        Call, // only during the call: the fields copy the operand texts they keep
        Line, // until the request has been answered: the request views it
    };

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
    bool String(std::string_view value, Lasting lasting = Lasting::Call);
    // An object or array as a value.
    bool Nested();

    // Tells the fields that the line is read a second time with every number
    // beyond the double range written as one in range ("1e0" for one with a
    // point or exponent): such a number given t stands for an infinity, which
    // Slerp refuses, not for 1.
    void NumbersTamed() { m_numbersTamed = true; }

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
    // The type of a value as read; a field's type converts to it as it is.
    enum class Type : std::uint8_t {
        String = static_cast<std::uint8_t>(FieldType::String),
        Integer = static_cast<std::uint8_t>(FieldType::Integer),
        Boolean = static_cast<std::uint8_t>(FieldType::Boolean),
        Number = static_cast<std::uint8_t>(FieldType::Number),
        Null,
        Float,
        Nested,
    };
    static constexpr Type TypeOf(FieldType type) { return static_cast<Type>(type); }
    // The slower parts of Key and String: a name that is no known field's,
    // and a string for any field but A, B and an op the same as the last.
    void UnknownKey(std::string_view key);
    bool OtherString(std::string_view value);
    // `value` as the request's operand text `text`, copied into `copy` first
    // unless it lasts the line.
    static void SetOperand(std::string_view& text, std::string& copy, std::string_view value,
                           Lasting lasting);
    bool Value(Type type);
    double SlerpTOf(std::string_view text) const;
    // Marks the line invalid for a value of the wrong type; returns false.
    bool WrongType();
    std::string_view Name() const;

    CalcRequest m_request;
    std::string m_aCopy; // the operand texts when they do not last the line
    std::string m_bCopy;
    std::optional<std::string> m_invalid;
    bool m_sawOp = false;
    bool m_numbersTamed = false;
    std::optional<RequestField> m_field; // of the value being read; none for an unknown one
    std::string m_name;                  // of the value being read, when it is no known field
    const OperationDescription* m_lastOp = nullptr; // the operation found last
};

inline void BatchRequestFields::Key(std::string_view key) {
    for (const RequestFieldRow& row : kRequestFields) {
        if (row.key == key) {
            m_field = row.field;
            return;
        }
    }
    UnknownKey(key);
}

// Checks a value's type against its field. Unknown fields take any value but
// a nested one.
inline bool BatchRequestFields::Value(Type type) {
    if (!m_field) {
        return type != Type::Nested || WrongType();
    }
    const Type expected = TypeOf(FieldRow(*m_field).type);
    return type == expected ||
           (expected == Type::Number && (type == Type::Integer || type == Type::Float)) ||
           WrongType();
}

inline void BatchRequestFields::SetOperand(std::string_view& text, std::string& copy,
                                           std::string_view value, Lasting lasting) {
    if (lasting == Lasting::Line) {
        text = value;
    } else {
        copy.assign(value);
        text = copy;
    }
}

inline bool BatchRequestFields::String(std::string_view value, Lasting lasting) {
    if (!Value(Type::String)) {
        return false;
    }
    if (m_field == RequestField::A) {
        SetOperand(m_request.a, m_aCopy, value, lasting);
    } else if (m_field == RequestField::B) {
        SetOperand(m_request.b, m_bCopy, value, lasting);
    } else if (m_field == RequestField::Op && m_lastOp != nullptr && m_lastOp->name == value) {
        m_sawOp = true;
        m_request.op = m_lastOp; // a batch mostly repeats one operation
    } else {
        return OtherString(value);
    }
    return true;
}

// Precisions beyond the range of int are held at its ends, which formatting
// treats as any other precision above 9 or below 0.
inline bool BatchRequestFields::Integer(std::int64_t value) {
    if (!Value(Type::Integer)) {
        return false;
    }
    if (m_field == RequestField::SlerpT) {
        m_request.settings.slerpT = static_cast<double>(value);
    } else if (m_field == RequestField::Precision) {
        m_request.settings.precision = value > INT_MAX   ? INT_MAX
                                       : value < INT_MIN ? INT_MIN
                                                         : static_cast<int>(value);
    }
    return true;
}

inline bool BatchRequestFields::Unsigned(std::uint64_t value) {
    if (!Value(Type::Integer)) {
        return false;
    }
    if (m_field == RequestField::SlerpT) {
        m_request.settings.slerpT = static_cast<double>(value);
    } else if (m_field == RequestField::Precision) {
        m_request.settings.precision = value > INT_MAX ? INT_MAX : static_cast<int>(value);
    }
    return true;
}
