// Results of every operation, as exact text, for the cases that show each
// operation's rule: pairing order, angle units, rounding at the precision,
// infinities and not-a-numbers, and quaternion composition reaching the text.
#include "RunHelpers.h"

#include <gtest/gtest.h>

namespace {

struct ResultCase {
    CalcOp op;
    std::string a;
    std::string b;
    Settings settings;
    std::string expected;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << OpName(c.op) << " '" << c.a << "' '" << c.b << "' precision " << c.settings.precision
        << " angleType " << c.settings.angleType << " inverse " << c.settings.inverse;
}

class GivesResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(GivesResult, AsExactText) {
    const ResultCase& c = GetParam();
    EXPECT_EQ(RunOp(c.op, c.a, c.b, c.settings), Outcome(c.expected));
}

constexpr Settings kPrecision0{.precision = 0};
constexpr Settings kDegrees9{.precision = 9, .angleType = AngleUnit::Degrees};
constexpr Settings kInverse{.inverse = true};
constexpr Settings kDegreesInverse{.angleType = AngleUnit::Degrees, .inverse = true};

INSTANTIATE_TEST_SUITE_P(
    EngineArithmetic, GivesResult,
    ::testing::Values(ResultCase{CalcOp::Add, "1 2 3", "4 5 6", kRadians, "5 7 9"},
                      ResultCase{CalcOp::Subtract, "1 2 3", "4 5 6", kRadians, "-3 -3 -3"},
                      ResultCase{CalcOp::Subtract, "2", "3", kRadians, "-1"},
                      ResultCase{CalcOp::Add, "0.1", "0.2", kPrecision9, "0.3"},
                      // A scalar with a vector scales the vector whichever box holds it.
                      ResultCase{CalcOp::Multiply, "2", "1 2 3", kRadians, "2 4 6"},
                      ResultCase{CalcOp::Multiply, "1 2 3", "2", kRadians, "2 4 6"},
                      ResultCase{CalcOp::Multiply, "1 2 3", "4 5 6", kRadians, "4 10 18"},
                      ResultCase{CalcOp::Multiply, "1.5", "-4", kRadians, "-6"},
                      // The vector is the dividend whichever box holds it.
                      ResultCase{CalcOp::Divide, "2", "1 2 4", kRadians, "0.5 1 2"},
                      ResultCase{CalcOp::Divide, "1 2 4", "2", kRadians, "0.5 1 2"},
                      ResultCase{CalcOp::Divide, "1 2 3", "2 4 8", kRadians, "0.5 0.5 0.38"},
                      ResultCase{CalcOp::Divide, "3", "2", kRadians, "1.5"},
                      ResultCase{CalcOp::Divide, "2", "3", kRadians, "0.67"},
                      // Division by zero is no error.
                      ResultCase{CalcOp::Divide, "1", "0", kRadians, "inf"},
                      ResultCase{CalcOp::Divide, "1 2 3", "0", kRadians, "inf inf inf"},
                      ResultCase{CalcOp::Divide, "1", "-0", kRadians, "-inf"},
                      ResultCase{CalcOp::Divide, "0", "0", kRadians, "nan"},
                      ResultCase{CalcOp::Divide, "-1 0 1", "0", kRadians, "-inf nan inf"},
                      ResultCase{CalcOp::Divide, "1 2 3", "1 0 -2", kRadians, "1 inf -1.5"},
                      // Rotations compose through quaternions: B first, then A.
                      ResultCase{CalcOp::Add, "0 0 1 1", "0 0 1 2", kRadians, "0 0 1 3"},
                      ResultCase{CalcOp::Subtract, "0 0 1 3", "0 0 1 1", kRadians, "0 0 1 2"},
                      // Past 2 pi the axis flips and the angle is 4 pi - 7.
                      ResultCase{CalcOp::Add, "0 0 1 3", "0 0 1 4", kRadians, "0 0 -1 5.57"},
                      // A quarter turn about x after a quarter turn about z: 2 pi / 3 about
                      // (1, -1, 1) / sqrt(3).
                      ResultCase{CalcOp::Add, "1 0 0 1.5707963267948966",
                                 "0 0 1 1.5707963267948966", kRadians, "0.58 -0.58 0.58 2.09"},
                      // A scalar part of exactly 1 gives angle 0 about (0, 1, 0).
                      ResultCase{CalcOp::Subtract, "1 0 0 0", "1 0 0 0", kRadians, "0 1 0 0"},
                      ResultCase{CalcOp::Add, "0 0 5 0", "3 0 0 0", kRadians, "0 1 0 0"}));

INSTANTIATE_TEST_SUITE_P(
    EngineVectors, GivesResult,
    ::testing::Values(ResultCase{CalcOp::Dot, "1 2 3", "4 -5 6", kRadians, "12"},
                      ResultCase{CalcOp::Cross, "1 2 3", "4 5 6", kRadians, "-3 6 -3"},
                      ResultCase{CalcOp::Cross, "1 0 0", "0 1 0", kRadians, "0 0 1"},
                      ResultCase{CalcOp::Cross, "0 1 0", "1 0 0", kRadians, "0 0 -1"},
                      ResultCase{CalcOp::Angle, "1 0 0", "0 1 0", kPrecision9, "1.570796327"},
                      ResultCase{CalcOp::Angle, "1 0 0", "0 1 0", kDegrees, "90"},
                      ResultCase{CalcOp::Angle, "1 0 0", "-1 0 0", kRadians, "3.14"},
                      ResultCase{CalcOp::Angle, "1 0 0", "-1 0 0", kDegrees, "180"},
                      // Computes to 45.00000000000001 before formatting.
                      ResultCase{CalcOp::Angle, "1 0 0", "1 1 0", kDegrees9, "45"},
                      // Parallel vectors whose cosine ratio rounds just past 1 or -1.
                      ResultCase{CalcOp::Angle, "1 1 1", "1 1 1", kPrecision9, "0"},
                      ResultCase{CalcOp::Angle, "1 1 1", "2 2 2", kPrecision9, "0"},
                      ResultCase{CalcOp::Angle, "1 1 1", "-1 -1 -1", kPrecision9, "3.141592654"},
                      ResultCase{CalcOp::Angle, "0 0 0", "1 2 3", kRadians, "nan"},
                      ResultCase{CalcOp::Angle, "1 2 3", "0 0 0", kDegrees, "nan"},
                      ResultCase{CalcOp::Length, "3 4 12", "", kRadians, "13"},
                      ResultCase{CalcOp::Normalise, "3 4 12", "", kPrecision9,
                                 "0.230769231 0.307692308 0.923076923"},
                      ResultCase{CalcOp::Normalise, "0 0 2 1", "", kRadians, "0 0 1 1"},
                      ResultCase{CalcOp::Normalise, "0 0 0", "", kRadians, "nan nan nan"},
                      ResultCase{CalcOp::Normalise, "0 0 0 1", "", kRadians, "nan nan nan 1"}));

INSTANTIATE_TEST_SUITE_P(
    EngineRotations, GivesResult,
    ::testing::Values(
        // The axis keeps its length; the angle's sign flips.
        ResultCase{CalcOp::InvertRotation, "0 0 2 1", "", kRadians, "0 0 2 -1"},
        ResultCase{CalcOp::InvertRotation, "1 0 0 -0.5", "", kRadians, "1 0 0 0.5"},
        ResultCase{CalcOp::InvertRotation, "1 0 0 0", "", kRadians, "1 0 0 0"},
        // A quarter turn a little past pi/2 leaves x at about -2.05e-10.
        ResultCase{CalcOp::RotateVector, "1 0 0", "0 0 1 1.570796327", kPrecision9, "-0 1 0"},
        ResultCase{CalcOp::RotateVector, "0 0 1 1.570796327", "1 0 0", kPrecision9, "-0 1 0"},
        // At the double nearest pi/2, x computes to about +2.2e-16.
        ResultCase{CalcOp::RotateVector, "1 0 0", "0 0 1 1.5707963267948966", kPrecision9, "0 1 0"},
        // Rotation angles stay in radians whatever the angle unit.
        ResultCase{CalcOp::RotateVector, "1 0 0", "0 0 1 90", kDegrees9,
                   "-0.448073616 0.893996664 0"},
        ResultCase{CalcOp::RotateVector, "1 2 3", "1 1 1 2.094395102", kRadians, "3 1 2"},
        ResultCase{CalcOp::RotateVector, "1 2 3", "2 2 2 2.0943951023931953", kPrecision9, "3 1 2"},
        ResultCase{CalcOp::RotateVector, "1.5 -2.25 3.125", "0 0 1 0", kPrecision9,
                   "1.5 -2.25 3.125"},
        ResultCase{CalcOp::RotateVector, "1 2 3", "0 0 0 1", kRadians, "nan nan nan"}));

INSTANTIATE_TEST_SUITE_P(
    EngineScalarFunctions, GivesResult,
    ::testing::Values(ResultCase{CalcOp::Sin, "30", "", kDegrees, "0.5"},
                      ResultCase{CalcOp::Cos, "60", "", kDegrees, "0.5"},
                      ResultCase{CalcOp::Sin, "90", "", kDegrees, "1"},
                      // The tangent computes to 0.9999999999999999, which rounds up.
                      ResultCase{CalcOp::Tan, "45", "", kDegrees, "1"},
                      ResultCase{CalcOp::Sin, "1.5707963267948966", "", kRadians, "1"},
                      ResultCase{CalcOp::Sin, "1", "", kInverse, "1.57"},
                      ResultCase{CalcOp::Sin, "0.5", "", kInverse, "0.52"},
                      ResultCase{CalcOp::Sin, "0.5", "", kDegreesInverse, "30"},
                      ResultCase{CalcOp::Sin, "1", "", kDegreesInverse, "90"},
                      ResultCase{CalcOp::Cos, "0.5", "", kDegreesInverse, "60"},
                      ResultCase{CalcOp::Tan, "1", "", kDegreesInverse, "45"},
                      ResultCase{CalcOp::Cos, "2", "", kInverse, "nan"},
                      // About 1.633123935319537e16, its integer part shown exactly.
                      ResultCase{CalcOp::Tan, "90", "", kDegrees, "16331239353195370"},
                      ResultCase{CalcOp::Convert, "180", "", kRadians, "3.14"},
                      ResultCase{CalcOp::Convert, "3.141592653589793", "", kDegrees, "180"},
                      ResultCase{CalcOp::Convert, "1", "", kDegrees, "57.3"},
                      ResultCase{CalcOp::Pi, "", "", kRadians, "3.14"},
                      ResultCase{CalcOp::Pi, "", "", kPrecision0, "3"},
                      ResultCase{CalcOp::Pi, "", "", kPrecision9, "3.141592654"},
                      ResultCase{CalcOp::Pi, "", "", kDegrees, "3.14"},
                      // Above 9 figures is taken as 9; a negative precision cuts to the
                      // integer part.
                      ResultCase{CalcOp::Pi, "", "", Settings{.precision = 12}, "3.141592654"},
                      ResultCase{CalcOp::Convert, "154.7", "", Settings{.precision = -1}, "2"}));

} // namespace
