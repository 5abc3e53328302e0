#include "history/HistoryCodec.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

std::string EncodeHistoryEntry(const HistoryEntry& entry) {
    Json object;
    object["time"] = entry.time;
    object["op"] = entry.op;
    object["a"] = entry.a;
    if (entry.b) {
        object["b"] = *entry.b;
    }
    object["precision"] = entry.precision;
    if (entry.angleUnit) {
        object["degrees"] = *entry.angleUnit == AngleUnit::Degrees;
    }
    if (entry.inverse) {
        object["inverse"] = *entry.inverse;
    }
    if (entry.axes) {
        object["axes"] = *entry.axes;
    }
    if (entry.order) {
        object["order"] = *entry.order;
    }
    if (entry.scalarLast) {
        object["scalar_last"] = *entry.scalarLast;
    }
    object["result"] = entry.result;
    // Replace, not throw: a stray byte in an operand must not cost the entry.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// The string field `name`, when `object` has it as a string.
bool ReadString(const Json& object, const char* name, std::string& out) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) {
        return false;
    }
    out = it->get<std::string>();
    return true;
}

} // namespace

std::optional<HistoryEntry> DecodeHistoryEntry(std::string_view text) {
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    HistoryEntry entry;
    if (!ReadString(object, "time", entry.time) || !ReadString(object, "op", entry.op) ||
        !ReadString(object, "a", entry.a) || !ReadString(object, "result", entry.result)) {
        return std::nullopt;
    }
    const auto precision = object.find("precision");
    if (precision == object.end() || !precision->is_number_integer()) {
        return std::nullopt;
    }
    // Held at int's ends, as the batch reads a precision.
    const auto wide = precision->is_number_unsigned()
                          ? static_cast<long long>(
                                std::min<std::uint64_t>(precision->get<std::uint64_t>(), INT64_MAX))
                          : precision->get<std::int64_t>();
    entry.precision = static_cast<int>(std::clamp<long long>(wide, INT32_MIN, INT32_MAX));
    if (const auto b = object.find("b"); b != object.end()) {
        if (!b->is_string()) {
            return std::nullopt;
        }
        entry.b = b->get<std::string>();
    }
    if (const auto degrees = object.find("degrees"); degrees != object.end()) {
        if (!degrees->is_boolean()) {
            return std::nullopt;
        }
        entry.angleUnit = degrees->get<bool>() ? AngleUnit::Degrees : AngleUnit::Radians;
    }
    if (const auto inverse = object.find("inverse"); inverse != object.end()) {
        if (!inverse->is_boolean()) {
            return std::nullopt;
        }
        entry.inverse = inverse->get<bool>();
    }
    if (const auto axes = object.find("axes"); axes != object.end()) {
        if (!axes->is_string()) {
            return std::nullopt;
        }
        entry.axes = axes->get<std::string>();
    }
    if (const auto order = object.find("order"); order != object.end()) {
        if (!order->is_string()) {
            return std::nullopt;
        }
        entry.order = order->get<std::string>();
    }
    if (const auto scalarLast = object.find("scalar_last"); scalarLast != object.end()) {
        if (!scalarLast->is_boolean()) {
            return std::nullopt;
        }
        entry.scalarLast = scalarLast->get<bool>();
    }
    entry.line = std::string(text);
    return entry;
}
