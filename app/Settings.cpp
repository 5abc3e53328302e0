#include "app/Settings.h"

#include "platform/ProfileStore.h"

#include <iterator>

namespace {

constexpr const char* kSection = "Turnwise";

// The main window's settings are read at every start; the 3D view's only
// once it is opened.
enum class SettingGroup { Window, View };

struct SettingKey {
    const char* name;
    int defaultValue;
    int Settings::*field;
    SettingGroup group;
};

// In the order they are read; they are written in the reverse order.
// clang-format off
constexpr SettingKey kKeys[] = {
    {"OnTop",      0,   &Settings::onTop,      SettingGroup::Window},
    {"AngleType",  0,   &Settings::angleType,  SettingGroup::Window},
    {"Precision",  2,   &Settings::precision,  SettingGroup::Window},
    {"ViewLeft",   0,   &Settings::viewLeft,   SettingGroup::View},
    {"ViewTop",    0,   &Settings::viewTop,    SettingGroup::View},
    {"ViewWidth",  0,   &Settings::viewWidth,  SettingGroup::View},
    {"ViewHeight", 0,   &Settings::viewHeight, SettingGroup::View},
    {"ViewYaw",    -30, &Settings::viewYaw,    SettingGroup::View},
    {"ViewPitch",  25,  &Settings::viewPitch,  SettingGroup::View},
    {"ViewZoom",   100, &Settings::viewZoom,   SettingGroup::View},
};
// clang-format on

void ReadGroup(tw::ProfileStore& store, Settings& settings, SettingGroup group) {
    for (const SettingKey& key : kKeys) {
        if (key.group == group) {
            settings.*key.field = store.GetProfileInt(
                QString::fromUtf8(kSection), QString::fromUtf8(key.name), key.defaultValue);
        }
    }
}

} // namespace

Settings ReadSettings(tw::ProfileStore& store) {
    Settings settings;
    ReadGroup(store, settings, SettingGroup::Window);
    return settings;
}

void ReadViewSettings(tw::ProfileStore& store, Settings& settings) {
    ReadGroup(store, settings, SettingGroup::View);
}

bool WriteSettings(tw::ProfileStore& store, const Settings& settings) {
    bool allWritten = true;
    for (auto key = std::rbegin(kKeys); key != std::rend(kKeys); ++key) {
        if (key->group == SettingGroup::View && !settings.viewKept) {
            continue;
        }
        const bool written = store.WriteProfileInt(
            QString::fromUtf8(kSection), QString::fromUtf8(key->name), settings.*key->field);
        allWritten = allWritten && written;
    }
    const bool committed = store.Commit();
    return allWritten && committed;
}
