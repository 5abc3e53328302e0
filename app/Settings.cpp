#include "app/Settings.h"

#include "platform/ProfileStore.h"
#include "values/RotationForms.h"

#include <iterator>
#include <string_view>

namespace {

constexpr const char* kSection = "Turnwise";

bool IsZeroOrOne(int value) {
    return value == 0 || value == 1;
}

bool IsEulerSequence(std::string_view text) {
    return rotforms::ParseEulerSequence(text).has_value();
}

// A setting is a number or a text: the row names one field of the two.
struct SettingKey {
    const char* name;
    int Settings::*number = nullptr;
    int defaultNumber = 0;
    std::string Settings::*text = nullptr;
    const char* defaultText = "";
    // Whether a stored value can be used; null takes any readable one.
    bool (*usableNumber)(int) = nullptr;
    bool (*usableText)(std::string_view) = nullptr;
};

// In the order they are read; they are written in the reverse order.
// clang-format off
constexpr SettingKey kKeys[] = {
    {.name = "OnTop", .number = &Settings::onTop, .defaultNumber = 0},
    {.name = "AngleType", .number = &Settings::angleType, .defaultNumber = 0},
    {.name = "Precision", .number = &Settings::precision, .defaultNumber = 2},
    {.name = "ScalarLast", .number = &Settings::scalarLast, .defaultNumber = 0,
     .usableNumber = IsZeroOrOne},
    {.name = "EulerOrder", .text = &Settings::eulerOrder, .defaultText = "xyz",
     .usableText = IsEulerSequence},
};
// clang-format on

void Read(tw::ProfileStore& store, const SettingKey& key, Settings& settings) {
    const QString section = QString::fromUtf8(kSection);
    const QString name = QString::fromUtf8(key.name);
    if (key.number != nullptr) {
        const int value = store.GetProfileInt(section, name, key.defaultNumber);
        const bool usable = key.usableNumber == nullptr || key.usableNumber(value);
        settings.*key.number = usable ? value : key.defaultNumber;
        return;
    }
    const std::string value =
        store.GetProfileString(section, name, QString::fromUtf8(key.defaultText)).toStdString();
    const bool usable = key.usableText == nullptr || key.usableText(value);
    settings.*key.text = usable ? value : std::string(key.defaultText);
}

bool Write(tw::ProfileStore& store, const SettingKey& key, const Settings& settings) {
    const QString section = QString::fromUtf8(kSection);
    const QString name = QString::fromUtf8(key.name);
    if (key.number != nullptr) {
        return store.WriteProfileInt(section, name, settings.*key.number);
    }
    return store.WriteProfileString(section, name, QString::fromStdString(settings.*key.text));
}

} // namespace

Settings ReadSettings(tw::ProfileStore& store) {
    Settings settings;
    for (const SettingKey& key : kKeys) {
        Read(store, key, settings);
    }
    return settings;
}

bool WriteSettings(tw::ProfileStore& store, const Settings& settings) {
    bool allWritten = true;
    for (auto key = std::rbegin(kKeys); key != std::rend(kKeys); ++key) {
        const bool written = Write(store, *key, settings);
        allWritten = allWritten && written;
    }
    const bool committed = store.Commit();
    return allWritten && committed;
}
