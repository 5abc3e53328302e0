#include "engine/OperandText.h"

#include "values/NumberText.h"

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
        case OperandKind::Quaternion:
            ok = numtext::ParseFields(m_text, m_quaternion.size(), m_quaternion.data(), nullptr);
            break;
        case OperandKind::Matrix:
            ok = numtext::ParseFields(m_text, m_matrix.size(), m_matrix.data(), nullptr);
            break;
        case OperandKind::EulerAngles:
            // The same three numbers as a vector: one parse serves both kinds.
            ok = Reads(OperandKind::Vector);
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

bool OperandText::Blank() const {
    return m_text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
