// A 3D rotation by `angle` (radians, right-hand rule) about `axis` (any
// length; only Normalise and the quaternion conversion make it unit length).
// `angle` and `axis` are public fields, read and written directly; there are
// no accessors.
#pragma once

#include "values/Vector3.h"

#include <cstddef>
#include <string>
#include <string_view>

class CQuaternion;

class CRotation {
public:
    // Angle 0 rad about the zero axis.
    CRotation() = default;
    // Axis (x, y, z), then the angle in radians.
    CRotation(double x, double y, double z, double angle) : angle(angle), axis(x, y, z) {}
    // Axis and angle in radians.
    CRotation(const CVector3& axis, double angle) : angle(angle), axis(axis) {}
    // From a quaternion: angle = 2·acos(w) in [0, 2π] rad, axis = v / sin(acos(w)),
    // or (0, 1, 0) when that sine is below 1e-8 or NaN or v is zero. A w that
    // rounding carried past ±1 counts as ±1; a w clearly outside gives NaN.
    // This is the composing operations' conversion (Compose, so Add and
    // Subtract of rotations): it keeps the acos formula, and its angle
    // past π, because every stored and recorded result of those operations is
    // these exact bits. A quaternion read from text converts with
    // rotforms::ShortestRotationOf (atan2, any length, angle in [0, π]).
    explicit CRotation(const CQuaternion& q);

    // Same angle, axis made unit length by CVector3::Normalise.
    CRotation Normalise() const;
    // The rotation that performs `other` first and then this one, through the
    // Hamilton product q(this) ⊗ q(other). Its angle is in [0, 2π] rad.
    CRotation Compose(const CRotation& other) const;
    // `p` turned by this rotation through the quaternion sandwich q ⊗ p ⊗ q⁻¹,
    // q the rotation's unit quaternion.
    CVector3 Turn(const CVector3& p) const;

    // Reads four numbers: axis x y z, then the angle in radians.
    bool Parse(std::string_view text, std::size_t* stop = nullptr);
    // The text "x y z angle" at `precision` figures after the point.
    std::string Format(int precision) const;

    double angle = 0.0;
    CVector3 axis;
};
