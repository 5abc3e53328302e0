/*
 * Checks the arithmetic of CVector3 on small chosen vectors. Results are compared exactly, without
 * a tolerance, so the tests also fix the order of the sums, the rounding of each quotient and the
 * sign of a zero.
 */
#include "values/Vector3.h"
#include "Bits.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(Vector3, CrossIsRightHandedWithTheObjectOnTheLeft) {
    EXPECT_TRUE(SameVector(CVector3(1, 0, 0).Cross(CVector3(0, 1, 0)), CVector3(0, 0, 1)));
    EXPECT_TRUE(SameVector(CVector3(0, 1, 0).Cross(CVector3(1, 0, 0)), CVector3(0, 0, -1)));
    // By components: 2·6 - 3·5 = -3, 3·4 - 1·6 = 6 and 1·5 - 2·4 = -3.
    EXPECT_TRUE(SameVector(CVector3(1, 2, 3).Cross(CVector3(4, 5, 6)), CVector3(-3, 6, -3)));
}

TEST(Vector3, DotAndLength) {
    EXPECT_EQ(CVector3(1, 2, 3).Dot(CVector3(4, -5, 6)), 12.0);
    EXPECT_EQ(CVector3(3, 4, 12).Length(), 13.0);
    // (x·x + y·y) + z·z in that order: 0.1² + 0.2² first, then 0.3².
    EXPECT_EQ(CVector3(0.1, 0.2, 0.3).Dot(CVector3(0.1, 0.2, 0.3)), (0.1 * 0.1 + 0.2 * 0.2) + 0.09);
}

TEST(Vector3, Normalise) {
    // The length is √(9 + 16 + 144) = 13, so these are the doubles nearest to 3/13, 4/13 and
    // 12/13.
    EXPECT_TRUE(SameVector(CVector3(3, 4, 12).Normalise(),
                           CVector3(0.23076923076923078, 0.3076923076923077, 0.9230769230769231)));
    // Its length computes to exactly 1, so it comes back unchanged.
    EXPECT_TRUE(SameVector(CVector3(0.6, 0.8, 0).Normalise(), CVector3(0.6, 0.8, 0)));
    // The length is 0, and 0 / 0 is NaN in each component; there is no error to catch.
    const CVector3 zero = CVector3().Normalise();
    EXPECT_TRUE(std::isnan(zero.x) && std::isnan(zero.y) && std::isnan(zero.z));
}

TEST(Vector3, NonSymmetricOperationsTakeTheObjectFirst) {
    EXPECT_TRUE(SameVector(CVector3(5, 5, 5).Subtract(CVector3(1, 2, 3)), CVector3(4, 3, 2)));
    // Vectors divide component by component: 1/2, 2/4 and 3/8.
    EXPECT_TRUE(SameVector(CVector3(1, 2, 3).Divide(CVector3(2, 4, 8)), CVector3(0.5, 0.5, 0.375)));
    EXPECT_TRUE(SameVector(CVector3(1, 2, 3).Add(CVector3(4, 5, 6)), CVector3(5, 7, 9)));
    EXPECT_TRUE(SameVector(CVector3(1, 2, 3).Multiply(CVector3(4, 5, 6)), CVector3(4, 10, 18)));
    EXPECT_TRUE(SameVector(CVector3(1, 2, 3).Multiply(2.0), CVector3(2, 4, 6)));
}

TEST(Vector3, DivisionByZeroFollowsIeee) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const CVector3 byScalar = CVector3(1, -2, 0).Divide(0.0);
    EXPECT_EQ(byScalar.x, inf);
    EXPECT_EQ(byScalar.y, -inf);
    EXPECT_TRUE(std::isnan(byScalar.z));
    // The sign of a zero divisor counts: 2 / 0 is inf, but 3 / -0.0 is -inf.
    const CVector3 byVector = CVector3(1, 2, 3).Divide(CVector3(1, 0, -0.0));
    EXPECT_EQ(byVector.x, 1.0);
    EXPECT_EQ(byVector.y, inf);
    EXPECT_EQ(byVector.z, -inf);
}

TEST(Vector3, DivideIsThreeDivisionsNotAReciprocal) {
    // A multiplication by 1/3 rounds twice: 2.5 × (1/3) misses 2.5 / 3 by an ulp.
    const CVector3 q = CVector3(2.1, 2.5, 2.9).Divide(3.0);
    EXPECT_TRUE(
        SameVector(q, CVector3(0.7000000000000001, 0.8333333333333334, 0.9666666666666667)));
}

TEST(Vector3, NegateFlipsSigns) {
    // Negating 0 must give -0.0; subtracting from zero would give +0.0 instead.
    EXPECT_TRUE(SameVector(CVector3(0, 1, -2).Negate(), CVector3(-0.0, -1, 2)));
}

} // namespace
