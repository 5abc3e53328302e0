// The scene the 3D view draws, built from the texts of A, B and Result: what
// is drawn, how it is scaled, and the captions for what is not drawn.
#include "ui/view/ViewScene.h"

#include <array>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kClose = 1e-12;

void ExpectNear(const CVector3& actual, const CVector3& expected, double tolerance = kClose) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool IsFinite(const CVector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(ViewSceneTest, VectorsAreArrowsScaledSoTheLongestIsOneLong) {
    const ViewScene scene = BuildScene({"1 2 3", "4 5 6", "-3.00 6.00 -3.00"});
    ASSERT_EQ(scene.arrows.size(), 3u);
    const double longest = std::sqrt(77.0); // B
    const char* labels[] = {"A", "B", "R"};
    const CVector3 values[] = {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}};
    for (std::size_t index = 0; index < 3; ++index) {
        const SceneArrow& arrow = scene.arrows[index];
        EXPECT_EQ(arrow.label, labels[index]);
        EXPECT_FALSE(arrow.turnedImage);
        EXPECT_FALSE(arrow.tooShort);
        ExpectNear(arrow.tip, values[index].Divide(longest));
    }
    EXPECT_EQ(scene.arrows[2].valueText, "(-3, 6, -3)");
    EXPECT_NEAR(scene.unit, longest, kClose);
    // A grid square of 2 (the first of 1, 2, 5 x 10^n at least 8.77 / 5),
    // and grid lines far enough out to pass the longest tip.
    EXPECT_EQ(scene.captions, std::vector<std::string>{"Grid square: 2"});
    EXPECT_NEAR(scene.gridStep, 2 / longest, kClose);
    EXPECT_GE(scene.gridStep * scene.gridHalfLines, 1.0);
    EXPECT_TRUE(scene.rotations.empty());
    EXPECT_TRUE(scene.rotationClauses.empty());
}

TEST(ViewSceneTest, WhatIsNotDrawnIsNamedInACaption) {
    struct Case {
        const char* b;
        OperandReading reading;
        const char* caption;
    };
    // clang-format off
    const Case cases[] = {
        {"",              OperandReading::Empty,      "B: empty"},
        {"  \t ",         OperandReading::Empty,      "B: empty"},
        {"abc",           OperandReading::Unreadable, "B: not a vector or rotation"},
        {"1 2",           OperandReading::Unreadable, "B: not a vector or rotation"},
        {"1 2 3 4 5",     OperandReading::Unreadable, "B: not a vector or rotation"},
        {"2.5",           OperandReading::Scalar,     "B = 2.5 (a scalar, not drawn)"},
        {"1e999 0 0",     OperandReading::NonFinite,  "B: not finite"},
        {"0 0 1 1e999",   OperandReading::NonFinite,  "B: not finite"},
        {"-1e999",        OperandReading::NonFinite,  "B: not finite"},
        {"0 0 0 1",       OperandReading::NoAxis,     "B: a rotation about no axis"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        const ViewScene scene = BuildScene({"1 0 0", c.b, ""});
        EXPECT_EQ(scene.operands[1].reading, c.reading);
        ASSERT_EQ(scene.arrows.size(), 1u);
        EXPECT_EQ(scene.arrows[0].label, "A");
        EXPECT_TRUE(scene.rotations.empty());
        const std::vector<std::string> expected = {c.caption, "Result: empty", "Grid square: 0.2"};
        EXPECT_EQ(scene.captions, expected);
    }
}

TEST(ViewSceneTest, RotationTurningTheOtherBoxsVectorShowsImageArcAndPath) {
    const ViewScene scene = BuildScene({"0 0 2 1.5707963267948966", "3 0 0", ""});
    ASSERT_EQ(scene.arrows.size(), 2u);
    EXPECT_EQ(scene.arrows[0].label, "B");
    ExpectNear(scene.arrows[0].tip, {1, 0, 0});
    EXPECT_EQ(scene.arrows[1].label, "B'");
    EXPECT_TRUE(scene.arrows[1].turnedImage);
    ExpectNear(scene.arrows[1].tip, {0, 1, 0});
    EXPECT_EQ(scene.arrows[1].valueText, "(0, 3, 0)");

    ASSERT_EQ(scene.rotations.size(), 1u);
    const SceneRotation& rotation = scene.rotations[0];
    EXPECT_EQ(rotation.label, "A");
    ExpectNear(rotation.axis, {0, 0, 1});
    // The arc starts beside B, so it turns the way B does.
    ExpectNear(rotation.arcStart, {1, 0, 0});
    EXPECT_DOUBLE_EQ(rotation.sweep, std::numbers::pi / 2);

    // The path runs from B's tip to its image, around the axis.
    ASSERT_EQ(scene.paths.size(), 1u);
    const std::vector<CVector3>& path = scene.paths[0].points;
    ASSERT_GE(path.size(), 3u);
    ExpectNear(path.front(), scene.arrows[0].tip);
    ExpectNear(path.back(), scene.arrows[1].tip);
    for (const CVector3& point : path) {
        EXPECT_NEAR(point.Length(), 1.0, kClose);
        EXPECT_GE(point.x, -kClose);
        EXPECT_GE(point.y, -kClose);
    }
    EXPECT_EQ(scene.rotationClauses, std::vector<std::string>{"A turns B into (0, 3, 0)"});
}

TEST(ViewSceneTest, ARotationInBTurnsAsVectorAndANegativeAngleTurnsBack) {
    const ViewScene scene = BuildScene({"0 1 0", "1 0 0 -1.5707963267948966", ""});
    ASSERT_EQ(scene.arrows.size(), 2u);
    EXPECT_EQ(scene.arrows[1].label, "A'");
    ExpectNear(scene.arrows[1].tip, {0, 0, -1});
    ASSERT_EQ(scene.paths.size(), 1u);
    ExpectNear(scene.paths[0].points.back(), {0, 0, -1});
}

TEST(ViewSceneTest, TheArcTurnsWithinOneFullTurnKeepingTheSign) {
    const double pi = std::numbers::pi;
    struct Case {
        double angle;
        double sweep;
    };
    const Case cases[] = {
        {0.0, 0.0},       {1.0, 1.0}, {-1.0, -1.0}, {7.0, 7.0 - 2 * pi}, {-7.0, -(7.0 - 2 * pi)},
        {4 * pi, 2 * pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        std::array<char, 32> angle{};
        const auto end = std::to_chars(angle.data(), angle.data() + angle.size(), c.angle).ptr;
        const ViewScene scene = BuildScene({"1 0 0 " + std::string(angle.data(), end), "", ""});
        ASSERT_EQ(scene.rotations.size(), 1u);
        EXPECT_NEAR(scene.rotations[0].sweep, c.sweep, 1e-12);
        EXPECT_EQ(scene.rotationClauses.size(), 1u);
    }
}

TEST(ViewSceneTest, TwoRotationsShowTwoArcsAndTurnNothing) {
    const ViewScene scene = BuildScene({"0 0 1 1", "0 1 0 2", "0.3 0.2 0.1 0.5"});
    ASSERT_EQ(scene.rotations.size(), 3u);
    EXPECT_TRUE(scene.arrows.empty());
    EXPECT_TRUE(scene.paths.empty());
    EXPECT_LT(scene.rotations[0].arcRadius, scene.rotations[1].arcRadius);
    EXPECT_LT(scene.rotations[1].arcRadius, scene.rotations[2].arcRadius);
    for (const SceneRotation& rotation : scene.rotations) {
        EXPECT_NEAR(rotation.axis.Length(), 1.0, kClose);
        EXPECT_NEAR(rotation.arcStart.Length(), 1.0, kClose);
        EXPECT_NEAR(rotation.arcStart.Dot(rotation.axis), 0.0, kClose);
    }
    // No vector: no scale to give.
    EXPECT_TRUE(scene.captions.empty());
}

TEST(ViewSceneTest, VectorsOfVeryDifferentLengthsStayVisible) {
    const ViewScene scene = BuildScene({"1000 0 0", "0 19 0", "0 0 21"});
    ASSERT_EQ(scene.arrows.size(), 3u);
    ExpectNear(scene.arrows[0].tip, {1, 0, 0});
    EXPECT_FALSE(scene.arrows[0].tooShort);
    EXPECT_TRUE(scene.arrows[1].tooShort);  // 1.9%
    EXPECT_FALSE(scene.arrows[2].tooShort); // 2.1%
    EXPECT_EQ(scene.captions[0], "B is under 2% of the longest arrow: marked with a ring");
}

// Every finite scale, from the smallest subnormal to the largest doubles,
// gets a grid of round squares a fifth or more of the longest arrow: the
// square is found in decimal, so it never rounds to 0 or overflows, and its
// caption names the round number, not its nearest double.
TEST(ViewSceneTest, HugeTinyAndZeroVectorsGiveAFinitePicture) {
    struct Case {
        const char *a, *b;
        const char* gridCaption; // null: none
    };
    // clang-format off
    const Case cases[] = {
        {"1.7e308 -1.7e308 1.7e308", "1e-300 0 0", "Grid square: 1e+308"}, // the unit overflows
        {"1.7976931348623157e308 0 0", "",         "Grid square: 5e+307"}, // the largest double
        {"1e308 1e308 1e308",        "",           "Grid square: 5e+307"},
        {"1e281 0 0",                "",           "Grid square: 2e+280"},
        {"1e280 0 0",                "",           "Grid square: 2e+279"},
        {"1e200 1e200 1e200",        "0 0 1 3",    "Grid square: 5e+199"},
        {"1e-280 0 0",               "",           "Grid square: 2e-281"},
        {"1e-281 0 0",               "",           "Grid square: 2e-282"},
        {"2.2250738585072014e-308 0 0", "",        "Grid square: 5e-309"}, // the least normal
        {"1e-320 0 0",               "0 2e-320 0", "Grid square: 5e-321"}, // subnormal
        {"1e-320 0 0",               "",           "Grid square: 2e-321"},
        {"1e-323 0 0",               "",           "Grid square: 2e-324"},
        {"4.9406564584124654e-324 0 0", "",        "Grid square: 1e-324"}, // the least double
        {"0 -1e-323 0",              "0 0 1 1e-300", "Grid square: 2e-324"},
        {"0 0 0",                    "0 0 0",      nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const ViewScene scene = BuildScene({c.a, c.b, ""});
        for (const SceneArrow& arrow : scene.arrows) {
            EXPECT_TRUE(IsFinite(arrow.tip)) << arrow.label;
            EXPECT_LE(arrow.tip.Length(), 1.0 + kClose) << arrow.label;
        }
        for (const ScenePath& path : scene.paths) {
            for (const CVector3& point : path.points) {
                EXPECT_TRUE(IsFinite(point));
            }
        }
        EXPECT_TRUE(std::isfinite(scene.gridStep) && scene.gridStep > 0);
        EXPECT_GT(scene.gridHalfLines, 0);
        if (c.gridCaption == nullptr) {
            EXPECT_TRUE(scene.captions.empty() ||
                        scene.captions.back().rfind("Grid square: ", 0) != 0);
            continue;
        }
        ASSERT_FALSE(scene.captions.empty());
        EXPECT_EQ(scene.captions.back(), c.gridCaption);
        // A square is at least a fifth of the longest arrow and the grid
        // reaches past its tip, in a handful of lines.
        EXPECT_GE(scene.gridStep, 0.2 * (1 - 1e-9));
        EXPECT_LE(scene.gridStep, 1.0);
        EXPECT_GE(scene.gridStep * scene.gridHalfLines, 1.0 - 1e-9);
        EXPECT_LE(scene.gridHalfLines, 5);
    }
}

TEST(ViewSceneTest, ATextIsSettledWhenItReadsAsAValueOrIsEmpty) {
    EXPECT_TRUE(IsSettledOperand(""));
    EXPECT_TRUE(IsSettledOperand("1 2 3"));
    EXPECT_TRUE(IsSettledOperand("1 2 3 4"));
    EXPECT_TRUE(IsSettledOperand("5"));
    EXPECT_TRUE(IsSettledOperand("1e999"));
    EXPECT_FALSE(IsSettledOperand("1 2"));
    EXPECT_FALSE(IsSettledOperand("1 2 3 4 5"));
    EXPECT_FALSE(IsSettledOperand("1 2 x"));
}

TEST(ViewSceneTest, ShortNumbersHaveSixFiguresAndNoLocale) {
    EXPECT_EQ(ShortNumber(1.0), "1");
    EXPECT_EQ(ShortNumber(-3.0), "-3");
    EXPECT_EQ(ShortNumber(-0.0), "0");
    EXPECT_EQ(ShortNumber(1.0 / 3), "0.333333");
    EXPECT_EQ(ShortNumber(1.5e300), "1.5e+300");
    EXPECT_EQ(ShortNumber(1234567.0), "1.23457e+06");
    EXPECT_EQ(ShortVector({6.123233995736766e-17, 1, -2}), "(0, 1, -2)");
    EXPECT_EQ(ShortVector({1e-300, 0, 0}), "(1e-300, 0, 0)");
}

} // namespace
