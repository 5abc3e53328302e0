// The stored settings and how they are read and written: the window's three,
// written back when it closes, and those only a person sets in the settings
// file, read and never written.
#pragma once

namespace tw {
class ProfileStore;
}

struct Settings {
    int precision = 2;   // the most figures shown after the decimal point
    int angleType = 0;   // 0 radians, 1 degrees
    int onTop = 0;       // 1 keeps the main window above other windows
    int keepHistory = 1; // 0 records no calculation in the history
};

// Reads "OnTop", "AngleType", "Precision" and "KeepHistory", in that order,
// from the section "Turnwise"; a missing or unreadable value gives its
// default. No range check is made.
Settings ReadSettings(tw::ProfileStore& store);

// Writes "Precision", "AngleType" and "OnTop", in that order, into the
// section "Turnwise", and commits them to the store in one save. All three
// are tried whatever the earlier ones gave; true when all three were stored.
bool WriteSettings(tw::ProfileStore& store, const Settings& settings);
