// Dot, Length, Cross and Normalise hold their products and sums with a wide
// exponent: the same as the plain double formulas wherever those neither
// overflow nor underflow, and the right answer where they do.
#include "Bits.h"
#include "values/Vector3.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr double kInf = HUGE_VAL;

// The plain double formulas, each telling whether an intermediate product or
// sum left the double range: a product overflowed or its exact value was
// nonzero and below the smallest normal double, or a sum overflowed.
struct Plain {
    bool leftRange = false;

    double Product(double a, double b) {
        const double p = a * b;
        if (std::isinf(p) || (std::fabs(p) < DBL_MIN && a != 0.0 && b != 0.0)) {
            leftRange = true;
        }
        return p;
    }
    double Sum(double a, double b) {
        const double s = a + b;
        leftRange = leftRange || std::isinf(s);
        return s;
    }
    double Dot(const CVector3& v, const CVector3& w) {
        return Sum(Sum(Product(v.x, w.x), Product(v.y, w.y)), Product(v.z, w.z));
    }
    double Length(const CVector3& v) { return std::sqrt(Dot(v, v)); }
    CVector3 Cross(const CVector3& v, const CVector3& w) {
        return {Sum(Product(v.y, w.z), -Product(w.y, v.z)),
                Sum(Product(w.x, v.z), -Product(v.x, w.z)),
                Sum(Product(v.x, w.y), -Product(w.x, v.y))};
    }
    CVector3 Normalise(const CVector3& v) {
        const double l = Length(v);
        if (l == 1.0 || std::isnan(l)) {
            return v;
        }
        return {v.x / l, v.y / l, v.z / l};
    }
};

class VectorRandom : public ::testing::Test {
protected:
    std::mt19937_64 random{20261216};

    // A component of either sign with an exponent within [low, high], or now
    // and then a zero of either sign.
    double Component(int low, int high) {
        std::uniform_int_distribution<int> exponent(low, high);
        std::uniform_int_distribution<std::uint64_t> bits(0, (std::uint64_t{1} << 52) - 1);
        std::bernoulli_distribution negative(0.5), zero(0.1);
        const double magnitude =
            zero(random) ? 0.0
                         : std::ldexp(1.0 + std::ldexp(static_cast<double>(bits(random)), -52),
                                      exponent(random));
        return negative(random) ? -magnitude : magnitude;
    }
    CVector3 Vector(int low, int high) {
        // A braced list is evaluated from left to right.
        return CVector3{Component(low, high), Component(low, high), Component(low, high)};
    }
    static bool NormalOrZero(double r) {
        return (std::fabs(r) >= DBL_MIN && std::isfinite(r)) || r == 0.0;
    }
    static CVector3 Scaled(const CVector3& v, int k) {
        return {std::ldexp(v.x, k), std::ldexp(v.y, k), std::ldexp(v.z, k)};
    }
};

// Components up to 2^±560 put many vectors past the range where the plain
// formulas are used directly (2^±511), while most of their products and sums
// still stay within the double range (those are compared).
TEST_F(VectorRandom, SameBitForBitAsPlainDoublesWhereNoIntermediateLeavesTheRange) {
    int compared = 0;
    for (int i = 0; i < 100000; ++i) {
        const CVector3 v = Vector(-560, 560);
        const CVector3 w = Vector(-560, 560);
        Plain dot, cross, length, normalise;
        const double plainDot = dot.Dot(v, w);
        const CVector3 plainCross = cross.Cross(v, w);
        const double plainLength = length.Length(v);
        const CVector3 plainNormalise = normalise.Normalise(v);
        if (!dot.leftRange) {
            ASSERT_TRUE(SameBits(v.Dot(w), plainDot)) << i;
            ++compared;
        }
        if (!cross.leftRange) {
            ASSERT_TRUE(SameVector(v.Cross(w), plainCross)) << i;
        }
        if (!length.leftRange) {
            ASSERT_TRUE(SameBits(v.Length(), plainLength)) << i;
        }
        if (!normalise.leftRange) {
            ASSERT_TRUE(SameVector(v.Normalise(), plainNormalise)) << i;
        }
    }
    EXPECT_GT(compared, 50000); // the generator is not stuck on overflows
}

// Scaling by a power of two scales Dot, Length and Cross exactly and leaves
// Normalise as it was, however far the scale takes the products beyond the
// double range, while the results themselves are normal doubles.
TEST_F(VectorRandom, ScalingByAPowerOfTwoScalesTheResultsExactly) {
    std::uniform_int_distribution<int> scale(500, 1000);
    for (int i = 0; i < 20000; ++i) {
        const CVector3 v = Vector(-20, 20);
        const CVector3 w = Vector(-20, 20);
        // Up for one vector and down for the other, or both the same way.
        const int k = scale(random);
        const int j = i % 2 == 0 ? -scale(random) : (k > 750 ? -k : k) / 2;
        const int kv = i % 4 < 2 ? k : -k;
        const CVector3 sv = Scaled(v, kv), sw = Scaled(w, j);

        const double dot = std::ldexp(v.Dot(w), kv + j);
        if (NormalOrZero(dot)) {
            ASSERT_TRUE(SameBits(sv.Dot(sw), dot)) << i;
        }
        const double length = std::ldexp(v.Length(), kv);
        if (NormalOrZero(length)) {
            ASSERT_TRUE(SameBits(sv.Length(), length)) << i;
        }
        const CVector3 cross = Scaled(v.Cross(w), kv + j);
        const CVector3 scaledCross = sv.Cross(sw);
        const double expected[] = {cross.x, cross.y, cross.z};
        const double actual[] = {scaledCross.x, scaledCross.y, scaledCross.z};
        for (int c = 0; c < 3; ++c) {
            if (NormalOrZero(expected[c])) {
                ASSERT_TRUE(SameBits(actual[c], expected[c])) << i << " component " << c;
            }
        }
        const CVector3 n = v.Normalise();
        if (NormalOrZero(n.x) && NormalOrZero(n.y) && NormalOrZero(n.z)) {
            ASSERT_TRUE(SameVector(sv.Normalise(), n)) << i;
        }
    }
}

struct LengthCase {
    CVector3 v;
    double length;
    CVector3 normalised;
};

// clang-format off
const CVector3 kThreeFourTwelve(0.23076923076923078, 0.3076923076923077, 0.9230769230769231);
const LengthCase kLengthCases[] = {
    {{1e200, 0, 0},                        1e200,          {1, 0, 0}},
    {{-1e200, 0, -0.0},                    1e200,          {-1, 0, -0.0}},
    {{1e-320, 0, 0},                       1e-320,         {1, 0, 0}},
    {{0, -1e-320, -0.0},                   1e-320,         {0, -1, -0.0}},
    {{0x3p700, 0x4p700, 0xcp700},          0xdp700,        kThreeFourTwelve},
    {{0x3p-1074, 0x4p-1074, 0xcp-1074},    0xdp-1074,      kThreeFourTwelve},
    {{-0x3p-600, 0x4p-600, -0xcp-600},     0xdp-600,       {-0.23076923076923078, 0.3076923076923077, -0.9230769230769231}},
    // The length is beyond the largest double; the quotients are not.
    {{DBL_MAX, DBL_MAX, 0},                kInf,           {0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bccp-1, 0}},
    {{DBL_MAX, 0x1p-1074, 0},              DBL_MAX,        {1, 0, 0}},
    // A component that is lost against the others.
    {{1, 1e-200, 0},                       1,              {1, 1e-200, 0}},
    {{0x1p600, 1, 1},                      0x1p600,        {1, 0x1p-600, 0x1p-600}},
};
// clang-format on

TEST(Vector3WideRange, LengthAndNormaliseOfHugeAndTinyVectors) {
    for (const LengthCase& c : kLengthCases) {
        EXPECT_TRUE(SameBits(c.v.Length(), c.length)) << std::hexfloat << c.v.x;
        EXPECT_TRUE(SameVector(c.v.Normalise(), c.normalised)) << std::hexfloat << c.v.x;
    }
}

TEST(Vector3WideRange, DotAndCrossOfHugeAndTinyVectors) {
    struct Case {
        CVector3 v, w;
        double dot;
        CVector3 cross;
    };
    // clang-format off
    const Case cases[] = {
        // Products beyond the largest double that cancel: plain doubles give
        // inf - inf, not a number.
        {{0x1p600, 0x1p600, 1},            {0x1p600, -0x1p600, 1},      1,          {0x1p601, 0, -kInf}},
        {{0x1p600, 0x3p600, 0},            {0x1p600, 0x3p600, 0},       kInf,       {0, 0, 0}},
        // Products below half the smallest subnormal that add up to more:
        // plain doubles round each to zero first.
        {{0x3p-538, 0x3p-538, 0x3p-538},   {0x1p-539, 0x1p-539, 0x1p-539}, 0x1p-1074, {0, 0, 0}},
        {{0x3p-538, -0x3p-538, 0},         {0x1p-539, 0x1p-539, 0},     0,          {-0.0, 0, 0x1p-1074}},
        // Results beyond the double range still overflow or underflow.
        {{1e200, 0, 0},                    {1e200, 1e200, 0},           kInf,       {0, 0, kInf}},
        {{-1e-200, 0, 0},                  {1e-200, 0, 0},              -0.0,       {0, 0, -0.0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_TRUE(SameBits(c.v.Dot(c.w), c.dot)) << std::hexfloat << c.v.x;
        EXPECT_TRUE(SameVector(c.v.Cross(c.w), c.cross)) << std::hexfloat << c.v.x;
    }
}

TEST(Vector3WideRange, InfinitiesAndNansFollowIeee) {
    const double nan = std::nan("");
    const CVector3 zero = CVector3().Normalise();
    EXPECT_TRUE(std::isnan(zero.x) && std::isnan(zero.y) && std::isnan(zero.z));
    EXPECT_TRUE(SameBits(CVector3(kInf, 1e300, 0).Length(), kInf));
    EXPECT_TRUE(std::isnan(CVector3(nan, 1e300, 0).Length()));
    const CVector3 infinite = CVector3(kInf, 1e-300, 0).Normalise();
    EXPECT_TRUE(std::isnan(infinite.x) && SameBits(infinite.y, 0.0) && SameBits(infinite.z, 0.0));
    EXPECT_TRUE(std::isnan(CVector3(kInf, 0, 0).Dot(CVector3(0, 1e300, 0))));
    const CVector3 cross = CVector3(kInf, 1e300, 0).Cross(CVector3(1e-300, 1e300, 0));
    EXPECT_TRUE(SameBits(cross.x, 0.0) && std::isnan(cross.y) && SameBits(cross.z, kInf));
}

} // namespace
