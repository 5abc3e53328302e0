// Seeded random checks of rotation arithmetic through the engine: a rotation
// followed by undoing it (Subtract of itself) turns vectors back. (Rotate
// against Rodrigues' formula and Compose against turning in sequence are
// checked on the values themselves, in tests/values/RotationTest.cpp.)
// Operands are written with three decimals so that they read back exactly as
// the numbers the check uses.
#include "RunHelpers.h"
#include "values/Vector3.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int kTrials = 2000;
constexpr std::uint64_t kSeed = 20261215;

// A number in [-limit, limit] with three decimals, and its text.
struct Decimal {
    double value;
    std::string text;
};

Decimal RandomDecimal(std::mt19937_64& rng, int limit) {
    const std::uint64_t span = 2 * static_cast<std::uint64_t>(limit) * 1000 + 1;
    const long long thousandths = static_cast<long long>(rng() % span) - limit * 1000LL;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(thousandths) / 1000.0);
    Decimal d{0.0, text};
    d.value = std::strtod(text, nullptr);
    return d;
}

struct RandomOperands {
    CVector3 v;
    std::string vText;
    std::string rotationText;
};

// A vector, and a rotation whose axis is not too short to have a direction.
RandomOperands Draw(std::mt19937_64& rng) {
    RandomOperands o;
    const Decimal vx = RandomDecimal(rng, 10), vy = RandomDecimal(rng, 10),
                  vz = RandomDecimal(rng, 10);
    o.v = CVector3(vx.value, vy.value, vz.value);
    o.vText = vx.text + " " + vy.text + " " + vz.text;
    Decimal ax, ay, az;
    do {
        ax = RandomDecimal(rng, 5);
        ay = RandomDecimal(rng, 5);
        az = RandomDecimal(rng, 5);
    } while (CVector3(ax.value, ay.value, az.value).Length() < 0.1);
    const Decimal angle = RandomDecimal(rng, 10);
    o.rotationText = ax.text + " " + ay.text + " " + az.text + " " + angle.text;
    return o;
}

// Reads a vector Result back; NaN components when it is not one.
CVector3 ReadVector(const Outcome& outcome) {
    CVector3 v(NAN, NAN, NAN);
    if (const auto* text = std::get_if<std::string>(&outcome)) {
        if (!v.Parse(*text)) {
            v = CVector3(NAN, NAN, NAN);
        }
    }
    return v;
}

// Undoing a rotation leaves a residual angle of at most a few 1e-8 radians
// (the arc cosine of a scalar part one rounding below 1), which moves a
// vector of length up to 18 by under 1e-6.
constexpr double kRoundTripTolerance = 1e-6;

// A rotation minus itself is no turn, whichever side of 1 the scalar part of
// the product rounds to ('1 2 3 4' minus itself rounds past 1;
// '-1.818 -1.140 -0.254 5.257' minus itself rounds below 1 with a zero vector
// part): turning a vector by the difference gives the vector back.
TEST(EngineSubtractProperty, RotationMinusItselfTurnsVectorsBack) {
    std::mt19937_64 rng(kSeed);
    for (int trial = 0; trial < kTrials; ++trial) {
        const RandomOperands o = Draw(rng);
        const Outcome difference =
            RunOp(CalcOp::Subtract, o.rotationText, o.rotationText, kPrecision9);
        ASSERT_TRUE(std::holds_alternative<std::string>(difference));
        const std::string& identity = std::get<std::string>(difference);
        const CVector3 back =
            ReadVector(RunOp(CalcOp::RotateVector, o.vText, identity, kPrecision9));
        SCOPED_TRACE("subtract '" + o.rotationText + "' from itself gives '" + identity + "'");
        EXPECT_NEAR(back.x, o.v.x, kRoundTripTolerance);
        EXPECT_NEAR(back.y, o.v.y, kRoundTripTolerance);
        EXPECT_NEAR(back.z, o.v.z, kRoundTripTolerance);
        if (HasFailure()) {
            break;
        }
    }
}

} // namespace
