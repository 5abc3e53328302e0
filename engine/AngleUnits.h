// The conversion factors between radians and degrees: the doubles nearest to
// pi/180 and 180/pi.
#pragma once

inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
