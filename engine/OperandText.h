// One operand text read as the operand kinds an operation asks for. Each kind
// is parsed at most once, on the first question, and kept.
#pragma once

#include "engine/OperandKind.h"
#include "values/Rotation.h"
#include "values/Scalar.h"
#include "values/Vector3.h"

#include <array>
#include <cstdint>
#include <string_view>

class OperandText {
public:
    explicit OperandText(std::string_view text) : m_text(text) {}

    // True when the text is of `kind`; parses it the first time it is asked.
    bool Reads(OperandKind kind);

    // True when the text is empty or only spaces, tabs and line breaks.
    bool Blank() const;

    // The value read; valid only after Reads(kind) returned true.
    const CScalar& Scalar() const { return m_scalar; }
    const CVector3& Vector() const { return m_vector; }
    const CRotation& Rotation() const { return m_rotation; }
    // Quaternion: the four numbers in the order written.
    const std::array<double, 4>& Quaternion() const { return m_quaternion; }
    // Matrix: the nine numbers, row by row.
    const std::array<double, 9>& Matrix() const { return m_matrix; }
    // EulerAngles: the three numbers as written, in the x, y and z fields.
    const CVector3& EulerAngles() const { return m_vector; }

private:
    static std::uint8_t Bit(OperandKind kind) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
    }

    std::string_view m_text;
    std::uint8_t m_parsed = 0; // kinds already parsed
    std::uint8_t m_fits = 0;   // kinds the text turned out to be
    CScalar m_scalar;
    CVector3 m_vector;
    CRotation m_rotation;
    // Filled only when read: left unset, so the operations that never ask
    // for these kinds pay nothing for them.
    std::array<double, 4> m_quaternion;
    std::array<double, 9> m_matrix;
};
