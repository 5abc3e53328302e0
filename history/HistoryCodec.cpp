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

// The optional field `name` into `out`: left empty when absent; false when
// present but not of the type `isType` tests for.
template <typename T>
bool ReadOptional(const Json& object, const char* name, bool (Json::*isType)() const noexcept,
                  std::optional<T>& out) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return true;
    }
    if (!((*it).*isType)()) {
        return false;
    }
    out = it->get<T>();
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
    // Taken within the Precision box's range, as the entry was recorded: a
    // precision outside it, written by hand, would otherwise be given back to
    // the window, shown there as 9 or 0 and kept on in every later entry.
    const auto wide = precision->is_number_unsigned()
                          ? static_cast<long long>(
                                std::min<std::uint64_t>(precision->get<std::uint64_t>(), INT64_MAX))
                          : precision->get<std::int64_t>();
    entry.precision =
        static_cast<int>(std::clamp<long long>(wide, kLowestPrecision, kHighestPrecision));
    std::optional<bool> degrees;
    if (!ReadOptional(object, "b", &Json::is_string, entry.b) ||
        !ReadOptional(object, "degrees", &Json::is_boolean, degrees) ||
        !ReadOptional(object, "inverse", &Json::is_boolean, entry.inverse) ||
        !ReadOptional(object, "axes", &Json::is_string, entry.axes) ||
        !ReadOptional(object, "order", &Json::is_string, entry.order) ||
        !ReadOptional(object, "scalar_last", &Json::is_boolean, entry.scalarLast)) {
        return std::nullopt;
    }
    if (degrees) {
        entry.angleUnit = *degrees ? AngleUnit::Degrees : AngleUnit::Radians;
    }
    entry.line = std::string(text);
    return entry;
}
