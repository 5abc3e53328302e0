#include "values/Vector3.h"

#include "values/NumberText.h"
#include "values/Quaternion.h"
#include "values/Rotation.h"

#include <cmath>

void CVector3::GetComponents(double& outX, double& outY, double& outZ) const {
    outX = x;
    outY = y;
    outZ = z;
}

void CVector3::SetComponents(double newX, double newY, double newZ) {
    x = newX;
    y = newY;
    z = newZ;
}

CVector3 CVector3::Multiply(double s) const {
    return {x * s, y * s, z * s};
}

CVector3 CVector3::Multiply(const CVector3& w) const {
    return {x * w.x, y * w.y, z * w.z};
}

CVector3 CVector3::Divide(double s) const {
    return {x / s, y / s, z / s};
}

CVector3 CVector3::Divide(const CVector3& w) const {
    return {x / w.x, y / w.y, z / w.z};
}

CVector3 CVector3::Add(const CVector3& w) const {
    return {x + w.x, y + w.y, z + w.z};
}

CVector3 CVector3::Subtract(const CVector3& w) const {
    return {x - w.x, y - w.y, z - w.z};
}

CVector3 CVector3::Negate() const {
    return {-x, -y, -z};
}

CVector3 CVector3::Cross(const CVector3& w) const {
    return {y * w.z - w.y * z, w.x * z - x * w.z, x * w.y - w.x * y};
}

double CVector3::Dot(const CVector3& w) const {
    return (x * w.x + y * w.y) + z * w.z;
}

double CVector3::Length() const {
    return std::sqrt((x * x + y * y) + z * z);
}

CVector3 CVector3::Normalise() const {
    const double length = Length();
    if (length == 1.0 || std::isnan(length)) {
        return *this;
    }
    return Divide(length);
}

// The sandwich q ⊗ (0, p) ⊗ q⁻¹ with q the rotation's unit quaternion; the
// inverse is computed by division even though q is unit length up to rounding.
CVector3 CVector3::Rotate(const CRotation& r) const {
    const CQuaternion q(r);
    const CQuaternion p(0.0, *this);
    const CQuaternion qi = q.Inverse();
    const CQuaternion t = qi.PreMultiply(p);
    const CQuaternion u = t.PreMultiply(q);
    return u.GetVector();
}

bool CVector3::Parse(std::string_view text, std::size_t* stop) {
    double fields[3];
    if (!numtext::ParseFields(text, 3, fields, stop)) {
        return false;
    }
    SetComponents(fields[0], fields[1], fields[2]);
    return true;
}

std::string CVector3::Format(int precision) const {
    const double fields[3] = {x, y, z};
    return numtext::FormatFields(fields, 3, precision);
}
