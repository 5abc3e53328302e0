// The conversion factors between radians and degrees: the double quotients
// pi / 180 = 0.017453292519943295 and 180 / pi = 57.29577951308232.
#pragma once

#include <numbers>

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
