#include "engine/OperandText.h"
#include "engine/Operations.h"

namespace operations {

// The same axis exactly as held (not normalised), the angle's sign flipped.
ResultValue InvertRotation(const ChosenOperands& in, const ComputeContext&) {
    double x = 0.0, y = 0.0, z = 0.0, angle = 0.0;
    in.a.Rotation().GetComponents(x, y, z, angle);
    return CRotation(x, y, z, -angle);
}

// The vector turned by the rotation, whichever box holds which.
ResultValue RotateVector(const ChosenOperands& in, const ComputeContext&) {
    if (in.kinds.a == OperandKind::Vector) {
        return in.a.Vector().Rotate(in.b.Rotation());
    }
    return in.b.Vector().Rotate(in.a.Rotation());
}

} // namespace operations
