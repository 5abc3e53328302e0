// Only Angle, Sin, Cos, Tan and Convert consult the angle unit, and only Sin,
// Cos and Tan the inverse flag: every other operation gives the same text
// whatever they hold.
#include "RunHelpers.h"
#include "engine/AngleUnits.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

// The factors are the double quotients of pi and 180, to the last bit.
static_assert(kRadiansPerDegree == std::numbers::pi / 180);
static_assert(kDegreesPerRadian == 180 / std::numbers::pi);

struct TypicalCase {
    CalcOp op;
    std::string a;
    std::string b;
};

void PrintTo(const TypicalCase& c, std::ostream* os) {
    *os << OpName(c.op);
}

class IgnoresUnitAndInverse : public ::testing::TestWithParam<TypicalCase> {};

TEST_P(IgnoresUnitAndInverse, GivesTheSameResult) {
    const TypicalCase& c = GetParam();
    const Outcome plain = RunOp(c.op, c.a, c.b, kPrecision9);
    ASSERT_TRUE(std::holds_alternative<std::string>(plain));
    const Settings degrees{.precision = 9, .angleType = AngleUnit::Degrees};
    const Settings degreesInverse{.precision = 9, .angleType = AngleUnit::Degrees, .inverse = true};
    EXPECT_EQ(RunOp(c.op, c.a, c.b, degrees), plain);
    EXPECT_EQ(RunOp(c.op, c.a, c.b, degreesInverse), plain);
}

INSTANTIATE_TEST_SUITE_P(EngineOperations, IgnoresUnitAndInverse,
                         ::testing::Values(TypicalCase{CalcOp::Add, "0 0 1 1", "1 0 0 2"},
                                           TypicalCase{CalcOp::Subtract, "0 0 1 1", "1 0 0 2"},
                                           TypicalCase{CalcOp::Multiply, "2", "1 2 3"},
                                           TypicalCase{CalcOp::Divide, "1 2 3", "7"},
                                           TypicalCase{CalcOp::Dot, "1 2 3", "4 5 6"},
                                           TypicalCase{CalcOp::Cross, "1 2 3", "4 5 6"},
                                           TypicalCase{CalcOp::Normalise, "1 2 3 45", ""},
                                           TypicalCase{CalcOp::Reflect, "1 2 3", ""},
                                           TypicalCase{CalcOp::Length, "1 2 3", ""},
                                           TypicalCase{CalcOp::InvertRotation, "1 2 3 45", ""},
                                           TypicalCase{CalcOp::RotateVector, "1 2 3", "0 0 1 45"},
                                           TypicalCase{CalcOp::Pi, "", ""}));

} // namespace
