#include "app/Settings.h"

#include "platform/ProfileStore.h"

#include <cstdint>
#include <iterator>

namespace {

constexpr const char* kSection = "Turnwise";

enum class Written : std::uint8_t {
    Always,
    WhenSet, // once it holds a value other than its default
    Never,   // only a person sets it, in the file
};

struct SettingKey {
    const char* name;
    int defaultValue;
    int Settings::*field;
    Written written;
};

// In the order they are read; those written are written in the reverse order.
// clang-format off
constexpr SettingKey kKeys[] = {
    {"OnTop",         0,  &Settings::onTop,         Written::Always},
    {"AngleType",     0,  &Settings::angleType,     Written::Always},
    {"Precision",     2,  &Settings::precision,     Written::Always},
    {"KeepHistory",   1,  &Settings::keepHistory,   Written::Never},
    {"HistoryLeft",   0,  &Settings::historyLeft,   Written::WhenSet},
    {"HistoryTop",    0,  &Settings::historyTop,    Written::WhenSet},
    {"HistoryWidth",  0,  &Settings::historyWidth,  Written::WhenSet},
    {"HistoryHeight", 0,  &Settings::historyHeight, Written::WhenSet},
};
// clang-format on

// The history window's place is stored whole or not at all: it is set once
// it has a size.
bool IsSet(const Settings& settings, const SettingKey& key) {
    if (key.written != Written::WhenSet) {
        return key.written == Written::Always;
    }
    return settings.historyWidth > 0 && settings.historyHeight > 0;
}

} // namespace

Settings ReadSettings(tw::ProfileStore& store) {
    Settings settings;
    for (const SettingKey& key : kKeys) {
        settings.*key.field = store.GetProfileInt(QString::fromUtf8(kSection),
                                                  QString::fromUtf8(key.name), key.defaultValue);
    }
    return settings;
}

bool WriteSettings(tw::ProfileStore& store, const Settings& settings) {
    bool allWritten = true;
    for (auto key = std::rbegin(kKeys); key != std::rend(kKeys); ++key) {
        if (!IsSet(settings, *key)) {
            continue;
        }
        const bool written = store.WriteProfileInt(
            QString::fromUtf8(kSection), QString::fromUtf8(key->name), settings.*key->field);
        allWritten = allWritten && written;
    }
    const bool committed = store.Commit();
    return allWritten && committed;
}
