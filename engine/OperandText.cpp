#include "engine/OperandText.h"

bool OperandText::Reads(OperandKind kind) {
    const std::uint8_t bit = Bit(kind);
    if ((parsed & bit) == 0) {
        parsed |= bit;
        bool ok = false;
        switch (kind) {
        case OperandKind::Scalar:
            ok = scalar.Parse(text);
            break;
        case OperandKind::Vector:
            ok = vector.Parse(text);
            break;
        case OperandKind::Rotation:
            ok = rotation.Parse(text);
            break;
        case OperandKind::None:
            ok = true;
            break;
        }
        if (ok) {
            fits |= bit;
        }
    }
    return (fits & bit) != 0;
}
