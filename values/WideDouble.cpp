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

WideDouble::WideDouble(double value) : significand(0.0), exponent(0) {
    int e = 0;
    significand = std::frexp(value, &e);
    exponent = e;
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
    return WideDouble::Normalised(a.significand * b.significand, a.exponent + b.exponent);
}

WideDouble operator/(WideDouble a, WideDouble b) {
    return WideDouble::Normalised(a.significand / b.significand, a.exponent - b.exponent);
}

WideDouble operator+(WideDouble a, WideDouble b) {
    if (a.significand == 0.0 || b.significand == 0.0) {
        // A zero adds nothing; two zeros add as doubles do (-0 + -0 is -0).
        if (a.significand == 0.0 && b.significand == 0.0) {
            return {a.significand + b.significand, 0};
        }
        return a.significand == 0.0 ? b : a;
    }
    if (a.exponent < b.exponent) {
        std::swap(a, b);
    }
    const std::int64_t shift = a.exponent - b.exponent;
    if (shift > kNegligibleShift) {
        return a;
    }
    return WideDouble::Normalised(a.significand + b.significand * TwoTo(-shift), a.exponent);
}

WideDouble operator-(WideDouble a, WideDouble b) {
    b.significand = -b.significand;
    return a + b;
}

WideDouble Sqrt(WideDouble a) {
    // An even exponent halves exactly; the significand, then in [0.5, 2),
    // has its root rounded once.
    if (a.exponent % 2 != 0) {
        a.significand *= 2.0;
        a.exponent -= 1;
    }
    return WideDouble::Normalised(std::sqrt(a.significand), a.exponent / 2);
}

bool WideDouble::IsNormalDouble() const {
    // Normal doubles span [2^-1022, 2^1024): significands in [0.5, 1) with
    // exponents from -1021 to 1024.
    return significand != 0.0 && exponent >= -1021 && exponent <= 1024;
}

double WideDouble::ToDouble() const {
    // Past these bounds ldexp gives infinity or zero anyway; the clamp keeps
    // the exponent an int.
    return std::ldexp(significand,
                      static_cast<int>(std::clamp<std::int64_t>(exponent, -2000, 2000)));
}
