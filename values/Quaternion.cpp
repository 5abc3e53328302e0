#include "values/Quaternion.h"

#include "values/Rotation.h"

#include <cmath>

CQuaternion::CQuaternion(const CRotation& r) {
    const CRotation n = r.Normalise();
    const double h = n.angle * 0.5;
    v = n.axis.Multiply(std::sin(h));
    w = std::cos(h);
}

// q ⊗ p with p this quaternion: scalar p.w·q.w − p.v·q.v, vector
// (q.v × p.v + q.v·p.w) + p.v·q.w, summed in that order.
CQuaternion CQuaternion::PreMultiply(const CQuaternion& q) const {
    const double scalar = w * q.w - v.Dot(q.v);
    const CVector3 vector = q.v.Cross(v).Add(q.v.Multiply(w)).Add(v.Multiply(q.w));
    return {scalar, vector};
}

CQuaternion CQuaternion::Divide(double s) const {
    return {w / s, v.Divide(s)};
}

CQuaternion CQuaternion::Conjugate() const {
    return {w, v.Negate()};
}

double CQuaternion::NormSquared() const {
    return ((v.x * v.x + w * w) + v.y * v.y) + v.z * v.z;
}

CQuaternion CQuaternion::Inverse() const {
    return Conjugate().Divide(NormSquared());
}
