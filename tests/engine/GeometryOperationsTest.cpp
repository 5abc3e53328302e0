// The geometry operations through the engine, as exact text: each one's rule
// on operands that show it (the opposite case of from-to, look-at's body
// axes, slerp's shorter arc and fraction, the swing of a half turn, angles in
// either unit), and every refusal with its own message, so that no result
// holds a NaN or an infinity. (That each result does what its name says, on
// random operands, is checked on the values in tests/values/GeometryTest.cpp.)
#include "RunHelpers.h"
#include "engine/RequestFields.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

struct GeometryCase {
    CalcOp op;
    std::string a;
    std::string b;
    Settings settings;
    std::string expected; // the Result, or "error: " and the message
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << OpName(c.op) << " '" << c.a << "' '" << c.b << "' t " << c.settings.slerpT << " forward "
        << c.settings.forwardAxis << " up " << c.settings.upAxis << " " << c.settings.angleType;
}

std::string Shown(const Outcome& outcome) {
    if (const auto* error = std::get_if<CalcError>(&outcome)) {
        return "error: " + error->message;
    }
    return std::get<std::string>(outcome);
}

class GeometryGives : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryGives, ItsResultOrItsRefusal) {
    const GeometryCase& c = GetParam();
    const Outcome outcome = RunOp(c.op, c.a, c.b, c.settings);
    EXPECT_EQ(Shown(outcome), c.expected);
    if (const auto* error = std::get_if<CalcError>(&outcome)) {
        EXPECT_EQ(error->helpId, FindOperation(c.op)->helpId);
    }
}

constexpr Settings kT(double t) {
    return Settings{.slerpT = t};
}
constexpr Settings kAxes(const char* forward, const char* up) {
    return Settings{.precision = 6, .forwardAxis = forward, .upAxis = up};
}
constexpr Settings kP6{.precision = 6};
constexpr Settings kDegreesP9{.precision = 9, .angleType = AngleUnit::Degrees};

INSTANTIATE_TEST_SUITE_P(
    EngineBuildingRotations, GeometryGives,
    ::testing::Values(
        GeometryCase{CalcOp::FromTo, "1 0 0", "0 1 1", kP6, "0 -0.707107 0.707107 1.570796"},
        // Lengths do not matter; the same direction is the zero turn.
        GeometryCase{CalcOp::FromTo, "0 0 -2", "0 0 -5", kRadians, "0 1 0 0"},
        // Opposite: a half turn about A × e, e the axis of A's smallest
        // component (the first on a tie).
        GeometryCase{CalcOp::FromTo, "1 0 0", "-1 0 0", kRadians, "0 0 1 3.14"},
        GeometryCase{CalcOp::FromTo, "0 3 0", "0 -1 0", kRadians, "0 0 -1 3.14"},
        GeometryCase{CalcOp::FromTo, "1 1 1", "-2 -2 -2", kRadians, "0 0.71 -0.71 3.14"},
        // Tiny and huge components keep their direction.
        GeometryCase{CalcOp::FromTo, "1e-320 0 0", "0 1e300 0", kRadians, "0 0 1 1.57"},
        // Look at: the default body looks along -z with +y up.
        GeometryCase{CalcOp::LookAt, "0 0 -1", "0 1 0", kRadians, "0 1 0 0"},
        GeometryCase{CalcOp::LookAt, "1 0 0", "0 1 0", kRadians, "0 -1 0 1.57"},
        GeometryCase{CalcOp::LookAt, "1 1 0", "0 0 1", kP6,
                     "0.862856 -0.357407 -0.357407 1.717772"},
        // Only B's part perpendicular to A counts.
        GeometryCase{CalcOp::LookAt, "1 1 0", "5 5 1", kP6,
                     "0.862856 -0.357407 -0.357407 1.717772"},
        // A body that looks along +z with +y up turned to look along +x.
        GeometryCase{CalcOp::LookAt, "1 0 0", "0 1 0", kAxes("+z", "+y"), "0 1 0 1.570796"},
        // Forward +x onto +z and up +z onto +x: the half turn between them.
        GeometryCase{CalcOp::LookAt, "0 0 1", "1 0 0", kAxes("+x", "+z"),
                     "0.707107 0 0.707107 3.141593"},
        // Slerp: halfway by default, any fraction, the shorter way round.
        GeometryCase{CalcOp::Slerp, "0 1 0 0", "0 1 0 1.5707963267948966", kP6, "0 1 0 0.785398"},
        GeometryCase{CalcOp::Slerp, "1 0 0 0", "1 0 0 1", kT(0.25), "1 0 0 0.25"},
        GeometryCase{CalcOp::Slerp, "1 0 0 0", "1 0 0 1", kT(2), "1 0 0 2"},
        GeometryCase{CalcOp::Slerp, "1 0 0 0.5", "1 0 0 1", kT(0), "1 0 0 0.5"},
        GeometryCase{CalcOp::Slerp, "0 0 2 1", "0 0 1 -2", kT(1), "0 0 -1 2"},
        GeometryCase{CalcOp::Slerp, "0 0 1 3", "0 0 -1 3", kRadians, "0 0 1 3.14"},
        // Difference: what turns A's orientation into B's.
        GeometryCase{CalcOp::Difference, "0 0 1 1", "0 0 1 3", kRadians, "0 0 1 2"},
        GeometryCase{CalcOp::Difference, "1 0 0 1", "1 0 0 1", kRadians, "0 1 0 0"},
        GeometryCase{CalcOp::Difference, "0 0 1 -3", "0 0 1 3", kRadians, "0 0 -1 0.28"},
        // The angle between orientations is folded into [0, π]; A alone
        // with B empty is A's own turn.
        GeometryCase{CalcOp::RotationAngle, "0 0 1 1", "0 0 1 -2", kRadians, "3"},
        GeometryCase{CalcOp::RotationAngle, "0 0 1 0.5", "1 0 0 0.5",
                     Settings{.precision = 1, .angleType = AngleUnit::Degrees}, "40.3"},
        GeometryCase{CalcOp::RotationAngle, "0 0 1 7", "", kRadians, "0.72"},
        GeometryCase{CalcOp::RotationAngle, "0 0 1 -270", " ", kRadians, "0.18"},
        GeometryCase{CalcOp::RotationAngle, "1 0 0 4", "", kDegrees, "130.82"},
        // Swing and twist: A = swing after twist.
        GeometryCase{CalcOp::Swing, "1 1 1 2", "0 0 1", kRadians, "0.05 1 0 1.51"},
        GeometryCase{CalcOp::Twist, "1 1 1 2", "0 0 1", kRadians, "0 0 1 1.46"},
        GeometryCase{CalcOp::Twist, "0 0 1 1", "0 0 -3", kRadians, "0 0 1 1"},
        GeometryCase{CalcOp::Swing, "0 0 1 1", "0 0 -3", kRadians, "0 1 0 0"},
        // A half turn about an axis perpendicular to B is all swing.
        GeometryCase{CalcOp::Swing, "1 0 0 3.141592653589793", "0 0 1", kRadians, "1 0 0 3.14"},
        GeometryCase{CalcOp::Twist, "1 0 0 3.141592653589793", "0 0 1", kRadians, "0 1 0 0"},
        // Axis and angle in the angle unit, canonical.
        GeometryCase{CalcOp::FromAxisAngle, "0 0 1 90", "", kDegreesP9, "0 0 1 1.570796327"},
        GeometryCase{CalcOp::FromAxisAngle, "0 0 2 -1", "", kRadians, "0 0 -1 1"},
        GeometryCase{CalcOp::FromAxisAngle, "0 0 1 270", "", kDegrees, "0 0 -1 1.57"},
        GeometryCase{CalcOp::FromAxisAngle, "0 0 1 0", "", kRadians, "0 1 0 0"},
        GeometryCase{CalcOp::AxisAngle, "0 0 2 -1", "", kDegrees, "0 0 -1 57.3"},
        GeometryCase{CalcOp::AxisAngle, "1 0 0 7", "", kRadians, "1 0 0 0.72"},
        GeometryCase{CalcOp::AxisAngle, "3 0 4 0", "", kRadians, "0 1 0 0"}));

INSTANTIATE_TEST_SUITE_P(
    EngineVectorGeometry, GeometryGives,
    ::testing::Values(GeometryCase{CalcOp::Project, "3 4 5", "1 1 0", kRadians, "3.5 3.5 0"},
                      GeometryCase{CalcOp::Reject, "3 4 5", "1 1 0", kRadians, "-0.5 0.5 5"},
                      GeometryCase{CalcOp::ReflectInPlane, "1 2 3", "0 1 1", kRadians, "1 -3 -2"},
                      GeometryCase{CalcOp::ReflectInPlane, "1 2 3", "0 0 -7", kRadians, "1 2 -3"},
                      GeometryCase{CalcOp::Project, "0 0 0", "1 0 0", kRadians, "0 0 0"},
                      GeometryCase{CalcOp::Project, "1 2 3", "0 0 1e-300", kRadians, "0 0 3"},
                      GeometryCase{CalcOp::Reject, "1 2 3", "0 0 1e300", kRadians, "1 2 0"}));

const std::string kZeroA = "error: A has zero length, so it points in no\ndirection.";
const std::string kZeroB = "error: B has zero length, so it points in no\ndirection.";
const std::string kNotFiniteAB =
    "error: Every number of A and B must be finite;\none is too large for a double (over "
    "1.8e308).";
const std::string kNotFiniteA =
    "error: Every number of A must be finite; A holds\none too large for a double (over "
    "1.8e308).";
const std::string kZeroAxisA = "error: The axis of A has zero length, so A\nturns about no axis.";
const std::string kZeroAxisB = "error: The axis of B has zero length, so B\nturns about no axis.";
const std::string kParallel =
    "error: The up hint B is parallel to the forward\ndirection A, so it fixes no up direction.";
const std::string kLookAxes =
    "error: Forward and Up must each be one of +x, -x,\n+y, -y, +z and -z, and perpendicular "
    "to\neach other.";
const std::string kBadT = "error: Slerp t must be a finite number.";
const std::string kTooLarge = "error: The result is too large for a double\n(over 1.8e308).";

INSTANTIATE_TEST_SUITE_P(
    EngineGeometryRefusals, GeometryGives,
    ::testing::Values(
        GeometryCase{CalcOp::FromTo, "0 0 0", "1 0 0", kRadians, kZeroA},
        GeometryCase{CalcOp::FromTo, "1 0 0", "-0 0 0", kRadians, kZeroB},
        GeometryCase{CalcOp::FromTo, "1e999 0 0", "1 0 0", kRadians, kNotFiniteAB},
        GeometryCase{CalcOp::LookAt, "1 0 0", "2 0 0", kRadians, kParallel},
        GeometryCase{CalcOp::LookAt, "1 0 0", "-1e-300 0 0", kRadians, kParallel},
        GeometryCase{CalcOp::LookAt, "0 0 0", "0 1 0", kRadians, kZeroA},
        GeometryCase{CalcOp::LookAt, "1 0 0", "0 1 0", kAxes("+x", "-x"), kLookAxes},
        GeometryCase{CalcOp::LookAt, "1 0 0", "0 1 0", kAxes("+y", "+y"), kLookAxes},
        GeometryCase{CalcOp::LookAt, "1 0 0", "0 1 0", kAxes("z", "+y"), kLookAxes},
        GeometryCase{CalcOp::LookAt, "1 0 0", "0 1 0", kAxes("", ""), kLookAxes},
        GeometryCase{CalcOp::Slerp, "0 0 0 1", "1 0 0 1", kRadians, kZeroAxisA},
        GeometryCase{CalcOp::Slerp, "1 0 0 1", "0 0 0 1", kRadians, kZeroAxisB},
        GeometryCase{CalcOp::Slerp, "1 0 0 1e999", "0 1 0 1", kRadians, kNotFiniteAB},
        GeometryCase{CalcOp::Slerp, "1 0 0 1", "0 1 0 1", kT(NAN), kBadT},
        GeometryCase{CalcOp::Slerp, "1 0 0 1", "0 1 0 1", kT(-INFINITY), kBadT},
        GeometryCase{CalcOp::Difference, "1 0 0 1", "0 0 0 1", kRadians, kZeroAxisB},
        GeometryCase{CalcOp::RotationAngle, "0 0 0 1", "", kRadians, kZeroAxisA},
        GeometryCase{CalcOp::RotationAngle, "1 0 0 1e999", "", kRadians, kNotFiniteA},
        // B is either a rotation or empty: anything else is no pairing.
        GeometryCase{CalcOp::RotationAngle, "1 0 0 1", "1 2 3", kRadians,
                     "error: A must be a 3D axis-angle rotation, and B\nanother one or empty."},
        GeometryCase{CalcOp::Project, "1 2 3", "0 0 0", kRadians, kZeroB},
        GeometryCase{CalcOp::Reject, "1 2 3", "0 0 1e999", kRadians, kNotFiniteAB},
        GeometryCase{CalcOp::ReflectInPlane, "1.7e308 1.7e308 0", "0.6 0.8 0", kRadians, kTooLarge},
        GeometryCase{CalcOp::Swing, "0 0 0 1", "1 0 0", kRadians, kZeroAxisA},
        GeometryCase{CalcOp::Twist, "1 0 0 1", "0 0 0", kRadians, kZeroB},
        GeometryCase{CalcOp::FromAxisAngle, "0 0 0 90", "", kDegrees, kZeroAxisA},
        GeometryCase{CalcOp::FromAxisAngle, "1 0 0 1e999", "", kDegrees, kNotFiniteA},
        GeometryCase{CalcOp::AxisAngle, "0 0 0 1", "", kRadians, kZeroAxisA}));

} // namespace

namespace {

// Slerp's t as the window's box, the settings file and the history write it:
// the shortest text, which the operand reader takes back bit for bit.
TEST(SlerpTText, IsTheShortestTextThatReadsBackAsTheSameNumber) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "0.5"},
        {0.1, "0.1"},
        {-3.0, "-3"},
        {1e-05, "1e-05"},
        {1e300, "1e300"},
        {-0.0, "-0"},
        {1.7976931348623157e308, "1.7976931348623157e308"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"},
    };
    for (const auto& [t, text] : cases) {
        EXPECT_EQ(ShortestNumberText(t), text);
        const std::optional<double> back = ParseNumber(ShortestNumberText(t));
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(t)) << text;
    }
    EXPECT_FALSE(ParseNumber(ShortestNumberText(NAN)).has_value());
    EXPECT_FALSE(ParseNumber(ShortestNumberText(-INFINITY)).has_value());
}

} // namespace
