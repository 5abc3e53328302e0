// The kinds an operand text can be read as, and a pairing of kinds for A and B.
#pragma once

#include <cstdint>

enum class OperandKind : std::uint8_t {
    None,     // not read at all
    Scalar,   // one number
    Vector,   // three numbers x y z
    Rotation, // four numbers: axis x y z, then the angle in radians
};

// The kinds one accepted reading asks of A and of B (None: B is not read).
struct Pairing {
    OperandKind a = OperandKind::None;
    OperandKind b = OperandKind::None;
};
