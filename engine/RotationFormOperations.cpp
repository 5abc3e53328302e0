// A rotation as a quaternion, a matrix or Euler angles, and back. An operand
// that reads as its kind but is no rotation (a zero axis, a number beyond the
// double range, a reflection, ...) is refused with its own message, so no
// result ever holds a NaN.
#include "engine/AngleUnits.h"
#include "engine/OperandText.h"
#include "engine/Operations.h"
#include "engine/RotationFormMessages.h"
#include "values/RotationForms.h"

#include <cmath>
#include <optional>

namespace operations {
namespace {

bool AllFinite(const double* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

// A's rotation as its unit quaternion, or why it is none.
std::variant<CQuaternion, OperandRefused> RotationOperand(const ChosenOperands& in) {
    return UnitQuaternionOf(in.a.Rotation());
}

std::optional<rotforms::EulerSequence> Sequence(const ComputeContext& ctx) {
    return rotforms::ParseEulerSequence(ctx.eulerOrder);
}

} // namespace

std::variant<CQuaternion, OperandRefused> UnitQuaternionOf(const CRotation& r) {
    const double fields[4] = {r.axis.x, r.axis.y, r.axis.z, r.angle};
    if (!AllFinite(fields, 4)) {
        return OperandRefused{kNotFiniteMessage};
    }
    if (r.axis.x == 0.0 && r.axis.y == 0.0 && r.axis.z == 0.0) {
        return OperandRefused{kZeroAxisMessage};
    }
    return rotforms::QuaternionOf(r);
}

// w x y z, or x y z w with the scalar last; w >= 0.
ResultValue Quaternion(const ChosenOperands& in, const ComputeContext& ctx) {
    const auto q = RotationOperand(in);
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    const CQuaternion& u = std::get<CQuaternion>(q);
    NumberList list;
    list.count = 4;
    list.values = ctx.scalarLast ? std::array<double, 9>{u.v.x, u.v.y, u.v.z, u.w}
                                 : std::array<double, 9>{u.w, u.v.x, u.v.y, u.v.z};
    return list;
}

// The nine entries row by row.
ResultValue Matrix(const ChosenOperands& in, const ComputeContext&) {
    const auto q = RotationOperand(in);
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    const rotforms::Matrix3 m = rotforms::MatrixOf(std::get<CQuaternion>(q));
    NumberList list;
    list.count = m.size();
    list.values = m;
    return list;
}

// The three angles of the chosen sequence, in the angle unit.
ResultValue Euler(const ChosenOperands& in, const ComputeContext& ctx) {
    const auto sequence = Sequence(ctx);
    if (!sequence) {
        return OperandRefused{kEulerOrderMessage};
    }
    const auto q = RotationOperand(in);
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    rotforms::EulerAngles angles = rotforms::EulerOf(std::get<CQuaternion>(q), *sequence);
    if (ctx.angleType == AngleUnit::Degrees) {
        for (double& angle : angles) {
            angle = angle * kDegreesPerRadian;
        }
    }
    return CVector3(angles[0], angles[1], angles[2]);
}

// Any nonzero length: the quaternion is taken normalised.
ResultValue FromQuaternion(const ChosenOperands& in, const ComputeContext& ctx) {
    const std::array<double, 4>& f = in.a.Quaternion();
    if (!AllFinite(f.data(), f.size())) {
        return OperandRefused{kNotFiniteMessage};
    }
    if (f[0] == 0.0 && f[1] == 0.0 && f[2] == 0.0 && f[3] == 0.0) {
        return OperandRefused{kZeroQuaternionMessage};
    }
    const CQuaternion q = ctx.scalarLast ? CQuaternion(f[3], CVector3(f[0], f[1], f[2]))
                                         : CQuaternion(f[0], CVector3(f[1], f[2], f[3]));
    return rotforms::ShortestRotationOf(q);
}

// Within 1e-3 of a rotation (every entry of M·Mᵀ within 1e-3 of the
// identity's): the nearest rotation is taken.
ResultValue FromMatrix(const ChosenOperands& in, const ComputeContext&) {
    const rotforms::Matrix3& m = in.a.Matrix();
    if (!AllFinite(m.data(), m.size())) {
        return OperandRefused{kNotFiniteMessage};
    }
    switch (rotforms::CheckRotationMatrix(m)) {
    case rotforms::MatrixFault::None:
        break;
    case rotforms::MatrixFault::Reflection:
        return OperandRefused{kReflectionMessage};
    case rotforms::MatrixFault::Scaled:
        return OperandRefused{kScaledMatrixMessage};
    case rotforms::MatrixFault::NotRotation:
        return OperandRefused{kNotRotationMatrixMessage};
    }
    return rotforms::ShortestRotationOf(rotforms::QuaternionOf(m));
}

// Angles in the angle unit, in the chosen sequence.
ResultValue FromEuler(const ChosenOperands& in, const ComputeContext& ctx) {
    const auto sequence = Sequence(ctx);
    if (!sequence) {
        return OperandRefused{kEulerOrderMessage};
    }
    const CVector3& a = in.a.EulerAngles();
    rotforms::EulerAngles angles{a.x, a.y, a.z};
    if (!AllFinite(angles.data(), angles.size())) {
        return OperandRefused{kNotFiniteMessage};
    }
    if (ctx.angleType == AngleUnit::Degrees) {
        for (double& angle : angles) {
            angle = angle * kRadiansPerDegree;
        }
    }
    return rotforms::ShortestRotationOf(rotforms::QuaternionOf(angles, *sequence));
}

} // namespace operations
