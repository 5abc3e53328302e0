#include "values/Geometry.h"

#include <cmath>

namespace geometry {
namespace {

CQuaternion Normalised(const CQuaternion& q) {
    return q.Divide(std::sqrt(q.NormSquared()));
}

// The unit quaternion turning `angle` radians about the unit axis `n`.
CQuaternion AboutAxis(const CVector3& n, double angle) {
    const double half = 0.5 * angle;
    return {std::cos(half), n.Multiply(std::sin(half))};
}

} // namespace

CVector3 PerpendicularTo(const CVector3& v) {
    const double ax = std::fabs(v.x);
    const double ay = std::fabs(v.y);
    const double az = std::fabs(v.z);
    CVector3 e(0.0, 0.0, 1.0);
    if (ax <= ay && ax <= az) {
        e = CVector3(1.0, 0.0, 0.0);
    } else if (ay <= az) {
        e = CVector3(0.0, 1.0, 0.0);
    }
    return v.Cross(e).Normalise();
}

CQuaternion FromTo(const CVector3& from, const CVector3& to) {
    // from × to itself would lose the axis where the two are nearly parallel
    // or opposite: its components are then differences of nearly equal
    // products, and rounding can leave it pointing anywhere, even along from.
    const double d = from.Dot(to);
    const CVector3 c = from.Cross(d >= 0.0 ? to.Subtract(from) : to.Add(from));
    const double s = c.Length();
    if (s < kNegligible) {
        if (d >= 0.0) {
            return {1.0, CVector3()};
        }
        return {0.0, PerpendicularTo(from)};
    }
    return AboutAxis(c.Divide(s), std::atan2(s, d));
}

rotforms::Matrix3 LookAt(const CVector3& forward, const CVector3& up, const CVector3& f,
                         const CVector3& u) {
    const CVector3 side = forward.Cross(up);
    const CVector3 s = f.Cross(u);
    const double world[3][3] = {
        {forward.x, forward.y, forward.z}, {up.x, up.y, up.z}, {side.x, side.y, side.z}};
    const double body[3][3] = {{f.x, f.y, f.z}, {u.x, u.y, u.z}, {s.x, s.y, s.z}};
    rotforms::Matrix3 m{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            m[row * 3 + column] =
                (world[0][row] * body[0][column] + world[1][row] * body[1][column]) +
                world[2][row] * body[2][column];
        }
    }
    return m;
}

CQuaternion Difference(const CQuaternion& a, const CQuaternion& b) {
    return a.Conjugate().PreMultiply(b);
}

double TurnAngle(const CQuaternion& q) {
    return 2.0 * std::atan2(q.v.Length(), std::fabs(q.w));
}

CQuaternion Slerp(const CQuaternion& a, const CQuaternion& b, double t) {
    CQuaternion d = Difference(a, b);
    if (d.w < 0.0) {
        d = CQuaternion(-d.w, d.v.Negate());
    }
    const double s = d.v.Length();
    if (s == 0.0) {
        return a;
    }
    const double half = std::atan2(s, d.w);
    return a.PreMultiply(AboutAxis(d.v.Divide(s), 2.0 * half * t));
}

SwingTwist SplitSwingTwist(const CQuaternion& q, const CVector3& d) {
    const CQuaternion part(q.w, d.Multiply(q.v.Dot(d)));
    if (part.NormSquared() < kNegligible * kNegligible) {
        return {q, CQuaternion(1.0, CVector3())};
    }
    const CQuaternion twist = Normalised(part);
    return {twist.Conjugate().PreMultiply(q), twist};
}

namespace {

bool Finite(const CVector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// along(a, n), or, where a number on the way left the double range (a · n
// and 2 (a · n) reach √3 and 2√3 times a's largest component), the same
// on a / 8 scaled back by 8: exact powers of two, so the result is the
// one the plain formula would give, and infinite only when it is too large.
template <typename Formula>
CVector3 KeptInRange(const CVector3& a, const CVector3& n, Formula along) {
    const CVector3 result = along(a, n);
    if (Finite(result) || !Finite(a)) {
        return result;
    }
    return along(a.Multiply(0.125), n).Multiply(8.0);
}

CVector3 PlainProject(const CVector3& a, const CVector3& n) {
    return n.Multiply(a.Dot(n));
}

} // namespace

CVector3 Project(const CVector3& a, const CVector3& n) {
    return KeptInRange(a, n, PlainProject);
}

CVector3 Reject(const CVector3& a, const CVector3& n) {
    return KeptInRange(a, n, [](const CVector3& v, const CVector3& unit) {
        return v.Subtract(PlainProject(v, unit));
    });
}

CVector3 ReflectInPlane(const CVector3& a, const CVector3& n) {
    return KeptInRange(a, n, [](const CVector3& v, const CVector3& unit) {
        return v.Subtract(unit.Multiply(2.0 * v.Dot(unit)));
    });
}

} // namespace geometry
