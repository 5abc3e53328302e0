// Seeded random checks of the geometry of directions and orientations, on
// the values themselves: each result does what its name says (turns A onto B,
// looks along A, composes back), to a few roundings.
#include "values/Geometry.h"
#include "values/Rotation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int kTrials = 2000;
constexpr std::uint64_t kSeed = 20261218;
constexpr double kTolerance = 1e-12;

// `p` turned by the unit quaternion q: q ⊗ p ⊗ q*.
CVector3 Turned(const CQuaternion& q, const CVector3& p) {
    return q.Conjugate().PreMultiply(CQuaternion(0.0, p).PreMultiply(q)).v;
}

double Distance(const CVector3& a, const CVector3& b) {
    return a.Subtract(b).Length();
}

// Whether two unit quaternions are the same rotation (q and -q are).
double RotationGap(const CQuaternion& a, const CQuaternion& b) {
    const double dot = ((a.w * b.w + a.v.x * b.v.x) + a.v.y * b.v.y) + a.v.z * b.v.z;
    return 1.0 - std::fabs(dot);
}

class Draws {
public:
    CVector3 Direction() {
        for (;;) {
            const CVector3 v(m_normal(m_rng), m_normal(m_rng), m_normal(m_rng));
            if (v.Length() > 1e-3) {
                return v.Normalise();
            }
        }
    }
    CQuaternion Rotation() {
        const CVector3 axis = Direction();
        const double angle = m_angle(m_rng);
        return {std::cos(angle / 2), axis.Multiply(std::sin(angle / 2))};
    }
    double Fraction() { return m_fraction(m_rng); }

private:
    std::mt19937_64 m_rng{kSeed};
    std::normal_distribution<double> m_normal{0.0, 1.0};
    std::uniform_real_distribution<double> m_angle{-7.0, 7.0};
    std::uniform_real_distribution<double> m_fraction{-1.0, 2.0};
};

TEST(GeometryFromTo, TurnsFromOntoToByTheAngleBetweenThem) {
    Draws draws;
    for (int i = 0; i < kTrials; ++i) {
        const CVector3 from = draws.Direction();
        // Every tenth pair nearly opposite, where the half angle's cosine
        // vanishes and a sum formula would lose the axis.
        const CVector3 to = i % 10 == 0
                                ? from.Negate().Add(draws.Direction().Multiply(1e-7)).Normalise()
                                : draws.Direction();
        const CQuaternion q = geometry::FromTo(from, to);
        EXPECT_LT(Distance(Turned(q, from), to), kTolerance) << i;
        const double between = std::atan2(from.Cross(to).Length(), from.Dot(to));
        EXPECT_NEAR(geometry::TurnAngle(q), between, kTolerance) << i;
    }
}

TEST(GeometryFromTo, ParallelIsNoTurnAndOppositeAHalfTurnAboutAStablePerpendicular) {
    struct Case {
        CVector3 from;
        CVector3 axis; // of the half turn onto -from
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}},
        {{0, 1, 0}, {0, 0, -1}},
        {{0, 0, 1}, {0, 1, 0}},
        {{0, 0, -1}, {0, -1, 0}},
        {CVector3(1, 1, 1).Normalise(), CVector3(0, 1, -1).Normalise()},
    };
    for (const Case& c : cases) {
        const CQuaternion same = geometry::FromTo(c.from, c.from);
        EXPECT_EQ(same.w, 1.0);
        EXPECT_EQ(same.v.Length(), 0.0);
        const CQuaternion half = geometry::FromTo(c.from, c.from.Negate());
        EXPECT_EQ(half.w, 0.0);
        EXPECT_LT(Distance(half.v, c.axis), kTolerance);
        EXPECT_NEAR(c.from.Dot(half.v), 0.0, kTolerance);
    }
}

TEST(GeometryLookAt, TakesEachPairOfBodyAxesOntoForwardAndUp) {
    const CVector3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    Draws draws;
    for (int i = 0; i < 200; ++i) {
        const CVector3 forward = draws.Direction();
        const CVector3 up = forward.Cross(draws.Direction()).Cross(forward).Normalise();
        for (const CVector3& f : axes) {
            for (const CVector3& u : axes) {
                if (f.Dot(u) != 0.0) {
                    continue;
                }
                const rotforms::Matrix3 m = geometry::LookAt(forward, up, f, u);
                const CQuaternion q = rotforms::QuaternionOf(m);
                EXPECT_LT(Distance(Turned(q, f), forward), 1e-12);
                EXPECT_LT(Distance(Turned(q, u), up), 1e-12);
            }
        }
    }
}

TEST(GeometrySlerp, GoesTheShorterWayAFractionOfTheTurn) {
    Draws draws;
    for (int i = 0; i < kTrials; ++i) {
        const CQuaternion a = draws.Rotation();
        const CQuaternion b = draws.Rotation();
        EXPECT_LT(RotationGap(geometry::Slerp(a, b, 0.0), a), kTolerance);
        EXPECT_LT(RotationGap(geometry::Slerp(a, b, 1.0), b), kTolerance);
        const double t = draws.Fraction();
        const CQuaternion s = geometry::Slerp(a, b, t);
        const double whole = geometry::TurnAngle(geometry::Difference(a, b));
        // The part turned from A is t of the shorter turn, folded into [0, π].
        const double part = std::fabs(t) * whole;
        const double folded = std::fabs(std::remainder(part, 2 * M_PI));
        EXPECT_NEAR(geometry::TurnAngle(geometry::Difference(a, s)), folded, 1e-9) << i;
        EXPECT_LE(whole, M_PI);
    }
}

TEST(GeometryDifference, AfterAGivesB) {
    Draws draws;
    for (int i = 0; i < kTrials; ++i) {
        const CQuaternion a = draws.Rotation();
        const CQuaternion b = draws.Rotation();
        const CVector3 v = draws.Direction();
        const CQuaternion d = geometry::Difference(a, b);
        EXPECT_LT(Distance(Turned(d, Turned(a, v)), Turned(b, v)), kTolerance);
        // The angle between two orientations is the same both ways round.
        EXPECT_NEAR(geometry::TurnAngle(d), geometry::TurnAngle(geometry::Difference(b, a)),
                    kTolerance);
    }
}

TEST(GeometrySwingTwist, ComposeBackWithTwistAboutTheAxisAndSwingPerpendicular) {
    Draws draws;
    for (int i = 0; i < kTrials; ++i) {
        const CQuaternion q = draws.Rotation();
        const CVector3 d = draws.Direction();
        const geometry::SwingTwist parts = geometry::SplitSwingTwist(q, d);
        // swing ⊗ twist is q.
        EXPECT_LT(RotationGap(parts.twist.PreMultiply(parts.swing), q), kTolerance) << i;
        EXPECT_LT(parts.twist.v.Cross(d).Length(), kTolerance) << i;
        EXPECT_NEAR(parts.swing.v.Dot(d), 0.0, kTolerance) << i;
    }
}

TEST(GeometrySwingTwist, AHalfTurnPerpendicularToTheAxisIsAllSwing) {
    const CQuaternion halfAboutX(0.0, CVector3(1, 0, 0));
    const geometry::SwingTwist parts = geometry::SplitSwingTwist(halfAboutX, CVector3(0, 0, 1));
    EXPECT_EQ(parts.twist.w, 1.0);
    EXPECT_EQ(parts.twist.v.Length(), 0.0);
    EXPECT_LT(RotationGap(parts.swing, halfAboutX), kTolerance);
}

TEST(GeometryProjection, PartsAddBackAndTheReflectionIsItsOwnInverse) {
    Draws draws;
    for (int i = 0; i < kTrials; ++i) {
        const CVector3 a = draws.Direction().Multiply(1.0 + i);
        const CVector3 n = draws.Direction();
        const CVector3 along = geometry::Project(a, n);
        const CVector3 across = geometry::Reject(a, n);
        const double scale = a.Length();
        EXPECT_LT(Distance(along.Add(across), a), kTolerance * scale);
        EXPECT_LT(along.Cross(n).Length(), kTolerance * scale);
        EXPECT_NEAR(across.Dot(n), 0.0, kTolerance * scale);
        const CVector3 mirrored = geometry::ReflectInPlane(a, n);
        EXPECT_NEAR(mirrored.Length(), scale, kTolerance * scale);
        EXPECT_LT(Distance(geometry::ReflectInPlane(mirrored, n), a), 4 * kTolerance * scale);
    }
}

} // namespace
