#include "values/WideDouble.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace {

// An addend whose exponent is more than this below the other operand's is
// less than 1/64 of half that operand's last place (even of the
// place below it, should the sum drop under a power of two), so the rounded
// sum is that operand: the addend is dropped rather than scaled out of the
// normal range.
constexpr std::int64_t kNegligibleShift = 60;

// 2^k for -1022 <= k <= 1023, built from its bits.
double TwoTo(std::int64_t k) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

} // namespace

WideDouble::WideDouble(double value) : m_significand(0.0), m_exponent(0) {
    int e = 0;
    m_significand = std::frexp(value, &e);
    m_exponent = e;
}

WideDouble WideDouble::Normalised(double significand, std::int64_t exponent) {
    const double magnitude = std::fabs(significand);
    if (magnitude >= 1.0) {
        return {significand * 0.5, exponent + 1};
    }
    if (magnitude >= 0.5) {
        return {significand, exponent};
    }
    if (magnitude == 0.0) {
        return {significand, 0};
    }
    int e = 0;
    const double m = std::frexp(significand, &e);
    return {m, exponent + e};
}

WideDouble operator*(WideDouble a, WideDouble b) {
    return WideDouble::Normalised(a.m_significand * b.m_significand, a.m_exponent + b.m_exponent);
}

WideDouble operator/(WideDouble a, WideDouble b) {
    return WideDouble::Normalised(a.m_significand / b.m_significand, a.m_exponent - b.m_exponent);
}

WideDouble operator+(WideDouble a, WideDouble b) {
    if (a.m_significand == 0.0 || b.m_significand == 0.0) {
        // A zero adds nothing; two zeros add as doubles do (-0 + -0 is -0).
        if (a.m_significand == 0.0 && b.m_significand == 0.0) {
            return {a.m_significand + b.m_significand, 0};
        }
        return a.m_significand == 0.0 ? b : a;
    }
    if (a.m_exponent < b.m_exponent) {
        std::swap(a, b);
    }
    const std::int64_t shift = a.m_exponent - b.m_exponent;
    if (shift > kNegligibleShift) {
        return a;
    }
    return WideDouble::Normalised(a.m_significand + b.m_significand * TwoTo(-shift), a.m_exponent);
}

WideDouble operator-(WideDouble a, WideDouble b) {
    b.m_significand = -b.m_significand;
    return a + b;
}

WideDouble Sqrt(WideDouble a) {
    // An even exponent halves exactly; the significand, then in [0.5, 2),
    // has its root rounded once.
    if (a.m_exponent % 2 != 0) {
        a.m_significand *= 2.0;
        a.m_exponent -= 1;
    }
    return WideDouble::Normalised(std::sqrt(a.m_significand), a.m_exponent / 2);
}

bool WideDouble::IsNormalDouble() const {
    // Normal doubles span [2^-1022, 2^1024): significands in [0.5, 1) with
    // exponents from -1021 to 1024.
    return m_significand != 0.0 && m_exponent >= -1021 && m_exponent <= 1024;
}

double WideDouble::ToDouble() const {
    // Past these bounds ldexp gives infinity or zero anyway; the clamp keeps
    // the exponent an int.
    return std::ldexp(m_significand,
                      static_cast<int>(std::clamp<std::int64_t>(m_exponent, -2000, 2000)));
}
