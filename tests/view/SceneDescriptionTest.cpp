// The sentence the 3D view gives screen readers.
#include "ui/view/SceneDescription.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneDescriptionTest, SaysWhatIsDrawn) {
    struct Case {
        const char *a, *b, *result;
        const char* sentence;
    };
    // clang-format off
    const Case cases[] = {
        {"1 2 3", "4 5 6", "-3.00 6.00 -3.00",
         "A = (1, 2, 3), B = (4, 5, 6), Result = (-3, 6, -3); rotation: none"},
        {"0 0 1 1.5707963267948966", "1 0 0", "0.00 1.00 0.00",
         "A = rotation of 1.5708 rad about (0, 0, 1), B = (1, 0, 0), Result = (0, 1, 0); "
         "rotation: A turns B into (0, 1, 0)"},
        {"1 0 0", "0 1 0 3", "",
         "A = (1, 0, 0), B = rotation of 3 rad about (0, 1, 0), Result empty; "
         "rotation: B turns A into (-0.989992, 0, -0.14112)"},
        {"0 0 1 1", "0 1 0 -2", "",
         "A = rotation of 1 rad about (0, 0, 1), B = rotation of -2 rad about (0, 1, 0), "
         "Result empty; rotation: A by 1 rad about (0, 0, 1); B by -2 rad about (0, 1, 0)"},
        {"", "x", "2", "A empty, B not a vector or rotation, Result = 2; rotation: none"},
        {"1e999 0 0", "0 0 0 1", "-0.0",
         "A not finite, B a rotation about no axis, Result = 0; rotation: none"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeScene(BuildScene({c.a, c.b, c.result})), c.sentence);
    }
}

} // namespace
