// What the 3D view window keeps between runs: its place and size on the
// screen and its view angles and zoom, as whole numbers for the settings file.
#pragma once

// The view a window opens with when none is kept; the camera starts from it.
inline constexpr int kDefaultViewYaw = -30;  // degrees about y, from +z towards +x
inline constexpr int kDefaultViewPitch = 25; // degrees above the ground plane
inline constexpr int kDefaultViewZoom = 100; // percent

struct ViewSettings {
    int left = 0;
    int top = 0;
    int width = 0; // 0: no place kept, the window opens beside the main window
    int height = 0;
    int yaw = kDefaultViewYaw;     // degrees
    int pitch = kDefaultViewPitch; // degrees
    int zoom = kDefaultViewZoom;   // percent

    bool operator==(const ViewSettings&) const = default;
};
