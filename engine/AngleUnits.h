// The unit Angle and the scalar functions read and give angles in, and the
// conversion factors between radians and degrees: the double quotients
// pi / 180 = 0.017453292519943295 and 180 / pi = 57.29577951308232.
// Rotations are always in radians, whatever the unit.
#pragma once

#include <cstdint>
#include <numbers>

enum class AngleUnit : std::uint8_t { Radians, Degrees };

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
