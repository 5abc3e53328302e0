#include "engine/OperandText.h"
#include "engine/Operations.h"

namespace operations {

ResultValue Add(const ChosenOperands& in, const ComputeContext&) {
    switch (in.kinds.a) {
    case OperandKind::Vector:
        return in.a.Vector().Add(in.b.Vector());
    case OperandKind::Rotation:
        // The rotation that performs B first and then A.
        return in.a.Rotation().Compose(in.b.Rotation());
    default:
        return CScalar(in.a.Scalar().value + in.b.Scalar().value);
    }
}

ResultValue Subtract(const ChosenOperands& in, const ComputeContext&) {
    switch (in.kinds.a) {
    case OperandKind::Vector:
        return in.a.Vector().Subtract(in.b.Vector());
    case OperandKind::Rotation: {
        // Undo B (same axis as held, angle negated), then perform A.
        const CRotation& b = in.b.Rotation();
        return in.a.Rotation().Compose(CRotation(b.axis, -b.angle));
    }
    default:
        return CScalar(in.a.Scalar().value - in.b.Scalar().value);
    }
}

// With a scalar on one side and a vector on the other, the vector is scaled
// (or divided) by the scalar whichever box holds it.
ResultValue Multiply(const ChosenOperands& in, const ComputeContext&) {
    const bool aScalar = in.kinds.a == OperandKind::Scalar;
    const bool bScalar = in.kinds.b == OperandKind::Scalar;
    if (aScalar && bScalar) {
        return CScalar(in.a.Scalar().value * in.b.Scalar().value);
    }
    if (aScalar) {
        return in.b.Vector().Multiply(in.a.Scalar().value);
    }
    if (bScalar) {
        return in.a.Vector().Multiply(in.b.Scalar().value);
    }
    return in.a.Vector().Multiply(in.b.Vector());
}

ResultValue Divide(const ChosenOperands& in, const ComputeContext&) {
    const bool aScalar = in.kinds.a == OperandKind::Scalar;
    const bool bScalar = in.kinds.b == OperandKind::Scalar;
    if (aScalar && bScalar) {
        return CScalar(in.a.Scalar().value / in.b.Scalar().value);
    }
    if (aScalar) {
        return in.b.Vector().Divide(in.a.Scalar().value);
    }
    if (bScalar) {
        return in.a.Vector().Divide(in.b.Scalar().value);
    }
    return in.a.Vector().Divide(in.b.Vector());
}

} // namespace operations
