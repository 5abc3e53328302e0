#include "values/Rotation.h"

#include "values/NumberText.h"
#include "values/Quaternion.h"

#include <cmath>

namespace {

// How far rounding can carry the scalar part of a product of unit
// quaternions past ±1 (a few units in the last place, with a wide margin).
constexpr double kScalarRoundingSlack = 1e-12;

} // namespace

// angle = 2·acos(w), axis = v / sin(acos(w)). A scalar part that rounding
// carried just past ±1 is taken as ±1, so a rotation composed with its own
// inverse gives angle 0 instead of NaN; one clearly outside [-1, 1] (a
// quaternion that is not unit length) still gives NaN. Where the sine is
// below 1e-8 or the vector part is exactly zero the axis is (0, 1, 0), so the
// result always turns vectors by its angle instead of failing on a zero axis.
CRotation::CRotation(const CQuaternion& q) {
    double w = q.w;
    if (std::fabs(w) > 1.0 && std::fabs(w) - 1.0 <= kScalarRoundingSlack) {
        w = std::copysign(1.0, w);
    }
    const double h = std::acos(w);
    const double s = std::sin(h);
    angle = h + h;
    const bool zeroVectorPart = q.v.x == 0.0 && q.v.y == 0.0 && q.v.z == 0.0;
    if (s < 1e-8 || std::isnan(s) || zeroVectorPart) {
        axis = CVector3(0.0, 1.0, 0.0);
    } else {
        axis = q.v.Divide(s);
    }
}

CRotation CRotation::Normalise() const {
    return {axis.Normalise(), angle};
}

CRotation CRotation::Compose(const CRotation& other) const {
    const CQuaternion qa(*this);
    const CQuaternion qb(other);
    return CRotation(qb.PreMultiply(qa));
}

// The sandwich q ⊗ (0, p) ⊗ q⁻¹; the inverse is computed by division even
// though q is unit length up to rounding.
CVector3 CRotation::Turn(const CVector3& p) const {
    const CQuaternion q(*this);
    const CQuaternion pure(0.0, p);
    const CQuaternion qi = q.Inverse();
    const CQuaternion t = qi.PreMultiply(pure);
    const CQuaternion u = t.PreMultiply(q);
    return u.v;
}

CVector3 CVector3::Rotate(const CRotation& r) const {
    return r.Turn(*this);
}

bool CRotation::Parse(std::string_view text, std::size_t* stop) {
    double fields[4];
    if (!numtext::ParseFields(text, 4, fields, stop)) {
        return false;
    }
    axis = CVector3(fields[0], fields[1], fields[2]);
    angle = fields[3];
    return true;
}

std::string CRotation::Format(int precision) const {
    const double fields[4] = {axis.x, axis.y, axis.z, angle};
    return numtext::FormatFields(fields, 4, precision);
}
