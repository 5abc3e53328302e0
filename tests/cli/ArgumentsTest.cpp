// The command line: what each form of arguments asks for, and which are
// usage errors.
#include "cli/Arguments.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

Command Parse(std::vector<std::string_view> args) {
    return ParseArguments(args);
}

struct RequestCase {
    std::vector<std::string_view> args;
    CalcOp op;
    std::string a;
    std::string b;
    int precision;
    bool degrees;
    bool inverse;
    ReflectAxes axes;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.args);
}

class ParsesRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ParsesRequest, WithTheseFields) {
    const RequestCase& c = GetParam();
    const Command command = Parse(c.args);
    ASSERT_TRUE(std::holds_alternative<CalcRequest>(command));
    const CalcRequest& r = std::get<CalcRequest>(command);
    EXPECT_EQ(r.op->code, c.op);
    EXPECT_EQ(r.a, c.a);
    EXPECT_EQ(r.b, c.b);
    EXPECT_EQ(r.precision, c.precision);
    EXPECT_EQ(r.degrees, c.degrees);
    EXPECT_EQ(r.inverse, c.inverse);
    EXPECT_EQ(r.axes.x, c.axes.x);
    EXPECT_EQ(r.axes.y, c.axes.y);
    EXPECT_EQ(r.axes.z, c.axes.z);
}

INSTANTIATE_TEST_SUITE_P(
    CalcArgumentForms, ParsesRequest,
    ::testing::Values(
        RequestCase{{"pi"}, CalcOp::Pi, "", "", 2, false, false, {}},
        RequestCase{{"--precision", "9", "--degrees", "--inverse", "sin", "0.5"},
                    CalcOp::Sin,
                    "0.5",
                    "",
                    9,
                    true,
                    true,
                    {}},
        RequestCase{
            {"--precision=-3", "convert", "1"}, CalcOp::Convert, "1", "", -3, false, false, {}},
        RequestCase{{"--precision", "+12", "pi"}, CalcOp::Pi, "", "", 12, false, false, {}},
        // Beyond int, held at its ends: still "above 9" or "below 0".
        RequestCase{{"--precision", "99999999999999999999", "pi"},
                    CalcOp::Pi,
                    "",
                    "",
                    INT_MAX,
                    false,
                    false,
                    {}},
        RequestCase{{"--precision", "-99999999999999999999", "pi"},
                    CalcOp::Pi,
                    "",
                    "",
                    INT_MIN,
                    false,
                    false,
                    {}},
        // Negative numbers after the operation are operands.
        RequestCase{{"add", "-1", "-2 3 -"}, CalcOp::Add, "-1", "-2 3 -", 2, false, false, {}},
        RequestCase{{"divide", "1", "-"}, CalcOp::Divide, "1", "-", 2, false, false, {}},
        RequestCase{{"angle", "1 0 0", "0 1 0", "--degrees"},
                    CalcOp::Angle,
                    "1 0 0",
                    "0 1 0",
                    2,
                    true,
                    false,
                    {}},
        RequestCase{{"--axes", "xz", "reflect", "1 2 3"},
                    CalcOp::Reflect,
                    "1 2 3",
                    "",
                    2,
                    false,
                    false,
                    {true, false, true}},
        RequestCase{{"reflect", "--axes=yyy", "1 2 3"},
                    CalcOp::Reflect,
                    "1 2 3",
                    "",
                    2,
                    false,
                    false,
                    {false, true, false}},
        RequestCase{{"--", "rotate", "--degrees", "1 2 3"},
                    CalcOp::RotateVector,
                    "--degrees",
                    "1 2 3",
                    2,
                    false,
                    false,
                    {}}));

class RefusesArguments : public ::testing::TestWithParam<std::vector<std::string_view>> {};

TEST_P(RefusesArguments, AsAUsageError) {
    EXPECT_TRUE(std::holds_alternative<UsageError>(Parse(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(
    CalcUsageErrors, RefusesArguments,
    ::testing::Values(std::vector<std::string_view>{}, std::vector<std::string_view>{"frob"},
                      std::vector<std::string_view>{"Add", "1", "2"},
                      std::vector<std::string_view>{"--precision", "x", "pi"},
                      std::vector<std::string_view>{"--precision", "1.5", "pi"},
                      std::vector<std::string_view>{"--precision", "", "pi"},
                      std::vector<std::string_view>{"--precision", "-", "pi"},
                      std::vector<std::string_view>{"pi", "--precision"},
                      std::vector<std::string_view>{"--axes", "xq", "reflect", "1 2 3"},
                      std::vector<std::string_view>{"--axes", "X", "reflect", "1 2 3"},
                      std::vector<std::string_view>{"--bogus", "pi"},
                      std::vector<std::string_view>{"-5", "pi"},
                      std::vector<std::string_view>{"--degrees=yes", "pi"},
                      std::vector<std::string_view>{"add", "1", "2", "3"},
                      std::vector<std::string_view>{"--batch", "pi"},
                      std::vector<std::string_view>{"--batch", "--degrees"}));

TEST(CalcArguments, BatchAndHelp) {
    EXPECT_TRUE(std::holds_alternative<RunBatch>(Parse({"--batch"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"frob", "1", "-h"})));
}

} // namespace
