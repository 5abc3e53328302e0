// The unit Angle and the scalar functions read and give angles in, and the
// conversion factors between radians and degrees: the double quotients
// pi / 180 and 180 / pi. Rotations are always in radians, whatever the unit.
//
// The factors are written out rather than computed from std::numbers::pi:
// this header reaches the window's headers, and Qt's moc cannot read
// <numbers>.
#pragma once

#include <cstdint>

enum class AngleUnit : std::uint8_t { Radians, Degrees };

inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
