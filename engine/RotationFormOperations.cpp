// A rotation as a quaternion, a matrix or Euler angles, and back. An operand
// that reads as its kind but is no rotation (a zero axis, a number beyond the
// double range, a reflection, ...) is refused with its own message, so no
// result ever holds a NaN.
#include "engine/AngleUnits.h"
#include "engine/Conventions.h"
#include "engine/OperandText.h"
#include "engine/Operations.h"
#include "engine/RequestFields.h"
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

// How Euler angles are written under the convention `name`, or why they
// cannot be: an unknown convention, an Euler order that names no sequence,
// or a tool that writes no Euler angles.
std::variant<EulerChoice, OperandRefused> ChosenEuler(const ComputeContext& ctx,
                                                      std::string_view name) {
    const Convention* convention = FindConvention(name);
    if (convention == nullptr) {
        return OperandRefused{kUnknownConventionMessage};
    }
    if (const auto choice = EulerChoiceOf(*convention, ctx.eulerOrder, ctx.angleType)) {
        return *choice;
    }
    return OperandRefused{convention->eulerForm == EulerForm::Setting ? kEulerOrderMessage
                                                                      : kNoEulerAnglesMessage};
}

// Whether quaternions are written x y z w under the convention `name`.
std::optional<bool> ScalarLast(const ComputeContext& ctx, std::string_view name) {
    const Convention* convention = FindConvention(name);
    if (convention == nullptr) {
        return std::nullopt;
    }
    return WritesScalarLast(*convention, ctx.scalarLast);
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

// w x y z, or x y z w with the scalar last or as the convention writes it;
// w >= 0.
ResultValue Quaternion(const ChosenOperands& in, const ComputeContext& ctx) {
    const auto scalarLast = ScalarLast(ctx, ctx.convention);
    if (!scalarLast) {
        return OperandRefused{kUnknownConventionMessage};
    }
    const auto q = UnitQuaternionOf(in.a.Rotation());
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    const CQuaternion& u = std::get<CQuaternion>(q);
    NumberList list;
    list.count = 4;
    list.values = *scalarLast ? std::array<double, 9>{u.v.x, u.v.y, u.v.z, u.w}
                              : std::array<double, 9>{u.w, u.v.x, u.v.y, u.v.z};
    return list;
}

// The nine entries row by row.
ResultValue Matrix(const ChosenOperands& in, const ComputeContext&) {
    const auto q = UnitQuaternionOf(in.a.Rotation());
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    const rotforms::Matrix3 m = rotforms::MatrixOf(std::get<CQuaternion>(q));
    NumberList list;
    list.count = m.size();
    list.values = m;
    return list;
}

// The three angles of the chosen sequence in the angle unit, or as the
// convention writes them.
ResultValue Euler(const ChosenOperands& in, const ComputeContext& ctx) {
    const auto choice = ChosenEuler(ctx, ctx.convention);
    if (const auto* refused = std::get_if<OperandRefused>(&choice)) {
        return *refused;
    }
    const EulerChoice& euler = std::get<EulerChoice>(choice);
    const auto q = UnitQuaternionOf(in.a.Rotation());
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    rotforms::EulerAngles angles =
        rotforms::WrittenEulerOf(std::get<CQuaternion>(q), euler.writing);
    if (euler.unit == AngleUnit::Degrees) {
        for (double& angle : angles) {
            angle = angle * kDegreesPerRadian;
        }
    }
    return CVector3(angles[0], angles[1], angles[2]);
}

// Any nonzero length: the quaternion is taken normalised.
ResultValue FromQuaternion(const ChosenOperands& in, const ComputeContext& ctx) {
    const auto scalarLast = ScalarLast(ctx, ctx.convention);
    if (!scalarLast) {
        return OperandRefused{kUnknownConventionMessage};
    }
    const std::array<double, 4>& f = in.a.Quaternion();
    if (!AllFinite(f.data(), f.size())) {
        return OperandRefused{kNotFiniteMessage};
    }
    if (f[0] == 0.0 && f[1] == 0.0 && f[2] == 0.0 && f[3] == 0.0) {
        return OperandRefused{kZeroQuaternionMessage};
    }
    const CQuaternion q = *scalarLast ? CQuaternion(f[3], CVector3(f[0], f[1], f[2]))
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

// Angles in the angle unit, in the chosen sequence, or as the convention
// writes them.
ResultValue FromEuler(const ChosenOperands& in, const ComputeContext& ctx) {
    const auto choice = ChosenEuler(ctx, ctx.convention);
    if (const auto* refused = std::get_if<OperandRefused>(&choice)) {
        return *refused;
    }
    const EulerChoice& euler = std::get<EulerChoice>(choice);
    const CVector3& a = in.a.EulerAngles();
    rotforms::EulerAngles angles{a.x, a.y, a.z};
    if (!AllFinite(angles.data(), angles.size())) {
        return OperandRefused{kNotFiniteMessage};
    }
    if (euler.unit == AngleUnit::Degrees) {
        for (double& angle : angles) {
            angle = angle * kRadiansPerDegree;
        }
    }
    return rotforms::ShortestRotationOf(rotforms::QuaternionOfWritten(angles, euler.writing));
}

namespace {

// A's rotation, read as `kind` in the terms of `from`, as its unit
// quaternion (w >= 0) in the coordinates of `from`, or why it is none.
std::variant<CQuaternion, OperandRefused> ReadRotation(OperandText& a, std::string_view kind,
                                                       const Convention& from,
                                                       const ComputeContext& ctx) {
    if (kind == "rotation") {
        if (!a.Reads(OperandKind::Rotation)) {
            return OperandRefused{kRotationKindMessage};
        }
        return UnitQuaternionOf(a.Rotation());
    }
    if (kind == "quaternion") {
        if (!a.Reads(OperandKind::Quaternion)) {
            return OperandRefused{kQuaternionKindMessage};
        }
        const std::array<double, 4>& f = a.Quaternion();
        if (!AllFinite(f.data(), f.size())) {
            return OperandRefused{kNotFiniteMessage};
        }
        if (f[0] == 0.0 && f[1] == 0.0 && f[2] == 0.0 && f[3] == 0.0) {
            return OperandRefused{kZeroQuaternionMessage};
        }
        const CQuaternion q = WritesScalarLast(from, ctx.scalarLast)
                                  ? CQuaternion(f[3], CVector3(f[0], f[1], f[2]))
                                  : CQuaternion(f[0], CVector3(f[1], f[2], f[3]));
        // Through the rotation: any length, huge or tiny, comes out unit.
        return rotforms::QuaternionOf(rotforms::ShortestRotationOf(q));
    }
    if (kind == "matrix") {
        if (!a.Reads(OperandKind::Matrix)) {
            return OperandRefused{kMatrixKindMessage};
        }
        const rotforms::Matrix3& m = a.Matrix();
        if (!AllFinite(m.data(), m.size())) {
            return OperandRefused{kNotFiniteMessage};
        }
        switch (rotforms::CheckRotationMatrix(m)) {
        case rotforms::MatrixFault::None:
            return rotforms::QuaternionOf(m);
        case rotforms::MatrixFault::Reflection:
            return OperandRefused{kReflectionMessage};
        case rotforms::MatrixFault::Scaled:
            return OperandRefused{kScaledMatrixMessage};
        case rotforms::MatrixFault::NotRotation:
            break;
        }
        return OperandRefused{kNotRotationMatrixMessage};
    }
    // Euler angles.
    const auto choice = ChosenEuler(ctx, from.name);
    if (const auto* refused = std::get_if<OperandRefused>(&choice)) {
        return *refused;
    }
    const EulerChoice& euler = std::get<EulerChoice>(choice);
    if (!a.Reads(OperandKind::EulerAngles)) {
        return OperandRefused{kEulerKindMessage};
    }
    const CVector3& e = a.EulerAngles();
    rotforms::EulerAngles angles{e.x, e.y, e.z};
    if (!AllFinite(angles.data(), angles.size())) {
        return OperandRefused{kNotFiniteMessage};
    }
    if (euler.unit == AngleUnit::Degrees) {
        for (double& angle : angles) {
            angle = angle * kRadiansPerDegree;
        }
    }
    return rotforms::QuaternionOfWritten(angles, euler.writing);
}

// The unit quaternion `q`, in the coordinates of `to`, written as `kind` in
// its terms.
ResultValue WriteRotation(const CQuaternion& q, std::string_view kind, const Convention& to,
                          const ComputeContext& ctx) {
    if (kind == "rotation") {
        return rotforms::ShortestRotationOf(q);
    }
    NumberList list;
    if (kind == "quaternion") {
        list.count = 4;
        list.values = WritesScalarLast(to, ctx.scalarLast)
                          ? std::array<double, 9>{q.v.x, q.v.y, q.v.z, q.w}
                          : std::array<double, 9>{q.w, q.v.x, q.v.y, q.v.z};
        return list;
    }
    if (kind == "matrix") {
        list.count = 9;
        list.values = rotforms::MatrixOf(q);
        return list;
    }
    const auto choice = ChosenEuler(ctx, to.name);
    if (const auto* refused = std::get_if<OperandRefused>(&choice)) {
        return *refused;
    }
    const EulerChoice& euler = std::get<EulerChoice>(choice);
    rotforms::EulerAngles angles = rotforms::WrittenEulerOf(q, euler.writing);
    if (euler.unit == AngleUnit::Degrees) {
        for (double& angle : angles) {
            angle = angle * kDegreesPerRadian;
        }
    }
    return CVector3(angles[0], angles[1], angles[2]);
}

} // namespace

// A vector by the change of axes, M_to M_fromᵀ v; a rotation by its unit
// quaternion, which the same change carries. An empty convention is
// Turnwise's own.
ResultValue ConvertBetweenConventions(const ChosenOperands& in, const ComputeContext& ctx) {
    const Convention* from =
        FindConvention(ctx.convertFrom.empty() ? kDefaultConvention : ctx.convertFrom);
    const Convention* to =
        FindConvention(ctx.convertTo.empty() ? kDefaultConvention : ctx.convertTo);
    if (from == nullptr || to == nullptr) {
        return OperandRefused{kUnknownConventionMessage};
    }
    const std::string_view kind = ctx.convertKind;
    const std::string_view as = ctx.convertAs.empty() ? kind : ctx.convertAs;
    if (!IsConvertKind(kind) || !IsConvertKind(as)) {
        return OperandRefused{kConvertKindMessage};
    }
    if ((kind == "vector") != (as == "vector")) {
        return OperandRefused{kVectorAsRotationMessage};
    }
    // A copy, so that A is read again as the kind asked for.
    OperandText a = in.a;
    if (kind == "vector") {
        if (!a.Reads(OperandKind::Vector)) {
            return OperandRefused{kVectorKindMessage};
        }
        const CVector3& v = a.Vector();
        const double fields[3] = {v.x, v.y, v.z};
        if (!AllFinite(fields, 3)) {
            return OperandRefused{kNotFiniteMessage};
        }
        return VectorToConvention(*to, VectorFromConvention(*from, v));
    }
    const auto q = ReadRotation(a, kind, *from, ctx);
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    const CQuaternion inTurnwise = QuaternionFromConvention(*from, std::get<CQuaternion>(q));
    return WriteRotation(QuaternionToConvention(*to, inTurnwise), as, *to, ctx);
}

} // namespace operations
