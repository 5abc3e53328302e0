#include "engine/OperandText.h"

bool OperandText::Reads(OperandKind kind) {
    const std::uint8_t bit = Bit(kind);
    if ((m_parsed & bit) == 0) {
        m_parsed |= bit;
        bool ok = false;
        switch (kind) {
        case OperandKind::Scalar:
            ok = m_scalar.Parse(m_text);
            break;
        case OperandKind::Vector:
            ok = m_vector.Parse(m_text);
            break;
        case OperandKind::Rotation:
            ok = m_rotation.Parse(m_text);
            break;
        case OperandKind::None:
            ok = true;
            break;
        }
        if (ok) {
            m_fits |= bit;
        }
    }
    return (m_fits & bit) != 0;
}
