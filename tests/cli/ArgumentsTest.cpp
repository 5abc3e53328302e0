// The command line: what each form of arguments asks for, and which are
// usage errors.
#include "cli/Arguments.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Takes the vector by value so that a call can pass a plain braced list. The vector is gone when
// this returns, so a Command may keep the characters its views point at but not the vector itself.
// The characters are those of string literals, which last for the whole run.
Command Parse(std::vector<std::string_view> args) {
    return ParseArguments(args);
}

// One accepted command line and the fields it must give. Rows fill it by position, so a field
// added anywhere but at the end shifts the values of every row below.
struct RequestCase {
    std::vector<std::string_view> args;
    CalcOp op;
    std::string a;
    std::string b;
    // The number as asked for, not yet limited to what can be printed: "-3" stays -3 and "+12"
    // stays 12. Rows without --precision expect the default, 2.
    int precision;
    bool degrees;
    bool inverse;
    // The letters as a set, where order and repeats do not count: "xz" gives {true, false, true}
    // and "yyy" gives {false, true, false}. Rows without --axes leave it as {}, the default value.
    ReflectAxes axes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RequestCase. Without it a failing row would be shown as the raw bytes of the struct. The
// arguments alone are enough to tell which row failed.
void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.args);
}

// Adds nothing of its own: it ties the row type to GetParam(), and its name joins the test body to
// the table of rows. Both macros below must use this same name.
class ParsesRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ParsesRequest, WithTheseFields) {
    const RequestCase& c = GetParam();
    const Command command = Parse(c.args);
    // Has to be an ASSERT: it leaves the test when the line was refused, where std::get below
    // would throw std::bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<CalcRequest>(command));
    // Refers into command, which therefore has to be a named variable that outlives r.
    const CalcRequest& r = std::get<CalcRequest>(command);
    // The operation is reached through op without a check, so an accepted request must always
    // carry one. Comparing the code shows that the typed name was matched to the right operation,
    // such as "rotate" to RotateVector.
    EXPECT_EQ(r.op->code, c.op);
    EXPECT_EQ(r.a, c.a);
    EXPECT_EQ(r.b, c.b);
    EXPECT_EQ(r.settings.precision, c.precision);
    // Reduces the unit to a yes or no. A row with false only says that the unit is not degrees,
    // whatever the other unit is.
    EXPECT_EQ(r.settings.angleType == AngleUnit::Degrees, c.degrees);
    EXPECT_EQ(r.inverse, c.inverse);
    // Compared one axis at a time, so a failure names the axis that differs.
    EXPECT_EQ(r.axes.x, c.axes.x);
    EXPECT_EQ(r.axes.y, c.axes.y);
    EXPECT_EQ(r.axes.z, c.axes.z);
}

// Rows are named by their index, so a row put in the middle renumbers those after it, which
// matters to anyone filtering by test name. An option that needs a value takes the next argument
// even if it starts with a dash: "--precision", "-1" gives -1. After "--" nothing is an option, so
// in the last row "rotate" is still the operation, "--degrees" becomes operand A, "1 2 3" becomes
// B, and the unit is not set to degrees.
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
        RequestCase{{"pi", "--precision=5"}, CalcOp::Pi, "", "", 5, false, false, {}},
        RequestCase{{"sin", "30", "--degrees", "--precision", "-1"},
                    CalcOp::Sin,
                    "30",
                    "",
                    -1,
                    true,
                    false,
                    {}},
        // Only "--" and a letter starts an option: "--2" and "-e5" are operands.
        RequestCase{{"add", "--2", "-e5"}, CalcOp::Add, "--2", "-e5", 2, false, false, {}},
        RequestCase{{"--", "rotate", "--degrees", "1 2 3"},
                    CalcOp::RotateVector,
                    "--degrees",
                    "1 2 3",
                    2,
                    false,
                    false,
                    {}}));

// One refused command line and the reason it must give. It has no fields for a request, since a
// refusal carries none to compare.
struct RefusalCase {
    std::vector<std::string_view> args;
    // The whole message, not a part of it. Some reasons list every option, format or convention,
    // so adding one of these means changing the rows that spell out the list.
    std::string reason;
};

// A second overload is needed because the two row types are unrelated; the one for RequestCase
// would not accept this type.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.args);
}

// Separate from ParsesRequest because a fixture has a single parameter type, and these rows are of
// another.
class RefusesArguments : public ::testing::TestWithParam<RefusalCase> {};

// Each row fixes both that the line is refused and which reason wins when several could apply. For
// example "--batch" with "--last" is answered with the rule about history, not with "--batch takes
// no other arguments".
TEST_P(RefusesArguments, AsAUsageErrorSayingWhy) {
    const Command command = Parse(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(command));
    // Exact equality also fixes how details are worked into the text. For "reflect" with "1 2 3",
    // "x" and "y", one operand is read and two are left, so the first is quoted and the rest
    // counted: "'x' and 1 more are left over".
    EXPECT_EQ(std::get<UsageError>(command).reason, GetParam().reason);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    CalcUsageErrors, RefusesArguments,
    ::testing::Values(
        RefusalCase{{}, "no operation given"},
        RefusalCase{{"frob"}, "unknown operation 'frob'"},
        RefusalCase{{"Add", "1", "2"}, "unknown operation 'Add' (did you mean add?)"},
        RefusalCase{{"nomralise", "1 2 3"}, "unknown operation 'nomralise' (did you mean normalise?)"},
        RefusalCase{{"--precision", "x", "pi"}, "precision 'x' is not an integer"},
        RefusalCase{{"--precision", "1.5", "pi"}, "precision '1.5' is not an integer"},
        RefusalCase{{"--precision", "", "pi"}, "precision '' is not an integer"},
        RefusalCase{{"--precision", "-", "pi"}, "precision '-' is not an integer"},
        RefusalCase{{"pi", "--precision"}, "--precision needs a value"},
        RefusalCase{{"--axes", "xq", "reflect", "1 2 3"}, "axes 'xq' are not letters from xyz"},
        RefusalCase{{"--axes", "X", "reflect", "1 2 3"}, "axes 'X' are not letters from xyz"},
        RefusalCase{{"--bogus", "pi"}, "unknown option '--bogus' (the options are --precision, "
                    "--degrees, --inverse, --axes, --order, --scalar-last, --t, --forward, --up, --convention, --from, --to, --kind, --as, --extract, --format, --batch, "
                    "--json, --last, --tolerance, --help and --version)"},
        RefusalCase{{"--convention", "Unity", "euler", "1 0 0 1"},
                    "convention 'Unity' is not one of turnwise, unity, unreal, blender, threejs, "
                    "gltf, ros and ned"},
        RefusalCase{{"--order", "xxy", "euler", "1 0 0 1"},
                    "order 'xxy' is not an Euler sequence: three letters from xyz, none twice in "
                    "a row, all lower case or all upper case"},
        RefusalCase{{"euler", "1 0 0 1", "--order=XyZ"},
                    "order 'XyZ' is not an Euler sequence: three letters from xyz, none twice in "
                    "a row, all lower case or all upper case"},
        RefusalCase{{"euler", "1 0 0 1", "--order"}, "--order needs a value"},
        RefusalCase{{"--scalar-last=1", "quaternion", "1 0 0 1"}, "--scalar-last takes no value"},
        RefusalCase{{"--extract=yes", "length", "1 2 3"}, "--extract takes no value"},
        RefusalCase{{"quaternion", "1 0 0 1", "--scalar_last"},
                    "unknown option '--scalar_last' (did you mean --scalar-last?)"},
        RefusalCase{{"-5", "pi"}, "unknown option '-5'"},
        RefusalCase{{"--t", "half", "slerp", "1 0 0 0", "1 0 0 1"}, "t 'half' is not a number"},
        RefusalCase{{"--t", "+0.5", "slerp", "1 0 0 0", "1 0 0 1"}, "t '+0.5' is not a number"},
        RefusalCase{{"slerp", "1 0 0 0", "1 0 0 1", "--t"}, "--t needs a value"},
        RefusalCase{{"--forward", "z", "look-at", "1 0 0", "0 1 0"},
                    "forward axis 'z' is not one of +x, -x, +y, -y, +z and -z"},
        RefusalCase{{"--up=Y", "look-at", "1 0 0", "0 1 0"},
                    "up axis 'Y' is not one of +x, -x, +y, -y, +z and -z"},
        RefusalCase{{"--degrees=yes", "pi"}, "--degrees takes no value"},
        RefusalCase{{"--batch=1"}, "--batch takes no value"},
        RefusalCase{{"--batch", "pi"}, "--batch takes no other arguments"},
        RefusalCase{{"--batch", "--degrees"}, "--batch takes no other arguments"},
        // Batch answers are JSON objects already: no other form for them.
        RefusalCase{{"--batch", "--format", "json"}, "--batch takes no other arguments"},
        RefusalCase{{"--format", "python", "pi"}, "format 'python' is not plain, csv, json, c, glsl, unity, unreal, blender, "
                    "threejs, eigen, glm or numpy"},
        RefusalCase{{"--format=JSON", "pi"}, "format 'JSON' is not plain, csv, json, c, glsl, unity, unreal, blender, "
                    "threejs, eigen, glm or numpy"},
        RefusalCase{{"--format", "", "pi"}, "format '' is not plain, csv, json, c, glsl, unity, unreal, blender, "
                    "threejs, eigen, glm or numpy"},
        RefusalCase{{"pi", "--format"}, "--format needs a value"},
        // An option after the operation is still an option, never operand B.
        RefusalCase{{"sin", "30", "--degree"}, "unknown option '--degree' (did you mean --degrees?)"},
        RefusalCase{{"pi", "--precison=5"}, "unknown option '--precison' (did you mean --precision?)"},
        RefusalCase{{"cos", "1", "--Inverse"}, "unknown option '--Inverse' (did you mean --inverse?)"},
        RefusalCase{{"reflect", "1 2 3", "--axis", "x"}, "unknown option '--axis' (did you mean --axes?)"},
        RefusalCase{{"pi", "--verison"}, "unknown option '--verison' (did you mean --version?)"},
        // Operands the operation would not read.
        RefusalCase{{"pi", "extra"}, "too many operands: pi reads none, so 'extra' is left over"},
        RefusalCase{{"sin", "30", "-d"}, "too many operands: sin reads only A, so '-d' is left over"},
        RefusalCase{{"reflect", "1 2 3", "x", "y"},
                    "too many operands: reflect reads only A, so 'x' and 1 more are left over"},
        RefusalCase{{"add", "1", "2", "3"},
                    "too many operands: add reads only A and B, so '3' is left over"},
        RefusalCase{{"pi", "--", "--degrees"},
                    "too many operands: pi reads none, so '--degrees' is left over"},
        // The history takes its own options alone.
        RefusalCase{{"history", "--degrees"}, "history takes only --json and --last"},
        RefusalCase{{"history", "--batch"}, "history takes only --json and --last"},
        RefusalCase{{"history", "5"}, "history takes only --json and --last"},
        RefusalCase{{"history", "--last", "-1"}, "--last '-1' is not a count"},
        RefusalCase{{"history", "--last=2x"}, "--last '2x' is not a count"},
        RefusalCase{{"history", "--last"}, "--last needs a value"},
        RefusalCase{{"pi", "--json"}, "--json and --last go with history"},
        RefusalCase{{"history", "--tolerance", "1"}, "history takes only --json and --last"},
        RefusalCase{{"pi", "--tolerance", "1"}, "--tolerance goes with identify"},
        RefusalCase{{"--batch", "--tolerance=1"}, "--tolerance goes with identify"},
        RefusalCase{{"identify", "0 0 0"}, "identify takes two operands, A and B"},
        RefusalCase{{"identify", "0 0 0", "0 0 0", "0 0 0"}, "identify takes two operands, A and B"},
        RefusalCase{{"identify", "--degrees", "0 0 0", "0 0 0"}, "identify takes only --tolerance"},
        RefusalCase{{"identify", "--batch", "0 0 0", "0 0 0"}, "identify takes only --tolerance"},
        RefusalCase{{"identify", "1 2", "0 0 0"},
                    "A '1 2' is not 3, 4 or 9 finite numbers separated by single spaces"},
        RefusalCase{{"identify", "0 0 0", "1 2 3 4 5 6 7 8"},
                    "B '1 2 3 4 5 6 7 8' is not 3, 4 or 9 finite numbers separated by single spaces"},
        RefusalCase{{"identify", "1e400 0 0", "0 0 0"},
                    "A '1e400 0 0' is not 3, 4 or 9 finite numbers separated by single spaces"},
        RefusalCase{{"identify", "1,2,3", "0 0 0"},
                    "A '1,2,3' is not 3, 4 or 9 finite numbers separated by single spaces"},
        RefusalCase{{"identify", "--tolerance", "-1e-9", "0 0 0", "0 0 0"},
                    "tolerance '-1e-9' is not a finite number of radians, 0 or more"},
        RefusalCase{{"identify", "--tolerance=nan", "0 0 0", "0 0 0"},
                    "tolerance 'nan' is not a finite number of radians, 0 or more"},
        RefusalCase{{"identify", "--tolerance=1e999", "0 0 0", "0 0 0"},
                    "tolerance '1e999' is not a finite number of radians, 0 or more"},
        RefusalCase{{"identify", "--tolerance=", "0 0 0", "0 0 0"},
                    "tolerance '' is not a finite number of radians, 0 or more"},
        RefusalCase{{"identify", "--tolerance"}, "--tolerance needs a value"},
        RefusalCase{{"--batch", "--last", "3"}, "--json and --last go with history"}));
// clang-format on

TEST(CalcArguments, FormatIsPlainUnlessNamedAnywhereBeforeTheOperands) {
    // Reduces a command line to its output form. Anything that is not a CalcRequest counts as
    // Plain, so a line refused by mistake would still fail the expectations below that name
    // another form.
    const auto formatOf = [](std::vector<std::string_view> args) {
        const Command command = Parse(std::move(args));
        // The form is copied out before command is destroyed at the end of the lambda.
        return std::holds_alternative<CalcRequest>(command) ? std::get<CalcRequest>(command).format
                                                            : ResultForm::Plain;
    };
    EXPECT_EQ(formatOf({"pi"}), ResultForm::Plain);
    EXPECT_EQ(formatOf({"--format", "glsl", "pi"}), ResultForm::Glsl);
    // The option may also stand between the two operands, with its value joined by "=".
    EXPECT_EQ(formatOf({"cross", "1 0 0", "--format=c", "0 1 0"}), ResultForm::C);
    // A repeated option is no error: the last one wins, so json replaces csv.
    EXPECT_EQ(formatOf({"--format", "csv", "--format", "json", "pi"}), ResultForm::Json);
}

TEST(CalcArguments, BatchHelpAndVersion) {
    // RunBatch needs "--batch" to stand alone; the refusal rows above cover it with company.
    EXPECT_TRUE(std::holds_alternative<RunBatch>(Parse({"--batch"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"--help"})));
    // A request for help wins over usage errors: "frob" alone is refused as an unknown operation,
    // but with "-h" after it the answer is the help. It also shows that "-h" is an option although
    // it has a single dash.
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"frob", "1", "-h"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"sin", "1", "--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(Parse({"--version"})));
    // The operation before it is not run: asking for the version takes over the whole line, as
    // help does.
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(Parse({"pi", "--version"})));
}

// The Euler sequence and the quaternion order, in any position before "--".
TEST(CalcArgumentForms, TakeTheEulerOrderAndTheScalarLast) {
    const Command plain = Parse({"euler", "1 0 0 1"});
    ASSERT_TRUE(std::holds_alternative<CalcRequest>(plain));
    // The defaults when neither option is given: the order xyz, and the scalar part not last.
    EXPECT_EQ(std::get<CalcRequest>(plain).settings.eulerOrder, "xyz");
    EXPECT_FALSE(std::get<CalcRequest>(plain).settings.scalarLast);
    // Options on both sides of the operand. "ZXZ" is the value of --order and must not be taken
    // for operand A, which is "1 2 3".
    const Command chosen = Parse({"from-euler", "--order", "ZXZ", "1 2 3", "--scalar-last"});
    ASSERT_TRUE(std::holds_alternative<CalcRequest>(chosen));
    EXPECT_EQ(std::get<CalcRequest>(chosen).op->code, CalcOp::FromEuler);
    EXPECT_EQ(std::get<CalcRequest>(chosen).a, "1 2 3");
    // Upper case must survive parsing, since the order is accepted in all lower or all upper case
    // and is handed on as typed.
    EXPECT_EQ(std::get<CalcRequest>(chosen).settings.eulerOrder, "ZXZ");
    EXPECT_TRUE(std::get<CalcRequest>(chosen).settings.scalarLast);
    // The same letter may come back as long as it is not next to itself: "yxy" is accepted, while
    // "xxy" is among the refusals.
    const Command inlineOrder = Parse({"--order=yxy", "euler", "1 0 0 1"});
    ASSERT_TRUE(std::holds_alternative<CalcRequest>(inlineOrder));
    EXPECT_EQ(std::get<CalcRequest>(inlineOrder).settings.eulerOrder, "yxy");
}

// --extract in any position; the operands stay as typed until they are read.
TEST(CalcArgumentForms, TakeTheExtractFlag) {
    // Accepted even without the flag, because the text of a calculation's operand is not checked
    // while the arguments are parsed.
    const Command plain = Parse({"length", "[3, 4, 12]"});
    ASSERT_TRUE(std::holds_alternative<CalcRequest>(plain));
    EXPECT_FALSE(std::get<CalcRequest>(plain).extract);
    // The flag before the operation, then after the operand. It takes no value, so in the first
    // list "length" is still the operation.
    for (const auto& args : {std::vector<std::string_view>{"--extract", "length", "[3, 4, 12]"},
                             std::vector<std::string_view>{"length", "[3, 4, 12]", "--extract"}}) {
        const Command extract = Parse(args);
        ASSERT_TRUE(std::holds_alternative<CalcRequest>(extract));
        EXPECT_TRUE(std::get<CalcRequest>(extract).extract);
        // Brackets and commas are still there: the flag is only recorded here, and no numbers have
        // been picked out yet.
        EXPECT_EQ(std::get<CalcRequest>(extract).a, "[3, 4, 12]");
    }
}

TEST(CalcArguments, HistoryWithItsOptionsInAnyOrder) {
    struct Case {
        std::vector<std::string_view> args;
        bool json;
        // Empty when --last is not given, which is not the same as 0, a count that was asked for.
        std::optional<std::size_t> last;
    };
    // The last row has more digits than a std::size_t can hold. It is held at SIZE_MAX instead of
    // being refused, unlike "-1" or "2x", which are not counts at all.
    const Case cases[] = {
        {{"history"}, false, std::nullopt},
        {{"--json", "history"}, true, std::nullopt},
        {{"history", "--last", "0", "--json"}, true, 0},
        {{"history", "--last=99999999999999999999999"}, false, SIZE_MAX},
    };
    for (const Case& c : cases) {
        // All rows share one test here, so this adds the arguments to any failure message;
        // otherwise it would not show which row failed.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Command command = Parse(c.args);
        // A failure here leaves the whole test, not just this turn of the loop, so the rows after
        // it are not tried.
        ASSERT_TRUE(std::holds_alternative<ShowHistory>(command));
        EXPECT_EQ(std::get<ShowHistory>(command).json, c.json);
        // Compares two optionals: an empty one equals only another empty one, so a missing --last
        // cannot pass for "--last 0".
        EXPECT_EQ(std::get<ShowHistory>(command).last, c.last);
    }
}

// identify's operands in any count it reads, negative numbers without "--",
// and its tolerance anywhere: the default, or 0 for exact.
TEST(CalcArguments, IdentifyTakesTwoOperandsAndItsTolerance) {
    struct Case {
        std::vector<std::string_view> args;
        // Numbers rather than text: unlike a calculation's operands, these are read while the
        // arguments are parsed, which is why a malformed one is already a usage error. The length
        // is part of what is compared, and 3, 4 and 9 numbers all occur below.
        std::vector<double> a;
        std::vector<double> b;
        // In radians. The first row gives no --tolerance and so expects the default, 1e-4.
        double tolerance;
    };
    // In the second row "-1 -2 -3" is an operand despite its dash, and the tolerance between the
    // operands does not disturb their order. In the third, "--" is dropped and does not count as
    // an operand.
    const Case cases[] = {
        {{"identify", "0 0 0", "0 0 0 1"}, {0, 0, 0}, {0, 0, 0, 1}, 1e-4},
        {{"identify", "-1 -2 -3", "--tolerance", "0", "1 0 0 0 1 0 0 0 1"},
         {-1, -2, -3},
         {1, 0, 0, 0, 1, 0, 0, 0, 1},
         0.0},
        {{"--tolerance=0.5", "identify", "--", "-1 0 0 0", "1 2 3"}, {-1, 0, 0, 0}, {1, 2, 3}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Command command = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<IdentifyRequest>(command));
        EXPECT_EQ(std::get<IdentifyRequest>(command).a, c.a);
        EXPECT_EQ(std::get<IdentifyRequest>(command).b, c.b);
        // Exact comparison is meant: 0 and 0.5 have exact doubles, and the default has to be the
        // very double that 1e-4 gives here.
        EXPECT_EQ(std::get<IdentifyRequest>(command).tolerance, c.tolerance);
    }
}

} // namespace
