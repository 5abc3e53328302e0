// The fields of a calculation request, as the command line's options, its
// batch requests and the history's lines name them: each field's JSON key,
// command-line option, the type of its value and, for a setting, the
// operations that read it. The batch reader, the argument parser and the
// history's codec all read this table, so a history line fed back to the
// batch reads as the calculation that was recorded.
#pragma once

#include "engine/Engine.h"
#include "engine/OperationTable.h"
#include "values/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

enum class RequestField : std::uint8_t {
    Op,
    A,
    B,
    Precision,
    Degrees,
    Inverse,
    Axes,
    Order,
    ScalarLast,
    SlerpT,
    Forward,
    Up,
    Convention,
    From,
    To,
    Kind,
    As,
    Extract,
};

// The type of a field's JSON value. Null, an array or an object is none of
// them; a fraction is only a Number.
enum class FieldType : std::uint8_t { String, Integer, Boolean, Number };

struct RequestFieldRow {
    RequestField field;
    std::string_view key;    // the JSON key
    std::string_view option; // the command-line option; empty for the op and the operands
    FieldType type;
    // The operations that read it, for a setting only some do; null for the
    // op, the operands, the precision (every operation reads it) and the
    // extraction of the operands' numbers (a way of reading the operands).
    bool SettingsRead::*readBy = nullptr;
};

// Every field, in the order of RequestField: the order a history line writes
// them in and the command line lists their options in.
// clang-format off
inline constexpr RequestFieldRow kRequestFields[] = {
    {RequestField::Op, "op", "", FieldType::String},
    {RequestField::A, "a", "", FieldType::String},
    {RequestField::B, "b", "", FieldType::String},
    {RequestField::Precision, "precision", "--precision", FieldType::Integer},
    {RequestField::Degrees, "degrees", "--degrees", FieldType::Boolean, &SettingsRead::angleUnit},
    {RequestField::Inverse, "inverse", "--inverse", FieldType::Boolean, &SettingsRead::inverse},
    {RequestField::Axes, "axes", "--axes", FieldType::String, &SettingsRead::reflectAxes},
    {RequestField::Order, "order", "--order", FieldType::String, &SettingsRead::eulerOrder},
    {RequestField::ScalarLast, "scalar_last", "--scalar-last", FieldType::Boolean,
     &SettingsRead::scalarLast},
    {RequestField::SlerpT, "t", "--t", FieldType::Number, &SettingsRead::slerpT},
    {RequestField::Forward, "forward", "--forward", FieldType::String, &SettingsRead::lookAxes},
    {RequestField::Up, "up", "--up", FieldType::String, &SettingsRead::lookAxes},
    {RequestField::Convention, "convention", "--convention", FieldType::String,
     &SettingsRead::convention},
    {RequestField::From, "from", "--from", FieldType::String, &SettingsRead::frames},
    {RequestField::To, "to", "--to", FieldType::String, &SettingsRead::frames},
    {RequestField::Kind, "kind", "--kind", FieldType::String, &SettingsRead::frames},
    {RequestField::As, "as", "--as", FieldType::String, &SettingsRead::frames},
    {RequestField::Extract, "extract", "--extract", FieldType::Boolean},
};
// clang-format on

constexpr const RequestFieldRow& FieldRow(RequestField field) {
    return kRequestFields[static_cast<std::size_t>(field)];
}

constexpr bool FieldsInOrder() {
    for (std::size_t i = 0; i < std::size(kRequestFields); ++i) {
        if (static_cast<std::size_t>(kRequestFields[i].field) != i) {
            return false;
        }
    }
    return true;
}
static_assert(FieldsInOrder(), "FieldRow indexes the table by field");

// The values of the fields that are written as text, as the command line and
// the batch read them.

// Reads AXES, any letters from "xyz" (each may repeat; empty chooses none).
std::optional<ReflectAxes> ParseAxes(std::string_view text);

// True when `text` is one of the 24 Euler sequences: "xyz", "ZXZ", ...
bool IsEulerOrder(std::string_view text);

// Reads an optionally signed decimal integer; values beyond the range of int
// are held at its ends, which formatting treats as any other precision above
// 9 or below 0.
std::optional<int> ParsePrecision(std::string_view text);

// Reads one number as an operand box does (a scalar's text, surrounding
// spaces allowed): Slerp's t. A number beyond the double range reads as an
// infinity, which Slerp refuses.
std::optional<double> ParseNumber(std::string_view text);

// The shortest text ParseNumber reads back as `value`, bit for bit ("0.5",
// "1e-05", "1e300", "-0"): Slerp's t as the window's box and the settings file hold
// it. A value that is no finite number gives "nan" or "inf", which
// ParseNumber refuses.
std::string ShortestNumberText(double value);

// The unit vector of a body axis written "+x", "-x", "+y", "-y", "+z" or
// "-z"; anything else is nullopt.
std::optional<CVector3> ParseBodyAxis(std::string_view text);

// True when `text` names a convention: "turnwise", "unity", ...
bool IsConventionName(std::string_view text);

// The conventions' names, "turnwise, unity, ... and ned", for messages.
std::string ConventionNamesText();

// True when `text` is a kind Convert converts: vector, rotation, quaternion,
// euler or matrix.
bool IsConvertKind(std::string_view text);
