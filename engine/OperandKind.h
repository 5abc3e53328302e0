// The kinds an operand text can be read as, and a pairing of kinds for A and B.
#pragma once

#include <cstdint>

enum class OperandKind : std::uint8_t {
    None,        // not read at all
    Scalar,      // one number
    Vector,      // three numbers x y z
    Rotation,    // four numbers: axis x y z, then the angle in radians
    Quaternion,  // four numbers, w x y z or x y z w as the state says
    Matrix,      // nine numbers: a 3x3 matrix row by row
    EulerAngles, // three angles in the state's angle unit
};

// The kinds one accepted reading asks of A and of B (None: B is not read).
struct Pairing {
    OperandKind a = OperandKind::None;
    OperandKind b = OperandKind::None;
};
