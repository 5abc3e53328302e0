// Rotations built from directions, compared and interpolated, and the vector
// geometry of projections and reflections. Every rotation result is written
// as the rotation forms write one: a unit axis and an angle in [0, π]
// radians, the zero turn as angle 0 about (0, 1, 0). An operand that reads as
// its kind but cannot be taken (a zero direction, a rotation about no axis, a
// number beyond the double range) is refused with its own message, so no
// result ever holds a NaN or an infinity.
#include "engine/AngleUnits.h"
#include "engine/GeometryMessages.h"
#include "engine/OperandText.h"
#include "engine/Operations.h"
#include "engine/RequestFields.h"
#include "engine/RotationFormMessages.h"
#include "values/Geometry.h"
#include "values/RotationForms.h"

#include <cmath>
#include <variant>

namespace operations {
namespace {

template <typename T> using OrRefused = std::variant<T, OperandRefused>;

bool Finite(const CVector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The unit vector of `v`, or `zeroMessage` when it has no direction. Its
// length is taken with a wide exponent, so any finite nonzero vector has one.
OrRefused<CVector3> Direction(const CVector3& v, std::string_view zeroMessage) {
    if (v.x == 0.0 && v.y == 0.0 && v.z == 0.0) {
        return OperandRefused{zeroMessage};
    }
    return v.Normalise();
}

// The unit quaternion of `r`, or `zeroAxisMessage` when it turns about no axis.
OrRefused<CQuaternion> UnitRotation(const CRotation& r, std::string_view zeroAxisMessage) {
    if (r.axis.x == 0.0 && r.axis.y == 0.0 && r.axis.z == 0.0) {
        return OperandRefused{zeroAxisMessage};
    }
    return rotforms::QuaternionOf(r);
}

bool FiniteRotation(const CRotation& r) {
    return Finite(r.axis) && std::isfinite(r.angle);
}

// A vector result, or the refusal when it left the double range.
ResultValue VectorResult(const CVector3& v) {
    if (!Finite(v)) {
        return OperandRefused{kResultTooLargeMessage};
    }
    return v;
}

double InUnit(double radians, AngleUnit unit) {
    return unit == AngleUnit::Degrees ? radians * kDegreesPerRadian : radians;
}

// A and B as two unit quaternions, or why not.
struct RotationPair {
    CQuaternion a;
    CQuaternion b;
};
OrRefused<RotationPair> TwoRotations(const ChosenOperands& in) {
    const CRotation& a = in.a.Rotation();
    const CRotation& b = in.b.Rotation();
    if (!FiniteRotation(a) || !FiniteRotation(b)) {
        return OperandRefused{kVectorsNotFiniteMessage};
    }
    const auto qa = UnitRotation(a, kZeroAxisMessage);
    if (const auto* refused = std::get_if<OperandRefused>(&qa)) {
        return *refused;
    }
    const auto qb = UnitRotation(b, kZeroAxisBMessage);
    if (const auto* refused = std::get_if<OperandRefused>(&qb)) {
        return *refused;
    }
    return RotationPair{std::get<CQuaternion>(qa), std::get<CQuaternion>(qb)};
}

// A and B as two directions, or why not.
struct DirectionPair {
    CVector3 a;
    CVector3 b;
};
OrRefused<DirectionPair> TwoDirections(const ChosenOperands& in) {
    if (!Finite(in.a.Vector()) || !Finite(in.b.Vector())) {
        return OperandRefused{kVectorsNotFiniteMessage};
    }
    const auto a = Direction(in.a.Vector(), kZeroDirectionAMessage);
    if (const auto* refused = std::get_if<OperandRefused>(&a)) {
        return *refused;
    }
    const auto b = Direction(in.b.Vector(), kZeroDirectionBMessage);
    if (const auto* refused = std::get_if<OperandRefused>(&b)) {
        return *refused;
    }
    return DirectionPair{std::get<CVector3>(a), std::get<CVector3>(b)};
}

// A vector A and the unit direction of B, for the projections: A may be any
// finite vector, zero included.
struct VectorOnDirection {
    CVector3 a;
    CVector3 n;
};
OrRefused<VectorOnDirection> VectorAndDirection(const ChosenOperands& in) {
    if (!Finite(in.a.Vector()) || !Finite(in.b.Vector())) {
        return OperandRefused{kVectorsNotFiniteMessage};
    }
    const auto n = Direction(in.b.Vector(), kZeroDirectionBMessage);
    if (const auto* refused = std::get_if<OperandRefused>(&n)) {
        return *refused;
    }
    return VectorOnDirection{in.a.Vector(), std::get<CVector3>(n)};
}

// A rotation and the unit twist axis B, split into swing and twist.
OrRefused<geometry::SwingTwist> SwingAndTwist(const ChosenOperands& in) {
    const CRotation& a = in.a.Rotation();
    if (!FiniteRotation(a) || !Finite(in.b.Vector())) {
        return OperandRefused{kVectorsNotFiniteMessage};
    }
    const auto q = UnitRotation(a, kZeroAxisMessage);
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    const auto d = Direction(in.b.Vector(), kZeroDirectionBMessage);
    if (const auto* refused = std::get_if<OperandRefused>(&d)) {
        return *refused;
    }
    return geometry::SplitSwingTwist(std::get<CQuaternion>(q), std::get<CVector3>(d));
}

} // namespace

// The shortest arc turning A's direction onto B's.
ResultValue FromTo(const ChosenOperands& in, const ComputeContext&) {
    const auto pair = TwoDirections(in);
    if (const auto* refused = std::get_if<OperandRefused>(&pair)) {
        return *refused;
    }
    const auto& [a, b] = std::get<DirectionPair>(pair);
    return rotforms::ShortestRotationOf(geometry::FromTo(a, b));
}

// The rotation taking the body's forward axis onto A and its up axis onto the
// part of B perpendicular to A.
ResultValue LookAt(const ChosenOperands& in, const ComputeContext& ctx) {
    const std::optional<CVector3> f = ParseBodyAxis(ctx.forwardAxis);
    const std::optional<CVector3> u = ParseBodyAxis(ctx.upAxis);
    if (!f || !u || f->Dot(*u) != 0.0) {
        return OperandRefused{kLookAxesMessage};
    }
    const auto pair = TwoDirections(in);
    if (const auto* refused = std::get_if<OperandRefused>(&pair)) {
        return *refused;
    }
    const auto& [forward, hint] = std::get<DirectionPair>(pair);
    // The hint's part perpendicular to forward, through two cross products:
    // its length is the sine of the angle between them.
    const CVector3 side = forward.Cross(hint);
    if (side.Length() < geometry::kNegligible) {
        return OperandRefused{kUpParallelMessage};
    }
    const CVector3 up = side.Cross(forward).Normalise();
    const rotforms::Matrix3 m = geometry::LookAt(forward, up, *f, *u);
    return rotforms::ShortestRotationOf(rotforms::QuaternionOf(m));
}

// (B A⁻¹)^t A along the shorter arc.
ResultValue Slerp(const ChosenOperands& in, const ComputeContext& ctx) {
    if (!std::isfinite(ctx.slerpT)) {
        return OperandRefused{kSlerpTMessage};
    }
    const auto pair = TwoRotations(in);
    if (const auto* refused = std::get_if<OperandRefused>(&pair)) {
        return *refused;
    }
    const auto& [a, b] = std::get<RotationPair>(pair);
    return rotforms::ShortestRotationOf(geometry::Slerp(a, b, ctx.slerpT));
}

// B A⁻¹: the rotation that, after A, gives B.
ResultValue Difference(const ChosenOperands& in, const ComputeContext&) {
    const auto pair = TwoRotations(in);
    if (const auto* refused = std::get_if<OperandRefused>(&pair)) {
        return *refused;
    }
    const auto& [a, b] = std::get<RotationPair>(pair);
    return rotforms::ShortestRotationOf(geometry::Difference(a, b));
}

// The angle between the orientations A and B, or A's own turn, in [0, π],
// in the angle unit. B, when not read, must be empty.
ResultValue RotationAngle(const ChosenOperands& in, const ComputeContext& ctx) {
    if (in.kinds.b == OperandKind::None) {
        if (!in.b.Blank()) {
            return OperandRefused{kRotationAndMaybeRotationMessage};
        }
        const auto q = UnitQuaternionOf(in.a.Rotation());
        if (const auto* refused = std::get_if<OperandRefused>(&q)) {
            return *refused;
        }
        return CScalar(InUnit(geometry::TurnAngle(std::get<CQuaternion>(q)), ctx.angleType));
    }
    const auto pair = TwoRotations(in);
    if (const auto* refused = std::get_if<OperandRefused>(&pair)) {
        return *refused;
    }
    const auto& [a, b] = std::get<RotationPair>(pair);
    return CScalar(InUnit(geometry::TurnAngle(geometry::Difference(a, b)), ctx.angleType));
}

ResultValue Project(const ChosenOperands& in, const ComputeContext&) {
    const auto operands = VectorAndDirection(in);
    if (const auto* refused = std::get_if<OperandRefused>(&operands)) {
        return *refused;
    }
    const auto& [a, n] = std::get<VectorOnDirection>(operands);
    return VectorResult(geometry::Project(a, n));
}

ResultValue Reject(const ChosenOperands& in, const ComputeContext&) {
    const auto operands = VectorAndDirection(in);
    if (const auto* refused = std::get_if<OperandRefused>(&operands)) {
        return *refused;
    }
    const auto& [a, n] = std::get<VectorOnDirection>(operands);
    return VectorResult(geometry::Reject(a, n));
}

ResultValue ReflectInPlane(const ChosenOperands& in, const ComputeContext&) {
    const auto operands = VectorAndDirection(in);
    if (const auto* refused = std::get_if<OperandRefused>(&operands)) {
        return *refused;
    }
    const auto& [a, n] = std::get<VectorOnDirection>(operands);
    return VectorResult(geometry::ReflectInPlane(a, n));
}

ResultValue Swing(const ChosenOperands& in, const ComputeContext&) {
    const auto parts = SwingAndTwist(in);
    if (const auto* refused = std::get_if<OperandRefused>(&parts)) {
        return *refused;
    }
    return rotforms::ShortestRotationOf(std::get<geometry::SwingTwist>(parts).swing);
}

ResultValue Twist(const ChosenOperands& in, const ComputeContext&) {
    const auto parts = SwingAndTwist(in);
    if (const auto* refused = std::get_if<OperandRefused>(&parts)) {
        return *refused;
    }
    return rotforms::ShortestRotationOf(std::get<geometry::SwingTwist>(parts).twist);
}

// An axis and an angle in the angle unit, written as a rotation.
ResultValue FromAxisAngle(const ChosenOperands& in, const ComputeContext& ctx) {
    // An angle beyond the double range stays so in radians, and is refused.
    const CRotation& r = in.a.Rotation();
    const double radians =
        ctx.angleType == AngleUnit::Degrees ? r.angle * kRadiansPerDegree : r.angle;
    const auto q = UnitQuaternionOf(CRotation(r.axis, radians));
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    return rotforms::ShortestRotationOf(std::get<CQuaternion>(q));
}

// A rotation's unit axis and its angle in [0, π], in the angle unit.
ResultValue AxisAngle(const ChosenOperands& in, const ComputeContext& ctx) {
    const auto q = UnitQuaternionOf(in.a.Rotation());
    if (const auto* refused = std::get_if<OperandRefused>(&q)) {
        return *refused;
    }
    const CRotation c = rotforms::ShortestRotationOf(std::get<CQuaternion>(q));
    NumberList list;
    list.count = 4;
    list.values = {c.axis.x, c.axis.y, c.axis.z, InUnit(c.angle, ctx.angleType)};
    return list;
}

} // namespace operations
