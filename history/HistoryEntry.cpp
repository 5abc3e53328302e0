#include "history/HistoryEntry.h"

#include "engine/OperationTable.h"
#include "history/VisibleText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::string AxesLetters(const ReflectAxes& axes) {
    std::string letters;
    if (axes.x) {
        letters += 'x';
    }
    if (axes.y) {
        letters += 'y';
    }
    if (axes.z) {
        letters += 'z';
    }
    return letters;
}

// "cross" as the window names it: "Cross"; "from-euler": "From euler".
std::string DisplayName(const std::string& name) {
    std::string shown = name;
    if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z') {
        shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
    }
    for (char& c : shown) {
        c = c == '-' ? ' ' : c;
    }
    return shown;
}

constexpr const char* kGap = "   ";

} // namespace

HistoryEntry MakeHistoryEntry(CalcOp op, bool inverse, const CalcState& state,
                              const std::optional<ReflectAxes>& axes, std::string time) {
    HistoryEntry entry;
    entry.time = std::move(time);
    const OperationDescription* description = FindOperation(op);
    entry.op = description != nullptr ? std::string(description->name) : std::string();
    if (description != nullptr && !description->pairs.empty()) {
        entry.a = state.aText;
        if (OperandsRead(*description) == 2) {
            entry.b = state.bText;
        }
    }
    // Kept within the Precision box's range, so that giving the entry back
    // never sets a precision the box cannot show. Above 9 formats as 9; below
    // 0 (only a hand-written setting gives it) is kept as 0.
    entry.precision = std::clamp(state.precision, kLowestPrecision, kHighestPrecision);
    const SettingsRead used = description != nullptr ? description->reads : SettingsRead{};
    if (used.angleUnit) {
        entry.angleUnit = state.angleType;
    }
    if (used.inverse) {
        entry.inverse = inverse;
    }
    if (used.reflectAxes) {
        entry.axes = AxesLetters(axes.value_or(ReflectAxes{}));
    }
    if (used.eulerOrder) {
        entry.order = state.eulerOrder;
    }
    if (used.scalarLast) {
        entry.scalarLast = state.scalarLast;
    }
    entry.result = state.resultText;
    return entry;
}

std::string HistoryTimeNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

namespace {

// The settings part of the line as the entry holds it, before escaping.
std::string SettingsText(const HistoryEntry& entry) {
    std::string text;
    const auto add = [&text](const std::string& part) {
        text += text.empty() ? "" : ", ";
        text += part;
    };
    if (entry.angleUnit) {
        add(*entry.angleUnit == AngleUnit::Degrees ? "degrees" : "radians");
    }
    if (entry.inverse.value_or(false)) {
        add("inverse");
    }
    if (entry.axes) {
        add(entry.axes->empty() ? "no axes" : "axes " + *entry.axes);
    }
    if (entry.order) {
        add("order " + *entry.order);
    }
    if (entry.scalarLast.value_or(false)) {
        add("scalar last");
    }
    if (entry.precision != kDefaultPrecision) {
        add("precision " + std::to_string(entry.precision));
    }
    return text;
}

} // namespace

std::string HistorySettingsText(const HistoryEntry& entry) {
    return VisibleText(SettingsText(entry));
}

std::string HistoryLineText(const HistoryEntry& entry) {
    std::string text = DisplayName(entry.op);
    const OperationDescription* description = FindOperation(entry.op);
    // An operation that reads nothing shows no A, whatever a line holds.
    if (description == nullptr || !description->pairs.empty()) {
        text += kGap;
        text += "A: " + entry.a;
    }
    if (entry.b) {
        text += kGap;
        text += "B: " + *entry.b;
    }
    text += kGap;
    text += "= " + entry.result;
    const std::string settings = SettingsText(entry);
    if (!settings.empty()) {
        text += kGap + settings;
    }
    // Every field comes from the file, which anyone may have written: what
    // would steer a terminal or the list is shown, not obeyed.
    return VisibleText(text);
}
