#include "values/WideDouble.h"
#include "Bits.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// Every operation rounds exactly as the double operation does wherever the
// double result is normal (any finite sum: a sum that lands among the
// subnormals is exact), over operands of every exponent a normal double has.
class WideDoubleAgainstDouble : public ::testing::Test {
protected:
    std::mt19937_64 random{20261216};

    double RandomNormal(int lowExponent, int highExponent) {
        std::uniform_int_distribution<int> exponent(lowExponent, highExponent);
        std::uniform_int_distribution<std::uint64_t> bits(0, (std::uint64_t{1} << 52) - 1);
        std::bernoulli_distribution negative(0.5);
        const double significand = 1.0 + std::ldexp(static_cast<double>(bits(random)), -52);
        const double value = std::ldexp(significand, exponent(random));
        return negative(random) ? -value : value;
    }

    // An operand near `a` or its negation a few places away, so that sums
    // cancel, or one at any distance, so that they round or drop the smaller.
    double Partner(double a) {
        std::uniform_int_distribution<int> shape(0, 3);
        std::uniform_int_distribution<int> steps(0, 8);
        std::uniform_int_distribution<int> distance(-70, 70);
        switch (shape(random)) {
        case 0: {
            double b = -a;
            for (int i = steps(random); i > 0; --i) {
                b = std::nextafter(b, 0.0);
            }
            return b;
        }
        case 1: {
            int e = 0;
            (void)std::frexp(a, &e);
            const int near = std::clamp(e + distance(random), -1021, 1023);
            return RandomNormal(near, near);
        }
        default:
            return RandomNormal(-1022, 1023);
        }
    }

    static bool IsNormal(double r) { return std::isfinite(r) && std::fabs(r) >= DBL_MIN; }
};

TEST_F(WideDoubleAgainstDouble, EveryOperationRoundsAsDoublesDoInTheirRange) {
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        const double a = RandomNormal(-1022, 1023);
        const double b = Partner(a);
        const WideDouble wa(a), wb(b);
        if (std::isfinite(a + b)) {
            ASSERT_TRUE(SameBits((wa + wb).ToDouble(), a + b)) << std::hexfloat << a << " + " << b;
            ASSERT_TRUE(SameBits((wa - wb).ToDouble(), a - b)) << std::hexfloat << a << " - " << b;
            ++compared;
        }
        if (IsNormal(a * b)) {
            ASSERT_TRUE(SameBits((wa * wb).ToDouble(), a * b)) << std::hexfloat << a << " * " << b;
        }
        if (IsNormal(a / b)) {
            ASSERT_TRUE(SameBits((wa / wb).ToDouble(), a / b)) << std::hexfloat << a << " / " << b;
        }
        // A sum that cancelled goes on into further operations.
        const double sum = a + b;
        const double c = Partner(sum == 0.0 ? a : sum);
        if (IsNormal(sum) && std::isfinite(sum + c)) {
            ASSERT_TRUE(SameBits((wa + wb + WideDouble(c)).ToDouble(), sum + c))
                << std::hexfloat << a << " + " << b << " + " << c;
        }
        if (IsNormal(sum) && IsNormal(sum * c)) {
            ASSERT_TRUE(SameBits(((wa + wb) * WideDouble(c)).ToDouble(), sum * c))
                << std::hexfloat << "(" << a << " + " << b << ") * " << c;
        }
        const double magnitude = std::fabs(a);
        ASSERT_TRUE(SameBits(Sqrt(WideDouble(magnitude)).ToDouble(), std::sqrt(magnitude)))
            << std::hexfloat << "sqrt " << magnitude;
    }
    EXPECT_GT(compared, 150000); // the generator is not stuck on overflows
}

TEST(WideDouble, HoldsWhatDoublesCannot) {
    const WideDouble huge(0x1p1000), tiny(0x1p-1000);
    EXPECT_TRUE(SameBits((huge * huge / huge).ToDouble(), 0x1p1000));
    EXPECT_TRUE(SameBits((tiny * tiny / tiny).ToDouble(), 0x1p-1000));
    EXPECT_TRUE(SameBits(Sqrt(huge * huge).ToDouble(), 0x1p1000));
    EXPECT_TRUE(SameBits(Sqrt(tiny * tiny).ToDouble(), 0x1p-1000));
    EXPECT_TRUE(SameBits((huge * huge - huge * huge).ToDouble(), 0.0));
    // Brought into the double range only at the end: rounded once more among
    // the subnormals, to infinity or to a signed zero beyond them.
    EXPECT_TRUE(SameBits((tiny * WideDouble(0x1.8p-74)).ToDouble(), 0x1p-1073));
    EXPECT_TRUE(SameBits((huge * huge).ToDouble(), HUGE_VAL));
    EXPECT_TRUE(SameBits((WideDouble(-1.0) * huge * huge).ToDouble(), -HUGE_VAL));
    EXPECT_TRUE(SameBits((tiny * tiny).ToDouble(), 0.0));
    EXPECT_TRUE(SameBits((WideDouble(-1.0) * tiny * tiny).ToDouble(), -0.0));
    EXPECT_FALSE((huge * huge).IsNormalDouble());
    EXPECT_FALSE((tiny * tiny).IsNormalDouble());
    EXPECT_FALSE(WideDouble(0x1p-1074).IsNormalDouble());
    EXPECT_FALSE(WideDouble(0.0).IsNormalDouble());
    EXPECT_TRUE(WideDouble(DBL_MIN).IsNormalDouble());
    EXPECT_TRUE(WideDouble(DBL_MAX).IsNormalDouble());
}

TEST(WideDouble, SignedZerosAddAsDoublesDo) {
    const WideDouble zero(0.0), negativeZero(-0.0), one(1.0);
    EXPECT_TRUE(SameBits((negativeZero + negativeZero).ToDouble(), -0.0));
    EXPECT_TRUE(SameBits((negativeZero + zero).ToDouble(), 0.0));
    EXPECT_TRUE(SameBits((zero - zero).ToDouble(), 0.0));
    EXPECT_TRUE(SameBits((negativeZero - zero).ToDouble(), -0.0));
    EXPECT_TRUE(SameBits((one - one).ToDouble(), 0.0));
    EXPECT_TRUE(SameBits((negativeZero * one).ToDouble(), -0.0));
    EXPECT_TRUE(SameBits(Sqrt(negativeZero).ToDouble(), -0.0));
    EXPECT_TRUE(SameBits((one + negativeZero).ToDouble(), 1.0));
}

} // namespace
