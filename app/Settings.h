// The stored settings and how they are read and written.
#pragma once

namespace tw {
class ProfileStore;
}

struct Settings {
    int precision = 2; // the most figures shown after the decimal point
    int angleType = 0; // 0 radians, 1 degrees
    int onTop = 0;     // 1 keeps the main window above other windows

    // The 3D view window's place, size (0: none kept) and view. Read when
    // the view is first opened and written only when it has been, so a run
    // without the view reads and writes the three settings above alone.
    bool viewKept = false; // the view fields below are to be written
    int viewLeft = 0;
    int viewTop = 0;
    int viewWidth = 0;
    int viewHeight = 0;
    int viewYaw = -30;  // degrees
    int viewPitch = 25; // degrees
    int viewZoom = 100; // percent
};

// Reads "OnTop", "AngleType" and "Precision", in that order, from the section
// "Turnwise"; a missing or unreadable value gives its default. No range
// check is made.
Settings ReadSettings(tw::ProfileStore& store);

// Reads the 3D view's settings ("ViewLeft" ... "ViewZoom") into `settings`,
// the same way.
void ReadViewSettings(tw::ProfileStore& store, Settings& settings);

// Writes "Precision", "AngleType" and "OnTop", in that order, into the
// section "Turnwise" (after the 3D view's settings when `viewKept`), and
// commits them to the store in one save. All are tried whatever the earlier
// ones gave; true when all were stored.
bool WriteSettings(tw::ProfileStore& store, const Settings& settings);
