// The geometry of directions and orientations that graphics code builds
// rotations from: the shortest arc between two directions, the orientation
// that looks along a direction, the rotation part way between two others,
// the split of a rotation into swing and twist, and a vector's projection
// on and reflection in a direction. Quaternions are Hamilton's, as in
// RotationForms.h; every function takes unit vectors and unit quaternions
// where it says so and checks nothing: the engine refuses what they cannot
// take before calling them.
#pragma once

#include "values/Quaternion.h"
#include "values/RotationForms.h"
#include "values/Vector3.h"

namespace geometry {

// Smaller than this, the sine between two unit directions, or the part of a
// unit quaternion that turns about a given axis, is taken as zero: rounding
// the operands as written leaves that much undetermined, so a rule gives the
// answer there instead of the rounding noise.
inline constexpr double kNegligible = 1e-12;

// The rotation of least angle turning the unit vector `from` onto the unit
// vector `to`: axis from × to, angle atan2(|from × to|, from · to). The
// cross product is taken as from × (to ∓ from), whose second factor is
// small and nearly exact where the two are nearly parallel or opposite, so
// the axis stays accurate near 0 and near π. Parallel (sine below kNegligible):
// the zero turn. Opposite: the half turn about PerpendicularTo(from).
CQuaternion FromTo(const CVector3& from, const CVector3& to);

// A unit vector perpendicular to the unit vector `v`, always the same for
// the same `v`: v × e normalised, e the basis axis of v's smallest component
// in size (the first of x, y, z on a tie). For (1, 0, 0) it is (0, 0, 1).
CVector3 PerpendicularTo(const CVector3& v);

// The rotation matrix R with R f = forward and R u = up, for unit
// perpendicular body axes f, u and unit perpendicular world directions
// forward, up: R = F fᵀ + U uᵀ + (F × U)(f × u)ᵀ.
rotforms::Matrix3 LookAt(const CVector3& forward, const CVector3& up, const CVector3& f,
                         const CVector3& u);

// b ⊗ a⁻¹ for unit quaternions: the rotation that, after a, gives b.
CQuaternion Difference(const CQuaternion& a, const CQuaternion& b);

// The angle in [0, π] of the unit quaternion q, whichever of q and -q it is:
// 2·atan2(|v|, |w|).
double TurnAngle(const CQuaternion& q);

// (b a⁻¹)^t a along the shorter arc, for unit quaternions and any finite t:
// the difference is taken with w >= 0, and its power turns t times its angle
// about its axis.
CQuaternion Slerp(const CQuaternion& a, const CQuaternion& b, double t);

// q = swing ⊗ twist for a unit quaternion q and a unit axis d: twist is the
// normalised (w, (v · d) d), the part of q turning about d, and swing =
// q ⊗ twist⁻¹ turns about an axis perpendicular to d. When that part is
// below kNegligible in length (q a half turn about an axis perpendicular to
// d, where the twist's angle would be rounding noise) the twist is the zero
// turn and the swing is q.
struct SwingTwist {
    CQuaternion swing;
    CQuaternion twist;
};
SwingTwist SplitSwingTwist(const CQuaternion& q, const CVector3& d);

// (a · n) n, a − (a · n) n and a − 2 (a · n) n for a unit vector n. A
// result within the double range is given even where a · n or 2 (a · n)
// is not; one beyond it has infinite components.
CVector3 Project(const CVector3& a, const CVector3& n);
CVector3 Reject(const CVector3& a, const CVector3& n);
CVector3 ReflectInPlane(const CVector3& a, const CVector3& n);

} // namespace geometry
