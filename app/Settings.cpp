#include "app/Settings.h"

#include "platform/ProfileStore.h"

#include <iterator>

namespace {

constexpr const char* kSection = "Turnwise";

struct SettingKey {
    const char* name;
    int defaultValue;
    int Settings::*field;
};

// In the order they are read; they are written in the reverse order.
constexpr SettingKey kKeys[] = {
    {"OnTop", 0, &Settings::onTop},
    {"AngleType", 0, &Settings::angleType},
    {"Precision", 2, &Settings::precision},
};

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
        const bool written = store.WriteProfileInt(
            QString::fromUtf8(kSection), QString::fromUtf8(key->name), settings.*key->field);
        allWritten = allWritten && written;
    }
    const bool committed = store.Commit();
    return allWritten && committed;
}
