// What the fields of a batch request mean: the one place that checks each
// field's type and fills a CalcRequest, fed one field at a time by either
// reader of a line (the quick one for the plain form, the JSON library's for
// anything else), so both answer every line alike.
#pragma once

#include "cli/CalcRequest.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
    struct FieldRow;
    static const FieldRow kFields[];
    static constexpr std::size_t kSlotCount = 16 * 32;
    static constexpr std::uint8_t kNoRow = 0xff;
    static constexpr std::size_t Slot(std::size_t size, char first) {
        return (size % 16) * 32 + static_cast<unsigned char>(first) % 32;
    }
    static const std::array<std::uint8_t, kSlotCount> kRowBySlot;
    template <std::size_t... Row>
    static bool IsNameOfRow(std::size_t row, std::string_view key, std::index_sequence<Row...>);

    // The slower parts of Key and String: a name that is no known field's,
    // and a string for any field but A, B and an op the same as the last.
    void UnknownKey(std::string_view key);
    bool OtherString(std::string_view value);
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

// The known fields, in the order of Field, with the type each value must
// have: the one table Key, Name and Value read.
struct BatchRequestFields::FieldRow {
    std::string_view name;
    Type type;
};

inline constexpr BatchRequestFields::FieldRow BatchRequestFields::kFields[] = {
    {"op", Type::String},       {"a", Type::String},          {"b", Type::String},
    {"axes", Type::String},     {"precision", Type::Integer}, {"degrees", Type::Boolean},
    {"inverse", Type::Boolean}, {"order", Type::String},      {"scalar_last", Type::Boolean},
};

// Each known name has a slot of its own, from its length and first letter, so
// a name is looked up with one comparison.
inline constexpr std::array<std::uint8_t, BatchRequestFields::kSlotCount>
    BatchRequestFields::kRowBySlot = [] {
        std::array<std::uint8_t, kSlotCount> rows{};
        rows.fill(kNoRow);
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            std::uint8_t& row = rows[Slot(kFields[i].name.size(), kFields[i].name[0])];
            if (row != kNoRow) {
                throw "two field names share a slot"; // stops the build
            }
            row = static_cast<std::uint8_t>(i);
        }
        return rows;
    }();

// True when `key`, as long as row `row`'s name, is that name. Each row's
// comparison is of a known length, which the compiler does in a load or two.
template <std::size_t... Row>
inline bool BatchRequestFields::IsNameOfRow(std::size_t row, std::string_view key,
                                            std::index_sequence<Row...>) {
    return ((row == Row &&
             std::memcmp(key.data(), kFields[Row].name.data(), kFields[Row].name.size()) == 0) ||
            ...);
}

inline void BatchRequestFields::Key(std::string_view key) {
    if (!key.empty()) {
        const std::uint8_t row = kRowBySlot[Slot(key.size(), key[0])];
        if (row != kNoRow && kFields[row].name.size() == key.size() &&
            IsNameOfRow(row, key, std::make_index_sequence<std::size(kFields)>())) {
            m_field = static_cast<Field>(row);
            return;
        }
    }
    UnknownKey(key);
}

// Checks a value's type against its field. Unknown fields take any value but
// a nested one.
inline bool BatchRequestFields::Value(Type type) {
    if (m_field == Field::Other) {
        return type != Type::Nested || WrongType();
    }
    return type == kFields[static_cast<std::size_t>(m_field)].type || WrongType();
}

inline bool BatchRequestFields::String(std::string_view value) {
    if (!Value(Type::String)) {
        return false;
    }
    if (m_field == Field::A) {
        m_request.a.assign(value);
    } else if (m_field == Field::B) {
        m_request.b.assign(value);
    } else if (m_field == Field::Op && m_lastOp != nullptr && m_lastOp->name == value) {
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
    if (m_field == Field::Precision) {
        m_request.precision = value > INT_MAX   ? INT_MAX
                              : value < INT_MIN ? INT_MIN
                                                : static_cast<int>(value);
    }
    return true;
}

inline bool BatchRequestFields::Unsigned(std::uint64_t value) {
    if (!Value(Type::Integer)) {
        return false;
    }
    if (m_field == Field::Precision) {
        m_request.precision = value > INT_MAX ? INT_MAX : static_cast<int>(value);
    }
    return true;
}
