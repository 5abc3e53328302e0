#include "values/Rotation.h"

#include "values/NumberText.h"
#include "values/Quaternion.h"

#include <cmath>

CRotation::CRotation(const CQuaternion& q) {
    const double h = std::acos(q.w); // unclamped: |w| > 1 gives NaN
    const double s = std::sin(h);
    angle = h + h;
    if (s < 1e-8 || std::isnan(s)) {
        axis = CVector3(0.0, 1.0, 0.0);
    } else {
        axis = q.v.Divide(s);
    }
}

void CRotation::GetComponents(double& outX, double& outY, double& outZ, double& outAngle) const {
    axis.GetComponents(outX, outY, outZ);
    outAngle = angle;
}

CRotation CRotation::Normalise() const {
    return {axis.Normalise(), angle};
}

CRotation CRotation::Compose(const CRotation& other) const {
    const CQuaternion qa(*this);
    const CQuaternion qb(other);
    return CRotation(qb.PreMultiply(qa));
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
