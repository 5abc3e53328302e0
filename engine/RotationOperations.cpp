#include "engine/OperandText.h"
#include "engine/Operations.h"

namespace operations {

// The same axis exactly as held (not normalised), the angle's sign flipped.
ResultValue InvertRotation(const ChosenOperands& in, const ComputeContext&) {
    const CRotation& a = in.a.Rotation();
    return CRotation(a.axis, -a.angle);
}

// The vector turned by the rotation, whichever box holds which.
ResultValue RotateVector(const ChosenOperands& in, const ComputeContext&) {
    if (in.kinds.a == OperandKind::Vector) {
        return in.a.Vector().Rotate(in.b.Rotation());
    }
    return in.b.Vector().Rotate(in.a.Rotation());
}

} // namespace operations
