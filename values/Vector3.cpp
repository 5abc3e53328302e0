#include "values/Vector3.h"

#include "values/NumberText.h"
#include "values/WideDouble.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Dot, Length, Cross and Normalise hold their products and sums with a wide
// exponent (WideDouble), so a square such as 1e200 · 1e200 neither overflows
// nor, for 1e-200, vanishes; only the operation's results are brought into the
// double range. That gives, bit for bit, what plain doubles give wherever no
// double product overflows or underflows and no double sum overflows. Those
// cannot happen when every component is zero or of magnitude within
// [2^-511, 2^511): each product then lies within [2^-1022, 2^1022), a normal
// double, or is an exact zero, and a sum of up to three such products stays
// below 2^1024. Such vectors, nearly every vector met, take the plain double
// formulas, which are faster; the rest take the same formulas held wide.
//
// The test reads the bits: with the sign shifted out, a magnitude within
// [2^-511, 2^511) has a biased exponent from 512 to 1533.
constexpr std::uint64_t kLowestSafeBits = std::uint64_t{512} << 53;
constexpr std::uint64_t kSafeBitsSpan = std::uint64_t{1534 - 512} << 53;

// 1 when the component is safe, else 0: an int, so that the tests of several
// components combine without a branch between them.
int SafeForProducts(double c) {
    const std::uint64_t magnitudeBits = std::bit_cast<std::uint64_t>(c) << 1;
    return static_cast<int>(magnitudeBits - kLowestSafeBits < kSafeBitsSpan) |
           static_cast<int>(magnitudeBits == 0);
}

int SafeForProducts(const CVector3& v) {
    return SafeForProducts(v.x) & SafeForProducts(v.y) & SafeForProducts(v.z);
}

// Infinities and NaNs take the plain formulas, which treat them as IEEE says
// (the zero vector, whose plain length is 0, gives 0 / 0).
bool IsFinite(const CVector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The formulas of Dot, Length and each component of Cross, their order of
// evaluation kept; `W` is double or WideDouble.
template <typename W> W DotFormula(W x, W y, W z, W wx, W wy, W wz) {
    return (x * wx + y * wy) + z * wz;
}

template <typename W> W CrossTerm(W a, W b, W c, W d) {
    return a * b - c * d;
}

double PlainDot(const CVector3& v, const CVector3& w) {
    return DotFormula(v.x, v.y, v.z, w.x, w.y, w.z);
}

CVector3 PlainCross(const CVector3& v, const CVector3& w) {
    return {CrossTerm(v.y, w.z, w.y, v.z), CrossTerm(w.x, v.z, v.x, w.z),
            CrossTerm(v.x, w.y, w.x, v.y)};
}

double PlainLength(const CVector3& v) {
    return std::sqrt(PlainDot(v, v));
}

CVector3 PlainNormalise(const CVector3& v) {
    const double length = PlainLength(v);
    if (length == 1.0 || std::isnan(length)) {
        return v;
    }
    return v.Divide(length);
}

WideDouble WideLength(const CVector3& v) {
    const WideDouble x(v.x), y(v.y), z(v.z);
    return Sqrt(DotFormula(x, y, z, x, y, z));
}

// The wide paths, kept out of line so that the plain paths need no more
// registers or stack than the plain formulas do.
[[gnu::noinline]] double WideDot(const CVector3& v, const CVector3& w) {
    if (!IsFinite(v) || !IsFinite(w)) {
        return PlainDot(v, w);
    }
    using W = WideDouble;
    return DotFormula(W(v.x), W(v.y), W(v.z), W(w.x), W(w.y), W(w.z)).ToDouble();
}

[[gnu::noinline]] CVector3 WideCross(const CVector3& v, const CVector3& w) {
    if (!IsFinite(v) || !IsFinite(w)) {
        return PlainCross(v, w);
    }
    const WideDouble vx(v.x), vy(v.y), vz(v.z), wx(w.x), wy(w.y), wz(w.z);
    return {CrossTerm(vy, wz, wy, vz).ToDouble(), CrossTerm(wx, vz, vx, wz).ToDouble(),
            CrossTerm(vx, wy, wx, vy).ToDouble()};
}

[[gnu::noinline]] double WideLengthValue(const CVector3& v) {
    return IsFinite(v) ? WideLength(v).ToDouble() : PlainLength(v);
}

[[gnu::noinline]] CVector3 WideNormalise(const CVector3& v) {
    if (!IsFinite(v)) {
        return PlainNormalise(v);
    }
    // A finite vector that is not zero: its wide length is not zero either.
    // Each component is divided by it once, rounded once into the double
    // range, as a plain double division rounds.
    const WideDouble length = WideLength(v);
    const double l = length.ToDouble();
    if (length.IsNormalDouble()) {
        return l == 1.0 ? v : v.Divide(l);
    }
    if (std::isinf(l)) {
        // Above the largest double: the same quotients with the vector and its
        // length both a quarter. A quarter of a component is exact unless
        // below 2^-1020, where the quotient rounds to zero either way.
        const double quarter = (length * WideDouble(0.25)).ToDouble();
        return v.Multiply(0.25).Divide(quarter);
    }
    // Below the smallest normal double: every quotient is zero or at least
    // 2^-52 (no component exceeds the length by more than rounding), a normal
    // double, so the wide quotient comes back exact.
    return {(WideDouble(v.x) / length).ToDouble(), (WideDouble(v.y) / length).ToDouble(),
            (WideDouble(v.z) / length).ToDouble()};
}

} // namespace

CVector3 CVector3::Multiply(double s) const {
    return {x * s, y * s, z * s};
}

CVector3 CVector3::Multiply(const CVector3& w) const {
    return {x * w.x, y * w.y, z * w.z};
}

CVector3 CVector3::Divide(double s) const {
    return {x / s, y / s, z / s};
}

CVector3 CVector3::Divide(const CVector3& w) const {
    return {x / w.x, y / w.y, z / w.z};
}

CVector3 CVector3::Add(const CVector3& w) const {
    return {x + w.x, y + w.y, z + w.z};
}

CVector3 CVector3::Subtract(const CVector3& w) const {
    return {x - w.x, y - w.y, z - w.z};
}

CVector3 CVector3::Negate() const {
    return {-x, -y, -z};
}

CVector3 CVector3::Cross(const CVector3& w) const {
    return (SafeForProducts(*this) & SafeForProducts(w)) != 0 ? PlainCross(*this, w)
                                                              : WideCross(*this, w);
}

double CVector3::Dot(const CVector3& w) const {
    return (SafeForProducts(*this) & SafeForProducts(w)) != 0 ? PlainDot(*this, w)
                                                              : WideDot(*this, w);
}

double CVector3::Length() const {
    return SafeForProducts(*this) != 0 ? PlainLength(*this) : WideLengthValue(*this);
}

CVector3 CVector3::Normalise() const {
    return SafeForProducts(*this) != 0 ? PlainNormalise(*this) : WideNormalise(*this);
}

bool CVector3::Parse(std::string_view text, std::size_t* stop) {
    double fields[3];
    if (!numtext::ParseFields(text, 3, fields, stop)) {
        return false;
    }
    x = fields[0];
    y = fields[1];
    z = fields[2];
    return true;
}

std::string CVector3::Format(int precision) const {
    const double fields[3] = {x, y, z};
    return numtext::FormatFields(fields, 3, precision);
}
