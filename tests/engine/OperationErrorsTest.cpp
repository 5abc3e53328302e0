// The operand errors: each operation's message and help id, which pairings
// are refused, that a refused operation leaves the state as it was, and that
// one-operand operations never read B.
#include "RunHelpers.h"

#include <gtest/gtest.h>

namespace {

const std::string kSameKind =
    "A and B must both be either single scalar\nvalues, 3D vectors or 3D axis-angle rotations.";
const std::string kScalarsOrVectors =
    "A and B must be either single scalar\nvalues, or 3D vectors.";
const std::string kTwoVectors = "A and B must both be 3D vectors.";
const std::string kVector = "A must be a 3D vector.";
const std::string kScalar = "A must be a single scalar value.";
const std::string kRotation = "A must be a 3D axis-angle rotation.";
const std::string kTwoRotations = "A and B must both be 3D axis-angle\nrotations.";
const std::string kRotationAndAxis =
    "A must be a 3D axis-angle rotation and B\na 3D vector, the twist axis.";

struct ErrorCase {
    CalcOp op;
    std::string message;
    int helpId;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << OpName(c.op);
}

class ReportsError : public ::testing::TestWithParam<ErrorCase> {};

// A two-field text is of no kind, so every operation that reads it refuses.
TEST_P(ReportsError, WhenOperandsAreOfNoKind) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(RunOp(c.op, "1 2", "1 2"), Outcome(CalcError{c.message, c.helpId}));
}

// The state comes back exactly as it went in, Result included.
TEST_P(ReportsError, AndLeavesTheStateUntouched) {
    CalcState state{
        {.precision = 4, .angleType = AngleUnit::Degrees, .eulerOrder = "ZXZ", .scalarLast = true},
        "1 2",
        "x",
        "previous result"};
    const CalcState before = state;
    bool asked = false;
    OperationInputs inputs{true, [&] {
                               asked = true;
                               return ReflectAxes{true, true, true};
                           }};
    EXPECT_TRUE(RunOperation(GetParam().op, state, inputs).has_value());
    EXPECT_EQ(state.aText, before.aText);
    EXPECT_EQ(state.bText, before.bText);
    EXPECT_EQ(state.resultText, before.resultText);
    EXPECT_EQ(static_cast<const CalcSettings&>(state), before);
    EXPECT_FALSE(asked);
}

INSTANTIATE_TEST_SUITE_P(
    EngineAllThatCanFail, ReportsError,
    ::testing::Values(
        ErrorCase{CalcOp::Add, kSameKind, 3000}, ErrorCase{CalcOp::Subtract, kSameKind, 3001},
        ErrorCase{CalcOp::Multiply, kScalarsOrVectors, 3002},
        ErrorCase{CalcOp::Divide, kScalarsOrVectors, 3003},
        ErrorCase{CalcOp::Dot, kTwoVectors, 3004}, ErrorCase{CalcOp::Cross, kTwoVectors, 3005},
        ErrorCase{CalcOp::Angle, kTwoVectors, 3006},
        ErrorCase{CalcOp::Normalise, "A must be a 3D vector or a\n3D axis-angle rotation.", 3007},
        ErrorCase{CalcOp::Reflect, kVector, 3008}, ErrorCase{CalcOp::Length, kVector, 3009},
        ErrorCase{CalcOp::Sin, kScalar, 3010}, ErrorCase{CalcOp::Cos, kScalar, 3011},
        ErrorCase{CalcOp::Tan, kScalar, 3012},
        ErrorCase{CalcOp::InvertRotation, "A must be a 3D axis-angle rotation.", 3013},
        ErrorCase{CalcOp::RotateVector,
                  "Either A or B must be a 3D vector and the\nother must be a 3D axis-angle "
                  "rotation.",
                  3014},
        ErrorCase{CalcOp::Convert, kScalar, 3024}, ErrorCase{CalcOp::Quaternion, kRotation, 3025},
        ErrorCase{CalcOp::Matrix, kRotation, 3026}, ErrorCase{CalcOp::Euler, kRotation, 3027},
        ErrorCase{CalcOp::FromQuaternion,
                  "A must be a quaternion: four numbers,\nw x y z (x y z w with the scalar last).",
                  3028},
        ErrorCase{CalcOp::FromMatrix, "A must be a 3x3 matrix: nine numbers,\nrow by row.", 3029},
        ErrorCase{CalcOp::FromEuler,
                  "A must be three Euler angles, in the order\nof the Euler sequence.", 3030},
        ErrorCase{CalcOp::FromTo, kTwoVectors, 3031}, ErrorCase{CalcOp::LookAt, kTwoVectors, 3032},
        ErrorCase{CalcOp::Slerp, kTwoRotations, 3033},
        ErrorCase{CalcOp::Difference, kTwoRotations, 3034},
        ErrorCase{CalcOp::RotationAngle,
                  "A must be a 3D axis-angle rotation, and B\nanother one or empty.", 3035},
        ErrorCase{CalcOp::Project, kTwoVectors, 3036}, ErrorCase{CalcOp::Reject, kTwoVectors, 3037},
        ErrorCase{CalcOp::ReflectInPlane, kTwoVectors, 3038},
        ErrorCase{CalcOp::Swing, kRotationAndAxis, 3039},
        ErrorCase{CalcOp::Twist, kRotationAndAxis, 3040},
        ErrorCase{CalcOp::FromAxisAngle, "A must be an axis x y z and an angle:\nfour numbers.",
                  3041},
        ErrorCase{CalcOp::AxisAngle, kRotation, 3042}));

TEST(EnginePi, NeverFailsAndReadsNothing) {
    EXPECT_EQ(RunOp(CalcOp::Pi, "1 2", std::string("\0garbage", 8)), Outcome("3.14"));
}

// Pairings an operation does not accept, although each text is of some kind.
struct RefusedCase {
    CalcOp op;
    std::string a;
    std::string b;
    int helpId;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << OpName(c.op) << " '" << c.a << "' '" << c.b << "'";
}

class Refuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refuses, ThisPairing) {
    const Outcome outcome = RunOp(GetParam().op, GetParam().a, GetParam().b);
    ASSERT_TRUE(std::holds_alternative<CalcError>(outcome));
    EXPECT_EQ(std::get<CalcError>(outcome).helpId, GetParam().helpId);
}

INSTANTIATE_TEST_SUITE_P(
    EngineMixedKinds, Refuses,
    ::testing::Values(RefusedCase{CalcOp::Add, "1", "2 3 4", 3000},
                      RefusedCase{CalcOp::Add, "1", "1 2 3", 3000},
                      RefusedCase{CalcOp::Subtract, "1 2 3", "1 2 3 4", 3001},
                      RefusedCase{CalcOp::Multiply, "1 2 3 4", "2", 3002},
                      RefusedCase{CalcOp::Divide, "1 2 3", "1 2 3 4", 3003},
                      RefusedCase{CalcOp::Dot, "1 2 3 4", "1 2 3", 3004},
                      RefusedCase{CalcOp::Dot, "1 2 3", "1", 3004},
                      RefusedCase{CalcOp::Cross, "1 2 3", "1 2 3 4", 3005},
                      RefusedCase{CalcOp::Angle, "2", "1 2 3", 3006},
                      RefusedCase{CalcOp::Normalise, "5", "", 3007},
                      RefusedCase{CalcOp::Length, "1 2 3 4", "", 3009},
                      RefusedCase{CalcOp::Sin, "1 2 3", "", 3010},
                      RefusedCase{CalcOp::InvertRotation, "1 2 3", "", 3013},
                      RefusedCase{CalcOp::InvertRotation, "1", "", 3013},
                      RefusedCase{CalcOp::RotateVector, "1 2 3", "4 5 6", 3014},
                      RefusedCase{CalcOp::RotateVector, "1 2 3 4", "1 2 3 4", 3014},
                      RefusedCase{CalcOp::RotateVector, "2", "1 2 3 4", 3014},
                      RefusedCase{CalcOp::RotateVector, "1 2 3", "2", 3014},
                      RefusedCase{CalcOp::Convert, "", "", 3024},
                      RefusedCase{CalcOp::FromTo, "1 2 3", "1 2 3 4", 3031},
                      RefusedCase{CalcOp::Slerp, "1 2 3 4", "1 2 3", 3033},
                      RefusedCase{CalcOp::Swing, "1 2 3", "1 2 3 4", 3039},
                      RefusedCase{CalcOp::FromAxisAngle, "1 2 3", "", 3041}));

// One-operand operations succeed whatever B holds, even text of no kind with
// a NUL inside it.
class IgnoresB : public ::testing::TestWithParam<std::pair<CalcOp, std::string>> {};

TEST_P(IgnoresB, WhateverItHolds) {
    const auto& [op, a] = GetParam();
    const Outcome withGarbage = RunOp(op, a, std::string("1 2\0x", 5));
    const Outcome withEmpty = RunOp(op, a, "");
    ASSERT_TRUE(std::holds_alternative<std::string>(withGarbage)) << OpName(op);
    EXPECT_EQ(withGarbage, withEmpty) << OpName(op);
}

INSTANTIATE_TEST_SUITE_P(
    EngineOneOperand, IgnoresB,
    ::testing::Values(std::pair{CalcOp::Length, "3 4 12"}, std::pair{CalcOp::Normalise, "3 4 12"},
                      std::pair{CalcOp::Normalise, "0 0 2 1"}, std::pair{CalcOp::Reflect, "1 2 3"},
                      std::pair{CalcOp::Sin, "1"}, std::pair{CalcOp::Cos, "1"},
                      std::pair{CalcOp::Tan, "1"}, std::pair{CalcOp::InvertRotation, "0 0 1 1"},
                      std::pair{CalcOp::Convert, "1"}, std::pair{CalcOp::Pi, ""},
                      std::pair{CalcOp::FromAxisAngle, "0 0 1 1"},
                      std::pair{CalcOp::AxisAngle, "0 0 1 1"}));

// The codes either side of the table's: one before Add, one after Axis-angle.
TEST(EngineRunOperation, RefusesACodeOutsideTheTable) {
    CalcState state;
    state.resultText = "kept";
    state.aText = "1 0 0 1";
    EXPECT_EQ(RunOperation(static_cast<CalcOp>(1028), state)->message, "Unknown operation.");
    EXPECT_EQ(RunOperation(static_cast<CalcOp>(1064), state)->message, "Unknown operation.");
    EXPECT_EQ(state.resultText, "kept");
}

// Texts the caller holds are the operands: the state's own are neither read
// nor changed, whether the operation succeeds or fails.
TEST(EngineRunOperationOnTexts, ReadsTheGivenTextsOnly) {
    CalcState state;
    state.aText = "not a number";
    state.bText = "9 9 9";
    EXPECT_FALSE(RunOperationOnTexts(CalcOp::Cross, "1 0 0", "0 1 0", state).has_value());
    EXPECT_EQ(state.resultText, "0 0 1");
    EXPECT_TRUE(RunOperationOnTexts(CalcOp::Cross, "1 0", "0 1 0", state).has_value());
    EXPECT_EQ(state.resultText, "0 0 1");
    EXPECT_EQ(state.aText, "not a number");
    EXPECT_EQ(state.bText, "9 9 9");
}

} // namespace
