// Operations asked of the window run through the engine's frame: the boxes
// in, the result out, or one error box and nothing changed.
#include "MainWindowFixture.h"

namespace mainwindow_test {
namespace {

TEST_F(MainWindowTest, CrossOfTheTypedOperandsShowsInTheResult) {
    Open([&] {
        Type(kInputA, "1 2 3");
        Type(kInputB, "4 5 6");
        Post(CalcOp::Cross);
        EXPECT_EQ(Text(kResult), "-3 6 -3");
        EXPECT_EQ(Text(kInputA), "1 2 3");
        EXPECT_EQ(Text(kInputB), "4 5 6");
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindowTest, OperandsOfTheWrongKindShowTheErrorAndChangeNoBox) {
    Open([&] {
        Post(CalcOp::Pi);
        Type(kInputA, "1 2 3 4");
        Type(kInputB, "4 5 6");
        Click(kDegrees);
        Post(CalcOp::Dot);
        EXPECT_EQ(Text(kResult), "3.14");
        EXPECT_EQ(Text(kInputA), "1 2 3 4");
        EXPECT_EQ(Text(kInputB), "4 5 6");
        EXPECT_EQ(Text(kPrecision), "2");
        EXPECT_TRUE(Button(kDegrees)->isChecked());
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "A and B must both be 3D vectors.");
    EXPECT_EQ(boxes[0].helpId, 3004);
}

TEST_F(MainWindowTest, TheAngleButtonsAndTheInverseFlagReachTheEngine) {
    struct Case {
        const char* a;
        int unitButton;
        bool inverse;
        const char* result;
    };
    const Case cases[] = {
        {"90", kDegrees, false, "1"},
        {"0.5", kDegrees, true, "30"},
        {"0.5", kRadians, true, "0.52"},
    };
    Open([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.a << " inverse " << c.inverse);
            Type(kInputA, c.a);
            Click(c.unitButton);
            Post(CalcOp::Sin, c.inverse);
            EXPECT_EQ(Text(kResult), c.result);
        }
    });
    EXPECT_TRUE(boxes.empty());
}

// The precision follows the box only when the box loses the focus.
TEST_F(MainWindowTest, LeavingThePrecisionBoxTakesAWholeNumberUpToNineElseNine) {
    struct Case {
        const char* typed;
        const char* box; // after Tab
        int precision;   // held afterwards
        const char* pi;  // Pi at that precision
    };
    const Case cases[] = {
        {"4", "4", 4, "3.1416"},       {"0", "0", 0, "3"},          {"9", "9", 9, "3.141592654"},
        {"12", "9", 9, "3.141592654"}, {"", "9", 9, "3.141592654"},
    };
    Open([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            Type(kPrecision, c.typed);
            if (*c.typed == '\0') {
                QTest::keyClick(Edit(kPrecision), Qt::Key_Delete);
            }
            QTest::keyClick(Edit(kPrecision), Qt::Key_Tab);
            EXPECT_NE(window.focusWidget(), Edit(kPrecision));
            EXPECT_EQ(Text(kPrecision), c.box);
            int precision = 0, angleType = 0, onTop = 0;
            window.GetSettings(precision, angleType, onTop);
            EXPECT_EQ(precision, c.precision);
            Post(CalcOp::Pi);
            EXPECT_EQ(Text(kResult), c.pi);
        }
    });
}

TEST_F(MainWindowTest, TypingOrSpinningChangesThePrecisionOnlyOnceTheBoxIsLeft) {
    Open([&] {
        Type(kPrecision, "4");
        Post(CalcOp::Pi);
        EXPECT_EQ(Text(kResult), "3.14");

        QTest::keyClick(Edit(kPrecision), Qt::Key_Up); // the spin control's arrow key
        EXPECT_EQ(Text(kPrecision), "5");
        Post(CalcOp::Pi);
        EXPECT_EQ(Text(kResult), "3.14");

        QTest::keyClick(Edit(kPrecision), Qt::Key_Tab);
        Post(CalcOp::Pi);
        EXPECT_EQ(Text(kResult), "3.14159");
    });
}

TEST_F(MainWindowTest, AStoredPrecisionAboveNineGivesNineFiguresUntilTheBoxIsLeft) {
    window.SetSettings(15, 0, 0);
    Open([&] {
        Post(CalcOp::Pi);
        EXPECT_EQ(Text(kResult), "3.141592654");
        EXPECT_EQ(window.PrecisionText(), "9"); // the first exchange read the box
    });
    int precision = 0, angleType = 0, onTop = 0;
    window.GetSettings(precision, angleType, onTop);
    EXPECT_EQ(precision, 15);
}

TEST_F(MainWindowTest, ReflectWithoutAnAxesSourceChoosesNoAxis) {
    Open([&] {
        Type(kInputA, "1 2 3");
        Post(CalcOp::Reflect);
        EXPECT_EQ(Text(kResult), "1 2 3");
    });
}

TEST_F(MainWindowTest, ReflectAsksTheAxesSourceOnlyForAVector) {
    int asked = 0;
    window.SetReflectAxesSource([&] {
        ++asked;
        return ReflectAxes{true, false, true};
    });
    Open([&] {
        Type(kInputA, "1 2 3");
        Post(CalcOp::Reflect);
        EXPECT_EQ(Text(kResult), "-1 2 -3");
        Type(kInputA, "5");
        Post(CalcOp::Reflect);
        EXPECT_EQ(Text(kResult), "-1 2 -3");
    });
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "A must be a 3D vector.");
    EXPECT_EQ(boxes[0].helpId, 3008);
}

} // namespace
} // namespace mainwindow_test
