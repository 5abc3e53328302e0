// A quaternion w + v.x·i + v.y·j + v.z·k (Hamilton convention, i·j = k), the
// internal means of composing and applying rotations. Need not be unit length.
// `w` and `v` are public fields, read and written directly; there are no
// accessors.
#pragma once

#include "values/Vector3.h"

class CRotation;

class CQuaternion {
public:
    // The zero quaternion.
    CQuaternion() = default;
    // From the scalar part and the vector part.
    CQuaternion(double w, const CVector3& v) : w(w), v(v) {}
    // The unit quaternion of `r`: (cos(θ/2), n·sin(θ/2)) with n the normalised
    // axis and θ the angle in radians.
    explicit CQuaternion(const CRotation& r);

    // The Hamilton product q ⊗ this: the argument is the left factor.
    CQuaternion PreMultiply(const CQuaternion& q) const;
    // (w/s, v/s) by four divisions.
    CQuaternion Divide(double s) const;
    // (w, -v).
    CQuaternion Conjugate() const;
    // ((v.x² + w²) + v.y²) + v.z², no square root.
    double NormSquared() const;
    // Conjugate() / NormSquared(); the zero quaternion gives NaN throughout.
    CQuaternion Inverse() const;

    double w = 0.0;
    CVector3 v;
};
