// What the 3D view window keeps between runs: its place and size on the
// screen and its view angles and zoom, as whole numbers for the settings file.
#pragma once

struct ViewSettings {
    int left = 0;
    int top = 0;
    int width = 0; // 0: no place kept, the window opens beside the main window
    int height = 0;
    int yaw = -30;  // degrees
    int pitch = 25; // degrees
    int zoom = 100; // percent

    bool operator==(const ViewSettings&) const = default;
};
