// A 3D vector of three doubles with no invariant (any values, NaN included).
// The components `x`, `y` and `z` are public fields, read and written
// directly; there are no accessors.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CRotation;

class CVector3 {
public:
    // The zero vector.
    CVector3() = default;
    // From three components, in the order x, y, z.
    CVector3(double x, double y, double z) : x(x), y(y), z(z) {}

    // Every component times `s`.
    CVector3 Multiply(double s) const;
    // Component-by-component product.
    CVector3 Multiply(const CVector3& w) const;
    // Every component divided by `s` (three divisions, not a multiply by 1/s).
    CVector3 Divide(double s) const;
    // Component-by-component quotient, this vector the dividend.
    CVector3 Divide(const CVector3& w) const;
    // Component-by-component sum.
    CVector3 Add(const CVector3& w) const;
    // This vector minus `w`.
    CVector3 Subtract(const CVector3& w) const;
    // Sign flip of every component (0 becomes -0).
    CVector3 Negate() const;
    // Dot, Length, Cross and Normalise hold their products and sums with a
    // wide exponent and round only their results into the double range, so
    // squares and products of huge or tiny components neither overflow nor
    // vanish on the way; where no double product or sum on the way would, the
    // results are those of the plain double formulas, bit for bit.

    // Cross product this × w (right-handed; x × y = z).
    CVector3 Cross(const CVector3& w) const;
    // Dot product (x·wx + y·wy) + z·wz.
    double Dot(const CVector3& w) const;
    // Euclidean length sqrt((x·x + y·y) + z·z); Length of (1e200, 0, 0) is
    // 1e200.
    double Length() const;
    // This vector divided by its length; unchanged when the length is exactly
    // 1 or NaN. The zero vector gives NaN components; (1e-320, 0, 0) gives
    // (1, 0, 0).
    CVector3 Normalise() const;
    // This vector turned by `r`: r.Turn(*this). Defined beside CRotation::Turn,
    // so that the vector's own code needs nothing of rotations or quaternions.
    CVector3 Rotate(const CRotation& r) const;

    // Reads three numbers x y z; true when `text` is a vector.
    bool Parse(std::string_view text, std::size_t* stop = nullptr);
    // The text "x y z" at `precision` figures after the point.
    std::string Format(int precision) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
