// The stored settings and how they are read and written.
#pragma once

#include <string>

namespace tw {
class ProfileStore;
}

struct Settings {
    int precision = 2;              // the most figures shown after the decimal point
    int angleType = 0;              // 0 radians, 1 degrees
    int onTop = 0;                  // 1 keeps the main window above other windows
    int scalarLast = 0;             // 1 writes quaternions x y z w
    std::string eulerOrder = "xyz"; // the Euler sequence of Euler and From Euler
};

// Reads "OnTop", "AngleType", "Precision", "ScalarLast" and "EulerOrder", in
// that order, from the section "Turnwise"; a missing or unreadable value
// gives its default. No range check is made on the first three; a
// ScalarLast other than 0 or 1, or an EulerOrder that is not one of the 24
// sequences, gives the default.
Settings ReadSettings(tw::ProfileStore& store);

// Writes them in the reverse order into the section "Turnwise", and commits
// them to the store in one save. All are tried whatever the earlier ones
// gave; true when all were stored.
bool WriteSettings(tw::ProfileStore& store, const Settings& settings);
