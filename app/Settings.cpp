#include "app/Settings.h"

#include "platform/ProfileStore.h"

#include <cstdint>
#include <iterator>

namespace {

constexpr const char* kSection = "Turnwise";

// The main window's settings are read at every start; the 3D view's only
// once it is opened.
enum class SettingGroup : std::uint8_t { Window, View };

enum class Written : std::uint8_t {
    Always,
    WhenPlaced, // the history window's place, once it has one
    WhenKept,   // the 3D view's, once it was opened
    Never,      // only a person sets it, in the file
};

struct SettingKey {
    const char* name;
    int defaultValue;
    int Settings::*field;
    SettingGroup group;
    Written written;
};

// In the order they are read; those written are written in the reverse order.
// clang-format off
constexpr SettingKey kKeys[] = {
    {"OnTop",         0,   &Settings::onTop,         SettingGroup::Window, Written::Always},
    {"AngleType",     0,   &Settings::angleType,     SettingGroup::Window, Written::Always},
    {"Precision",     2,   &Settings::precision,     SettingGroup::Window, Written::Always},
    {"KeepHistory",   1,   &Settings::keepHistory,   SettingGroup::Window, Written::Never},
    {"HistoryLeft",   0,   &Settings::historyLeft,   SettingGroup::Window, Written::WhenPlaced},
    {"HistoryTop",    0,   &Settings::historyTop,    SettingGroup::Window, Written::WhenPlaced},
    {"HistoryWidth",  0,   &Settings::historyWidth,  SettingGroup::Window, Written::WhenPlaced},
    {"HistoryHeight", 0,   &Settings::historyHeight, SettingGroup::Window, Written::WhenPlaced},
    {"ViewLeft",      0,   &Settings::viewLeft,      SettingGroup::View,   Written::WhenKept},
    {"ViewTop",       0,   &Settings::viewTop,       SettingGroup::View,   Written::WhenKept},
    {"ViewWidth",     0,   &Settings::viewWidth,     SettingGroup::View,   Written::WhenKept},
    {"ViewHeight",    0,   &Settings::viewHeight,    SettingGroup::View,   Written::WhenKept},
    {"ViewYaw",       -30, &Settings::viewYaw,       SettingGroup::View,   Written::WhenKept},
    {"ViewPitch",     25,  &Settings::viewPitch,     SettingGroup::View,   Written::WhenKept},
    {"ViewZoom",      100, &Settings::viewZoom,      SettingGroup::View,   Written::WhenKept},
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

// Whether `key` is to be written. The history window's place is stored whole
// or not at all: it is set once it has a size.
bool IsWritten(const Settings& settings, const SettingKey& key) {
    switch (key.written) {
    case Written::Always:
        return true;
    case Written::WhenPlaced:
        return settings.historyWidth > 0 && settings.historyHeight > 0;
    case Written::WhenKept:
        return settings.viewKept;
    case Written::Never:
        break;
    }
    return false;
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
        if (!IsWritten(settings, *key)) {
            continue;
        }
        const bool written = store.WriteProfileInt(
            QString::fromUtf8(kSection), QString::fromUtf8(key->name), settings.*key->field);
        allWritten = allWritten && written;
    }
    const bool committed = store.Commit();
    return allWritten && committed;
}
