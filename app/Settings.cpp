#include "app/Settings.h"

#include "platform/ProfileStore.h"

#include <iterator>

namespace {

constexpr const char* kSection = "Turnwise";

struct SettingKey {
    const char* name;
    int defaultValue;
    int Settings::*field;
    bool written; // false: only a person sets it, in the file
};

// In the order they are read; those written are written in the reverse order.
// clang-format off
constexpr SettingKey kKeys[] = {
    {"OnTop",       0, &Settings::onTop,       true},
    {"AngleType",   0, &Settings::angleType,   true},
    {"Precision",   2, &Settings::precision,   true},
    {"KeepHistory", 1, &Settings::keepHistory, false},
};
// clang-format on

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
        if (!key->written) {
            continue;
        }
        const bool written = store.WriteProfileInt(
            QString::fromUtf8(kSection), QString::fromUtf8(key->name), settings.*key->field);
        allWritten = allWritten && written;
    }
    const bool committed = store.Commit();
    return allWritten && committed;
}
