/*
 * Checks rotations given as an axis and an angle, the quaternions they convert to and from, and
 * the turning of vectors by them. The first tests pin chosen cases, many of them bit for bit,
 * including angles at the ends of the range and axes of length zero. The last ones draw random
 * rotations from a seeded fixture and compare Rotate and Compose with a separately written
 * formula, with the inverse turn and with two turns in sequence.
 */
#include "values/Rotation.h"
#include "Bits.h"
#include "values/Quaternion.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace {

// The double nearest to π, not π itself, so its sine and the cosine of its half come out as tiny
// nonzero numbers, which some expected values below include.
constexpr double kPi = std::numbers::pi;

// Tolerance for results the arithmetic gives only up to rounding.
constexpr double kRounding = 1e-12;

// The tolerance is absolute and applies to each component, so callers with long vectors must scale
// it themselves. A NaN component fails the check.
void ExpectNear(const CVector3& actual, const CVector3& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(RotationFromQuaternion, AngleAndAxis) {
    struct Case {
        CQuaternion q;
        double angle;
        CVector3 axis;
    };
    // The angle is twice the arc cosine of the scalar part: 1 gives 0, 0 gives π and -1 gives 2π.
    // A zero vector part holds no direction, and the axis is then (0, 1, 0).
    const Case cases[] = {
        {CQuaternion(1, CVector3(0, 0, 0)), 0.0, CVector3(0, 1, 0)},
        {CQuaternion(0, CVector3(0, 0, 1)), kPi, CVector3(0, 0, 1)},
        // sin(π) computes to about 1.2e-16, below the 1e-8 cut-off.
        {CQuaternion(-1, CVector3(0, 0, 0)), 2 * kPi, CVector3(0, 1, 0)},
    };
    for (const Case& c : cases) {
        const CRotation r(c.q);
        EXPECT_TRUE(SameBits(r.angle, c.angle));
        EXPECT_TRUE(SameBits(r.axis.x, c.axis.x) && SameBits(r.axis.y, c.axis.y) &&
                    SameBits(r.axis.z, c.axis.z));
    }
    // 1.5 is too far above 1 to be rounding, so the angle is NaN; a scalar part one step above 1
    // gives 0 in the next test.
    const CRotation beyond(CQuaternion(1.5, CVector3(0, 0, 0)));
    EXPECT_TRUE(std::isnan(beyond.angle));
    EXPECT_EQ(beyond.axis.y, 1.0);
}

// A rotation composed with its inverse gives a scalar part of 1 up to
// rounding: either side of 1 it must still read as (about) no turn about a
// usable axis.
TEST(RotationFromQuaternion, ScalarRoundedAroundOneGivesNoTurn) {
    // The scalar part is 1 - 1.1e-16, whose arc cosine is about √(2.2e-16) = 1.5e-8, so the angle
    // is about 3e-8. The sine of the half angle is above the 1e-8 cut-off here, yet the zero
    // vector part must still give the axis (0, 1, 0).
    const CRotation below(CQuaternion(std::nextafter(1.0, 0.0), CVector3(0, 0, 0)));
    EXPECT_NEAR(below.angle, 3e-8, 1e-9);
    EXPECT_TRUE(SameBits(below.axis.x, 0.0) && SameBits(below.axis.y, 1.0) &&
                SameBits(below.axis.z, 0.0));

    // The arc cosine of a number above 1 is NaN, so an excess of one rounding step has to be read
    // as exactly 1, and below -1 as exactly -1.
    const CRotation above(CQuaternion(std::nextafter(1.0, 2.0), CVector3(0, 0, 0)));
    EXPECT_TRUE(SameBits(above.angle, 0.0));
    EXPECT_EQ(above.axis.y, 1.0);
    const CRotation minusAbove(CQuaternion(std::nextafter(-1.0, -2.0), CVector3(0, 0, 0)));
    EXPECT_TRUE(SameBits(minusAbove.angle, 2 * kPi));

    // A tiny vector part left by rounding still sets the axis.
    const CRotation tiny(CQuaternion(std::nextafter(1.0, 0.0), CVector3(1e-17, 0, 0)));
    // Just the direction is checked, not the length: y is 0, so the fallback axis was not used.
    EXPECT_GT(tiny.axis.x, 0.0);
    EXPECT_EQ(tiny.axis.y, 0.0);

    // The residual angle (up to about 3e-8 rad) moves this vector by under 1e-6.
    const CRotation r(1, 2, 3, 4);
    const CRotation inverse(1, 2, 3, -4);
    const CVector3 v(1, 2, 3);
    // The vector is √14, about 3.7, long, so 3e-8 rad moves it by about 1.1e-7 at most.
    ExpectNear(v.Rotate(r.Compose(inverse)), v, 1e-6);
}

TEST(Rotation, NormaliseMakesOnlyTheAxisUnitLength) {
    const CRotation r = CRotation(0, 0, 2, 1).Normalise();
    EXPECT_EQ(r.axis.z, 1.0);
    EXPECT_EQ(r.angle, 1.0);
    const CRotation zero = CRotation(0, 0, 0, 1).Normalise();
    EXPECT_TRUE(std::isnan(zero.axis.x));
    EXPECT_EQ(zero.angle, 1.0);
}

TEST(Rotation, ComposePerformsTheArgumentFirst) {
    // The turn about z takes (1, 0, 0) to (0, 1, 0), and the one about x takes that to (0, 0, 1).
    // In the other order the result would be (0, 1, 0), so the last check tells the two orders
    // apart.
    const CRotation composed = CRotation(1, 0, 0, kPi / 2).Compose(CRotation(0, 0, 1, kPi / 2));
    EXPECT_NEAR(composed.angle, 2 * kPi / 3, kRounding);
    const double third = 1 / std::sqrt(3.0);
    ExpectNear(composed.axis, CVector3(third, -third, third), kRounding);
    ExpectNear(CVector3(1, 0, 0).Rotate(composed), CVector3(0, 0, 1), kRounding);

    // The combined angle 7 passes 2π, so the axis flips and the angle is 4π − 7.
    const CRotation past = CRotation(0, 0, 1, 3).Compose(CRotation(0, 0, 1, 4));
    EXPECT_NEAR(past.angle, 4 * kPi - 7, kRounding);
    ExpectNear(past.axis, CVector3(0, 0, -1), kRounding);
}

TEST(Quaternion, HamiltonProductTakesTheArgumentOnTheLeft) {
    const CQuaternion i(0, CVector3(1, 0, 0));
    const CQuaternion j(0, CVector3(0, 1, 0));
    // The argument is the left factor: this is i·j = k, and the next line is j·i = -k.
    const CQuaternion ij = j.PreMultiply(i);
    const CQuaternion ji = i.PreMultiply(j);
    EXPECT_EQ(ij.w, 0.0);
    EXPECT_EQ(ij.v.z, 1.0);
    EXPECT_EQ(ji.v.z, -1.0);
}

TEST(Quaternion, FromRotationNormSquaredAndInverse) {
    const CQuaternion half(CRotation(0, 0, 1, kPi));
    EXPECT_TRUE(SameBits(half.w, 6.123233995736766e-17));
    EXPECT_EQ(half.v.z, 1.0);
    EXPECT_EQ(CQuaternion(1, CVector3(1, 1, 1)).NormSquared(), 4.0);

    // The inverse is the conjugate over the squared norm: 2 / 4 = 0.5, and the negated zeros stay
    // -0.0.
    const CQuaternion inverse = CQuaternion(2, CVector3(0, 0, 0)).Inverse();
    EXPECT_EQ(inverse.w, 0.5);
    EXPECT_TRUE(SameBits(inverse.v.x, -0.0) && SameBits(inverse.v.y, -0.0) &&
                SameBits(inverse.v.z, -0.0));
    const CQuaternion zero = CQuaternion().Inverse();
    EXPECT_TRUE(std::isnan(zero.w) && std::isnan(zero.v.x));
}

TEST(Rotate, TurnsByTheRightHandRule) {
    const CVector3 quarter = CVector3(1, 0, 0).Rotate(CRotation(0, 0, 1, kPi / 2));
    EXPECT_NEAR(quarter.x, 2.2e-16, 1e-17);
    EXPECT_EQ(quarter.y, 1.0);
    EXPECT_EQ(quarter.z, 0.0);
    // A third of a turn about the diagonal moves x to y, y to z and z to x. The axis (2, 2, 2)
    // below gives the same turn, so its length has no effect.
    ExpectNear(CVector3(1, 2, 3).Rotate(CRotation(1, 1, 1, 2 * kPi / 3)), CVector3(3, 1, 2),
               kRounding);
    ExpectNear(CVector3(1, 2, 3).Rotate(CRotation(2, 2, 2, 2 * kPi / 3)), CVector3(3, 1, 2),
               kRounding);
    const CVector3 zeroAxis = CVector3(1, 2, 3).Rotate(CRotation(0, 0, 0, 1));
    EXPECT_TRUE(std::isnan(zeroAxis.x) && std::isnan(zeroAxis.y) && std::isnan(zeroAxis.z));
}

// Seeded properties over random rotations and vectors.
class RotationProperties : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from this seed whatever
    // ran before it.
    std::mt19937_64 random{20261215};
    std::uniform_real_distribution<double> component{-10.0, 10.0};
    // Goes past 2π on both sides, so turns of more than a full circle are covered.
    std::uniform_real_distribution<double> angle{-7.0, 7.0};

    // A braced list is evaluated from left to right, which fixes the order of the draws.
    CVector3 RandomVector() { return {component(random), component(random), component(random)}; }
    CRotation RandomRotation() { return {RandomVector(), angle(random)}; }
};

// Rodrigues' formula: v cosθ + (k × v) sinθ + k (k·v)(1 − cosθ), k the unit axis.
CVector3 Rodrigues(const CVector3& v, const CRotation& r) {
    // The formula holds for a unit axis only, and the random axes have other lengths.
    const CVector3 k = r.axis.Divide(r.axis.Length());
    const double c = std::cos(r.angle);
    const double s = std::sin(r.angle);
    return v.Multiply(c).Add(k.Cross(v).Multiply(s)).Add(k.Multiply(k.Dot(v) * (1 - c)));
}

TEST_F(RotationProperties, SandwichAgreesWithRodrigues) {
    for (int i = 0; i < 1000; ++i) {
        const CVector3 v = RandomVector();
        const CRotation r = RandomRotation();
        ExpectNear(v.Rotate(r), Rodrigues(v, r), 1e-12 * (1 + v.Length()));
    }
}

TEST_F(RotationProperties, InverseUndoesATurn) {
    for (int i = 0; i < 1000; ++i) {
        const CVector3 v = RandomVector();
        const CRotation r = RandomRotation();
        const CRotation inverse(r.axis, -r.angle);
        ExpectNear(v.Rotate(r).Rotate(inverse), v, 1e-12 * (1 + v.Length()));
    }
}

TEST_F(RotationProperties, ComposeEqualsTurningInSequence) {
    for (int i = 0; i < 1000; ++i) {
        const CVector3 v = RandomVector();
        const CRotation a = RandomRotation();
        const CRotation b = RandomRotation();
        // Composing recovers an angle from a scalar part, which loses digits near 1 and -1, so the
        // tolerance is wider than in the tests above.
        ExpectNear(v.Rotate(a.Compose(b)), v.Rotate(b).Rotate(a), 1e-9 * (1 + v.Length()));
    }
}

TEST_F(RotationProperties, ZeroAngleLeavesEveryComponentAsItWas) {
    for (int i = 0; i < 1000; ++i) {
        const CVector3 v = RandomVector();
        const CVector3 turned = v.Rotate(CRotation(RandomVector(), 0.0));
        EXPECT_TRUE(SameBits(turned.x, v.x) && SameBits(turned.y, v.y) && SameBits(turned.z, v.z));
    }
}

} // namespace
