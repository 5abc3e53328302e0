// A number with a double's 53-bit significand and an exponent far wider than a
// double's: significand · 2^exponent, the significand 0 or of magnitude in
// [0.5, 1). Products, sums and square roots of finite doubles held this way
// never overflow or underflow.
//
// Why each operation gives, bit for bit, what the same double operation gives
// whenever that double operation neither overflows nor underflows: the
// operation is done on the significands, scaled by powers of two so that every
// operand and every result is a normal double near 1 (a product lies in
// [0.25, 1); a sum is taken of operands at most 2^60 apart, so a nonzero sum is
// at least 2^-114), and multiplying by a power of two is exact for normal
// doubles. A normal result is rounded once, to nearest with ties to even, at
// the 53rd significant bit, whatever its exponent; so the significand rounds
// exactly as the double operation's result rounds, and the exponents carry
// the scale. Scaling alone would not do: had a scaled operand or result
// become subnormal, it would keep fewer than 53 bits and round elsewhere.
//
// Against plain doubles only two things differ: a double product or sum that
// overflows (to infinity) and a double product whose exact value is below the
// smallest normal double (rounded to fewer bits, or to zero). A double sum
// that lands below the smallest normal double is exact, as its operands are
// whole multiples of the smallest subnormal, so it keeps every bit here too.
#pragma once

#include <cstdint>

class WideDouble {
public:
    // The finite double `value`, exactly (subnormals included).
    explicit WideDouble(double value);

    // Each rounds its exact result to 53 bits, to nearest with ties to even.
    friend WideDouble operator*(WideDouble a, WideDouble b);
    friend WideDouble operator/(WideDouble a, WideDouble b);
    friend WideDouble operator+(WideDouble a, WideDouble b);
    friend WideDouble operator-(WideDouble a, WideDouble b);
    // The square root of a value that is not negative.
    friend WideDouble Sqrt(WideDouble a);

    // True when the value is a normal double (so ToDouble is exact).
    bool IsNormalDouble() const;
    // The value brought into the double range: rounded once more where it is
    // subnormal there, infinity above it, a signed zero below it.
    double ToDouble() const;

private:
    WideDouble(double significand, std::int64_t exponent)
        : m_significand(significand), m_exponent(exponent) {}
    // Brings a finite significand back into [0.5, 1) (a zero takes exponent 0).
    static WideDouble Normalised(double significand, std::int64_t exponent);

    double m_significand;
    std::int64_t m_exponent;
};
