#include "engine/AngleUnits.h"
#include "engine/OperandText.h"
#include "engine/Operations.h"

#include <cmath>

namespace operations {

ResultValue Dot(const ChosenOperands& in, const ComputeContext&) {
    return CScalar(in.a.Vector().Dot(in.b.Vector()));
}

ResultValue Cross(const ChosenOperands& in, const ComputeContext&) {
    return in.a.Vector().Cross(in.b.Vector());
}

// The angle between A and B, arccos(A·B / (|A||B|)). Rounding can carry the
// ratio of two parallel vectors just past ±1 (for (1, 1, 1) with itself it
// computes to 1.0000000000000002), where the arc cosine has no value; the
// ratio is held to [-1, 1] so such pairs give 0 or pi. A zero vector still
// gives NaN (0 / 0), which the clamp leaves alone.
ResultValue Angle(const ChosenOperands& in, const ComputeContext& ctx) {
    const CVector3& a = in.a.Vector();
    const CVector3& b = in.b.Vector();
    const double d = a.Dot(b);
    const double lb = b.Length();
    const double la = a.Length();
    double ratio = d / (la * lb);
    if (ratio > 1.0) {
        ratio = 1.0;
    } else if (ratio < -1.0) {
        ratio = -1.0;
    }
    double theta = std::acos(ratio);
    if (ctx.angleType == AngleUnit::Degrees) {
        theta = theta * kDegreesPerRadian;
    }
    return CScalar(theta);
}

ResultValue Length(const ChosenOperands& in, const ComputeContext&) {
    return CScalar(in.a.Vector().Length());
}

ResultValue Normalise(const ChosenOperands& in, const ComputeContext&) {
    if (in.kinds.a == OperandKind::Vector) {
        return in.a.Vector().Normalise();
    }
    return in.a.Rotation().Normalise();
}

// A with the sign of each chosen component flipped (0 becomes -0). The axes
// are asked for here, after A has read as a vector.
ResultValue Reflect(const ChosenOperands& in, const ComputeContext& ctx) {
    const ReflectAxes axes = ctx.askReflectAxes ? ctx.askReflectAxes() : ReflectAxes{};
    const CVector3& a = in.a.Vector();
    return CVector3(axes.x ? -a.x : a.x, axes.y ? -a.y : a.y, axes.z ? -a.z : a.z);
}

} // namespace operations
