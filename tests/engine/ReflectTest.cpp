// Reflect asks for its axes only once A has read as a vector, and negates
// the chosen components.
#include "RunHelpers.h"

#include <gtest/gtest.h>

namespace {

// Counts the questions and answers with a fixed choice.
struct AxesSpy {
    ReflectAxes answer;
    int asked = 0;

    AskReflectAxes Callable() {
        return [this] {
            ++asked;
            return answer;
        };
    }
};

struct ReflectCase {
    ReflectAxes axes;
    std::string a;
    std::string expected;
};

class Reflects : public ::testing::TestWithParam<ReflectCase> {};

TEST_P(Reflects, TheChosenAxesAskedOnce) {
    AxesSpy spy{GetParam().axes};
    EXPECT_EQ(RunOp(CalcOp::Reflect, GetParam().a, "", kRadians, spy.Callable()),
              Outcome(GetParam().expected));
    EXPECT_EQ(spy.asked, 1);
}

INSTANTIATE_TEST_SUITE_P(EngineAxes, Reflects,
                         ::testing::Values(ReflectCase{{true, false, true}, "1 2 3", "-1 2 -3"},
                                           ReflectCase{{false, false, false}, "1 2 3", "1 2 3"},
                                           ReflectCase{{false, true, false}, "1 2 3", "1 -2 3"},
                                           ReflectCase{{true, true, true}, "1 -2 0", "-1 2 0"}));

TEST(EngineReflect, DoesNotAskWhenAIsNoVector) {
    for (const std::string a : {"1 2 3 4", "5", "", "1 2", "x"}) {
        AxesSpy spy{{true, true, true}};
        const Outcome outcome = RunOp(CalcOp::Reflect, a, "1 2 3", kRadians, spy.Callable());
        EXPECT_EQ(outcome, Outcome(CalcError{"A must be a 3D vector.", 3008})) << a;
        EXPECT_EQ(spy.asked, 0) << a;
    }
}

TEST(EngineReflect, WithNoOneToAskChoosesNoAxis) {
    EXPECT_EQ(RunOp(CalcOp::Reflect, "1 2 3", ""), Outcome("1 2 3"));
}

} // namespace
