#include "history/HistoryCodec.h"

#include "engine/RequestFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

std::string EncodeHistoryEntry(const HistoryEntry& entry) {
    Json object;
    object["time"] = entry.time;
    // The request's fields under the keys the batch reads, each when the
    // entry names it.
    for (const RequestFieldRow& row : kRequestFields) {
        const std::string key(row.key);
        switch (row.field) {
        case RequestField::Op:
            object[key] = entry.op;
            break;
        case RequestField::A:
            object[key] = entry.a;
            break;
        case RequestField::B:
            if (entry.b) {
                object[key] = *entry.b;
            }
            break;
        case RequestField::Precision:
            object[key] = entry.precision;
            break;
        case RequestField::Degrees:
            if (entry.angleUnit) {
                object[key] = *entry.angleUnit == AngleUnit::Degrees;
            }
            break;
        case RequestField::Inverse:
            if (entry.inverse) {
                object[key] = *entry.inverse;
            }
            break;
        case RequestField::Axes:
            if (entry.axes) {
                object[key] = *entry.axes;
            }
            break;
        case RequestField::Order:
            if (entry.order) {
                object[key] = *entry.order;
            }
            break;
        case RequestField::ScalarLast:
            if (entry.scalarLast) {
                object[key] = *entry.scalarLast;
            }
            break;
        case RequestField::SlerpT:
            // JSON has no infinity or NaN; a recorded t is finite, as Slerp
            // refuses any other.
            if (entry.t && std::isfinite(*entry.t)) {
                object[key] = *entry.t;
            }
            break;
        case RequestField::Forward:
            if (entry.forward) {
                object[key] = *entry.forward;
            }
            break;
        case RequestField::Up:
            if (entry.up) {
                object[key] = *entry.up;
            }
            break;
        case RequestField::Convention:
            if (entry.convention) {
                object[key] = *entry.convention;
            }
            break;
        case RequestField::From:
            if (entry.from) {
                object[key] = *entry.from;
            }
            break;
        case RequestField::To:
            if (entry.to) {
                object[key] = *entry.to;
            }
            break;
        case RequestField::Kind:
            if (entry.kind) {
                object[key] = *entry.kind;
            }
            break;
        case RequestField::As:
            if (entry.as) {
                object[key] = *entry.as;
            }
            break;
        case RequestField::Extract:
            // An entry records A and B as the operation read them, numbers
            // already, so it reads back the same without extracting them.
            break;
        }
    }
    object["result"] = entry.result;
    // Replace, not throw: a stray byte in an operand must not cost the entry.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Whether `value` is of the field type `type`.
bool IsOfType(const Json& value, FieldType type) {
    switch (type) {
    case FieldType::String:
        return value.is_string();
    case FieldType::Integer:
        return value.is_number_integer();
    case FieldType::Boolean:
        return value.is_boolean();
    case FieldType::Number:
        return value.is_number();
    }
    return false;
}

// The string field `name`, when `object` has it as a string.
bool ReadString(const Json& object, std::string_view name, std::string& out) {
    const auto it = object.find(std::string(name));
    if (it == object.end() || !it->is_string()) {
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// The optional field `row` into `out`: left empty when absent; false when
// present but not of its type.
template <typename T>
bool ReadOptional(const Json& object, const RequestFieldRow& row, std::optional<T>& out) {
    const auto it = object.find(std::string(row.key));
    if (it == object.end()) {
        return true;
    }
    if (!IsOfType(*it, row.type)) {
        return false;
    }
    out = it->get<T>();
    return true;
}

// The precision, taken within the Precision box's range, as the entry was
// recorded: a precision outside it, written by hand, would otherwise be given
// back to the window, shown there as 9 or 0 and kept on in every later entry.
bool ReadPrecision(const Json& object, std::string_view name, int& out) {
    const auto precision = object.find(std::string(name));
    if (precision == object.end() || !precision->is_number_integer()) {
        return false;
    }
    const auto wide = precision->is_number_unsigned()
                          ? static_cast<long long>(
                                std::min<std::uint64_t>(precision->get<std::uint64_t>(), INT64_MAX))
                          : precision->get<std::int64_t>();
    out = static_cast<int>(std::clamp<long long>(wide, kLowestPrecision, kHighestPrecision));
    return true;
}

// The request's field `row` into `entry`; false when it is missing but
// needed, or of the wrong type.
bool ReadField(const Json& object, const RequestFieldRow& row, HistoryEntry& entry) {
    switch (row.field) {
    case RequestField::Op:
        return ReadString(object, row.key, entry.op);
    case RequestField::A:
        return ReadString(object, row.key, entry.a);
    case RequestField::B:
        return ReadOptional(object, row, entry.b);
    case RequestField::Precision:
        return ReadPrecision(object, row.key, entry.precision);
    case RequestField::Degrees: {
        std::optional<bool> degrees;
        if (!ReadOptional(object, row, degrees)) {
            return false;
        }
        if (degrees) {
            entry.angleUnit = *degrees ? AngleUnit::Degrees : AngleUnit::Radians;
        }
        return true;
    }
    case RequestField::Inverse:
        return ReadOptional(object, row, entry.inverse);
    case RequestField::Axes:
        return ReadOptional(object, row, entry.axes);
    case RequestField::Order:
        return ReadOptional(object, row, entry.order);
    case RequestField::ScalarLast:
        return ReadOptional(object, row, entry.scalarLast);
    case RequestField::SlerpT:
        return ReadOptional(object, row, entry.t);
    case RequestField::Forward:
        return ReadOptional(object, row, entry.forward);
    case RequestField::Up:
        return ReadOptional(object, row, entry.up);
    case RequestField::Convention:
        return ReadOptional(object, row, entry.convention);
    case RequestField::From:
        return ReadOptional(object, row, entry.from);
    case RequestField::To:
        return ReadOptional(object, row, entry.to);
    case RequestField::Kind:
        return ReadOptional(object, row, entry.kind);
    case RequestField::As:
        return ReadOptional(object, row, entry.as);
    case RequestField::Extract:
        return true; // never recorded; a line that has it is read without it
    }
    return false;
}

} // namespace

std::optional<HistoryEntry> DecodeHistoryEntry(std::string_view text) {
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    HistoryEntry entry;
    if (!ReadString(object, "time", entry.time) || !ReadString(object, "result", entry.result)) {
        return std::nullopt;
    }
    for (const RequestFieldRow& row : kRequestFields) {
        if (!ReadField(object, row, entry)) {
            return std::nullopt;
        }
    }
    entry.line = std::string(text);
    return entry;
}
