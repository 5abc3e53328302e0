// Runs the built turnwise-calc as a user or script would: arguments in,
// stdout, stderr and the exit status out.
#include "tests/cli/ShellRun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#ifndef TURNWISE_CALC_PATH
#error "TURNWISE_CALC_PATH must name the built turnwise-calc"
#endif

namespace {

using namespace std::string_literals;

using shellrun::Quote;
using shellrun::Ran;

// Runs the program with `args` and `input` on stdin.
Ran RunCalc(const std::vector<std::string>& args, const std::string& input = "") {
    // The scratch directory is named after the running test, so RunCalc may only be called while a
    // test runs: current_test_info() is null outside one. Tests with different names get different
    // directories and can run side by side.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      (std::string("turnwise_calc_") + test->name());
    // A parameterized test's name holds a slash, as in PrintsTheResult/0, so this can be two
    // levels to make, which create_directory would not do.
    std::filesystem::create_directories(dir);
    // Binary mode keeps NULs, carriage returns and bytes such as 0xff as given. The unnamed stream
    // is destroyed at the end of this statement, which closes the file before the command reads
    // it.
    std::ofstream(dir / "in", std::ios::binary) << input;
    std::string command = Quote(TURNWISE_CALC_PATH);
    // Each argument is quoted by itself, so "1 2 3" reaches the program as one operand and an
    // empty string, as in --axes "", still counts as an argument.
    for (const std::string& arg : args) {
        command += " " + Quote(arg);
    }
    // Stdin is redirected even when input is empty. The program then meets the end of input at
    // once instead of waiting on the terminal the tests run from.
    command += " < " + Quote(dir / "in");
    const Ran ran = shellrun::Run(command, dir);
    // Removed only after Run has returned. A second RunCalc in the same test uses the same path
    // and starts with a fresh directory.
    std::filesystem::remove_all(dir);
    return ran;
}

// One successful run, used by both SingleShot and SingleShotFormat. There is no field for stderr
// or the status, because both suites demand an empty stderr and status 0.
struct ShotCase {
    std::vector<std::string> args;
    // The whole of stdout, with its final line break.
    std::string out;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShotCase. Without it a failing case would be shown as raw bytes instead of its arguments.
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.args);
}

class SingleShot : public ::testing::TestWithParam<ShotCase> {};

// Every operation is reachable by its name.
TEST_P(SingleShot, PrintsTheResult) {
    const Ran ran = RunCalc(GetParam().args);
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, GetParam().out);
    // A note about an option the operation does not read would fail here, so a case in this table
    // may only use options its operation reads.
    EXPECT_EQ(ran.err, "");
}

// Four numbers are an axis and an angle: subtract gives 3 - 1 = 2 about the shared axis, normalise
// scales the axis 0 0 2 to 0 0 1 and leaves the angle, and invert negates the angle and leaves the
// axis at length 2. Divide takes the vector by the scalar though the scalar comes first: 1/2, 2/2,
// 4/2. Convert without --degrees turns 180 degrees into radians. Options stand before or after the
// operation, and "-1" after add is a number, not an option.
INSTANTIATE_TEST_SUITE_P(
    CalcEveryOperation, SingleShot,
    ::testing::Values(ShotCase{{"add", "1 2 3", "4 5 6"}, "5 7 9\n"},
                      ShotCase{{"subtract", "0 0 1 3", "0 0 1 1"}, "0 0 1 2\n"},
                      ShotCase{{"multiply", "2", "1 2 3"}, "2 4 6\n"},
                      ShotCase{{"divide", "2", "1 2 4"}, "0.5 1 2\n"},
                      ShotCase{{"dot", "1 2 3", "4 -5 6"}, "12\n"},
                      ShotCase{{"cross", "1 2 3", "4 5 6"}, "-3 6 -3\n"},
                      ShotCase{{"--degrees", "angle", "1 0 0", "0 1 0"}, "90\n"},
                      ShotCase{{"length", "3 4 12"}, "13\n"},
                      ShotCase{{"normalise", "0 0 2 1"}, "0 0 1 1\n"},
                      ShotCase{{"--axes", "xz", "reflect", "1 2 3"}, "-1 2 -3\n"},
                      ShotCase{{"sin", "30", "--degrees"}, "0.5\n"},
                      ShotCase{{"--inverse", "--degrees", "cos", "0.5"}, "60\n"},
                      ShotCase{{"--degrees", "tan", "45"}, "1\n"},
                      ShotCase{{"invert", "0 0 2 1"}, "0 0 2 -1\n"},
                      ShotCase{{"rotate", "0 0 1 1.5707963267948966", "1 0 0"}, "0 1 0\n"},
                      ShotCase{{"convert", "180"}, "3.14\n"},
                      ShotCase{{"--precision", "9", "pi"}, "3.141592654\n"},
                      ShotCase{{"add", "-1", "-2"}, "-3\n"}));

// A fixture of its own, since each table instantiated for a fixture runs through all of that
// fixture's tests.
class SingleShotFormat : public ::testing::TestWithParam<ShotCase> {};

TEST_P(SingleShotFormat, PrintsTheResultAsCode) {
    const Ran ran = RunCalc(GetParam().args);
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, GetParam().out);
    EXPECT_EQ(ran.err, "");
}

// A half turn about z has the quaternion w = cos(pi/2) = 0 and z = sin(pi/2) = 1. Unity's
// constructor takes w last, giving 0 0 1 0, and Eigen's takes it first, giving 0 0 0 1. Whole
// numbers keep a decimal point in the code forms, so pi at precision 0 is 3.0 in GLSL, while
// plain, csv and json print -3 as it is. The csv form accepts inf and nan, which json refuses in
// the test below.
INSTANTIATE_TEST_SUITE_P(
    CalcFormats, SingleShotFormat,
    ::testing::Values(
        ShotCase{{"--format", "plain", "cross", "1 2 3", "4 5 6"}, "-3 6 -3\n"},
        ShotCase{{"--format", "csv", "cross", "1 2 3", "4 5 6"}, "-3, 6, -3\n"},
        ShotCase{{"--format", "json", "cross", "1 2 3", "4 5 6"}, "[-3, 6, -3]\n"},
        ShotCase{{"--format", "c", "cross", "1 2 3", "4 5 6"}, "{-3.0, 6.0, -3.0}\n"},
        ShotCase{{"cross", "1 2 3", "4 5 6", "--format=glsl"}, "vec3(-3.0, 6.0, -3.0)\n"},
        ShotCase{{"--format", "glsl", "invert", "0 0 1 0.5"}, "vec4(0.0, 0.0, 1.0, -0.5)\n"},
        ShotCase{{"--format", "glsl", "--precision", "0", "pi"}, "3.0\n"},
        // Rounded to zero from below: the sign stays, as the Result shows it.
        ShotCase{{"--format", "c", "multiply", "-0.001", "1 0 -1"}, "{-0.0, 0.0, 0.0}\n"},
        ShotCase{{"--format", "csv", "divide", "-1 0 1", "0"}, "-inf, nan, inf\n"},
        // The operation says what the result is: each tool's constructor of
        // it, in that tool's argument order.
        ShotCase{{"--format", "unity", "--scalar-last", "quaternion", "0 0 1 3.141592653589793"},
                 "new Quaternion(0.0f, 0.0f, 1.0f, 0.0f)\n"},
        ShotCase{{"--format", "eigen", "quaternion", "0 0 1 3.141592653589793"},
                 "Eigen::Quaterniond(0.0, 0.0, 0.0, 1.0)\n"},
        ShotCase{{"--format", "blender", "--precision", "0", "matrix", "0 0 1 1.5707963267948966"},
                 "Matrix(((0.0, -1.0, 0.0), (1.0, 0.0, 0.0), (0.0, 0.0, 1.0)))\n"},
        ShotCase{{"--format", "threejs", "--degrees", "--convention", "unity", "euler",
                  "0 0 1 1.5707963267948966"},
                 "new THREE.Euler(THREE.MathUtils.degToRad(0), THREE.MathUtils.degToRad(0), "
                 "THREE.MathUtils.degToRad(90), 'YXZ')\n"},
        ShotCase{{"--format", "numpy", "cross", "1 2 3", "4 5 6"}, "np.array([-3.0, 6.0, -3.0])\n"},
        ShotCase{{"--format", "unreal", "--degrees", "axis-angle", "0 0 1 1.5707963267948966"},
                 "FQuat(FVector(0.0, 0.0, 1.0), FMath::DegreesToRadians(90.0))\n"},
        ShotCase{{"--format", "glm", "--convention", "unity", "--extract", "from-quaternion",
                  "new Quaternion(0f, 0f, 1f, 0f)"},
                 "glm::angleAxis(3.14f, glm::vec3(0.0f, 0.0f, 1.0f))\n"}));

// Nothing reaches stdout when the form cannot hold the result.
TEST(CalcSingleShotErrors, AResultTheFormCannotHoldExitsOne) {
    // Each of 1/0, 2/0 and 3/0 is inf. The division itself succeeds, so the message can quote the
    // result, and the failure comes from the json form alone.
    const Ran ran = RunCalc({"--format", "json", "divide", "1 2 3", "0"});
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "turnwise-calc: cannot write the result 'inf inf inf' as json: JSON has no "
                       "literal for inf or nan\n");
}

// A tool with no constructor for Euler angles of this sequence says so.
TEST(CalcSingleShotErrors, EulerAnglesAToolCannotConstructExitOne) {
    // A turn about z alone gives the angles 0 0 0.5 in x-y-z order and in the order Unity uses.
    // The refusal therefore rests on the sequence of axes, not on the values.
    const Ran ran = RunCalc({"--format", "unity", "euler", "0 0 1 0.5"});
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "turnwise-calc: cannot write the result '0 0 0.5' as unity: Unity's "
                       "Quaternion.Euler takes z, then x, then y about the fixed axes, written x y "
                       "z\n");
}

// The message on one line, its line break a space, after the program's name.
TEST(CalcSingleShotErrors, PrintTheMessageOnOneLineAndExitOne) {
    // The same operation in batch mode answers with a line break between "or a" and "3D", as
    // AnswersEveryLineAndExitsZero expects. Here that break has become a space.
    const Ran ran = RunCalc({"normalise", "5"});
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "turnwise-calc: A must be a 3D vector or a 3D axis-angle rotation.\n");
}

// identify prints a line a matching pair and exits 0; with none it says so
// on stderr and exits 1, apart from a usage error's 2.
TEST(CalcIdentify, PrintsThePairsOrSaysThereAreNone) {
    // Both lines name the same rotation of B: turning about fixed x, y, z by 0.1, 0.2, 0.3 equals
    // turning about moving Z, Y, X by 0.3, 0.2, 0.1. Its quaternion has w = 0.98334, the last
    // number of A, so A matches as x y z w.
    const Ran found =
        RunCalc({"identify", "0.034270799 0.106020511 0.143572175 0.983347443", "0.1 0.2 0.3"});
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(
        found.out,
        "A: quaternion x y z w; B: Euler x-y-z fixed axes in radians (Blender, ROS)  [ros]\n"
        "A: quaternion x y z w; B: Euler Z-Y-X turning axes in radians, written x y z (NED)\n");
    EXPECT_EQ(found.err, "");
    // --tolerance stands between the two operands and is still taken as an option with its value,
    // leaving 0.5 0 0 as B.
    const Ran none = RunCalc({"identify", "0 0 1 3", "--tolerance", "0.01", "0.5 0 0"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "turnwise-calc: no reading makes them the same rotation\n");
    // A number that is not finite is refused as a usage error, status 2, which keeps it apart from
    // the status 1 of operands that were compared without a match.
    const Ran bad = RunCalc({"identify", "0 0 nan", "0 0 0"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    // Every pair is listed, none folded: the zero turn is each of 52 readings.
    const Ran zero = RunCalc({"identify", "0 0 0", "-0 0 0"});
    // Negative zero counts as zero, so both operands are the zero turn in each reading. With one
    // line a pair, that makes 52 * 52 = 2704 lines.
    EXPECT_EQ(zero.status, 0);
    EXPECT_EQ(std::count(zero.out.begin(), zero.out.end(), '\n'), 52 * 52);
    // Output that cannot be written is an error, not success.
    if (std::filesystem::exists("/dev/full")) {
        // Writes to /dev/full fail for want of space. The command is run directly because RunCalc
        // captures stdout, and the check is skipped on systems without that device.
        const std::string command =
            Quote(TURNWISE_CALC_PATH) + " identify '0 0 0' '0 0 0' >/dev/full 2>/dev/null";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so it has to be unpacked. A
        // program killed by a signal gives -1 here and cannot pass for the expected 3, the status
        // for output that could not be written.
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 3);
    }
}

TEST(CalcSingleShotErrors, UsageErrorsExitTwo) {
    // The first entry spells out its type so that the element type of the list can be deduced; the
    // others can then be bare braces. It is also the case of no arguments at all. Too many
    // operands, as in "add 1 2 3", is a usage error with status 2, while an operand of the wrong
    // kind, as in "normalise 5", exits 1.
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"frob"},
                                                 {"--precision", "1.5", "pi"},
                                                 {"--bogus", "pi"},
                                                 {"--axes", "w", "reflect", "1 2 3"},
                                                 {"--order", "xYz", "euler", "1 0 0 1"},
                                                 {"add", "1", "2", "3"},
                                                 {"--format", "yaml", "pi"},
                                                 {"--batch", "--format", "json"},
                                                 {"pi", "extra"}}) {
        const Ran ran = RunCalc(args);
        EXPECT_EQ(ran.status, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(ran.out, "");
        // The error comes first and the usage text after it, so the start of stderr is checked for
        // the program's name and the rest is searched for the usage line.
        EXPECT_TRUE(ran.err.starts_with("turnwise-calc: ")) << ran.err;
        EXPECT_NE(ran.err.find("Usage: turnwise-calc"), std::string::npos) << ran.err;
    }
}

// An option mistyped after the operation is refused by name, not read as B.
TEST(CalcSingleShotErrors, MistypedOptionAfterTheOperationIsNamed) {
    // A leading dash alone does not make an operand an option: "add -1 -2" in the first table is
    // read as two numbers.
    const Ran ran = RunCalc({"sin", "30", "--degree"});
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    // Only the start is compared, up to "Usage: ", so the usage text can change without breaking
    // this test.
    EXPECT_TRUE(ran.err.starts_with(
        "turnwise-calc: unknown option '--degree' (did you mean --degrees?)\nUsage: "))
        << ran.err;
}

// A usage error quotes what was typed with its control characters and bytes
// that are not UTF-8 escaped: a terminal is never sent an escape sequence from
// an argument.
TEST(CalcSingleShotErrors, WhatWasTypedIsQuotedEscaped) {
    // The list's type is written out here, since no entry names its own type for it to be deduced
    // from. The bad bytes sit in an option's value, in an option's name and in the value of an
    // option after the operation.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--convention", "\x1b[31mred\xff", "euler", "1 0 0 1"},
             {"--bogus\x07", "pi"},
             {"convert", "--from", "unity\r", "1 2 3"}}) {
        const Ran ran = RunCalc(args);
        EXPECT_EQ(ran.status, 2);
        // The search is for the raw bytes themselves. The line feed is left out of the set because
        // the usage text spans lines.
        EXPECT_EQ(ran.err.find_first_of("\x1b\x07\r\xff"), std::string::npos) << ran.err;
        EXPECT_NE(ran.err.find("Usage: turnwise-calc"), std::string::npos) << ran.err;
    }
    // The escape byte is expected as four visible characters: a backslash, x, 1 and b. The "[31m"
    // after it is printable and stays as typed.
    EXPECT_TRUE(RunCalc({"--convention", "\x1b[31m", "euler", "1 0 0 1"})
                    .err.starts_with("turnwise-calc: convention '\\x1b[31m' is not one of"));
}

TEST(CalcVersion, PrintsTheNameAndVersion) {
    const Ran ran = RunCalc({"--version"});
    EXPECT_EQ(ran.status, 0);
    // Compared whole, so a change of the version number has to be made here too.
    EXPECT_EQ(ran.out, "turnwise-calc 1.0\n");
    EXPECT_EQ(ran.err, "");
}

TEST(CalcHelp, ListsEveryOperationWithItsKinds) {
    const Ran ran = RunCalc({"--help"});
    EXPECT_EQ(ran.status, 0);
    // The line break and two spaces in front tie the match to the start of an entry, and the final
    // line break makes sure that no further kind follows. Names are padded to ten characters plus
    // a space, so "add" is followed by eight spaces, and the longer "from-quaternion" by just one.
    EXPECT_NE(ran.out.find("\n  add        vector and vector; rotation and rotation; scalar and "
                           "scalar\n"),
              std::string::npos)
        << ran.out;
    EXPECT_NE(ran.out.find("\n  rotate     vector and rotation; rotation and vector\n"),
              std::string::npos);
    EXPECT_NE(ran.out.find("\n  pi         nothing\n"), std::string::npos);
    EXPECT_NE(ran.out.find("\n  from-quaternion quaternion\n"), std::string::npos);
    EXPECT_NE(ran.out.find("\n  from-euler Euler angles\n"), std::string::npos);
}

// Operands pasted as a tool printed them: --extract reads their numbers, the
// operation then checks them as typed ones, and without it they are refused.
TEST(CalcExtract, ReadsTheNumbersOfAToolsText) {
    // The suffix f is dropped and the numbers are read as x y z w. The axis is 0.2 0.3 0.1 over
    // its length 0.374, or 0.53 0.8 0.27, and the angle is twice the arc cosine of 0.927, or 0.77.
    const Ran unity = RunCalc({"--extract", "--convention", "unity", "from-quaternion",
                               "new Quaternion(0.2f, 0.3f, 0.1f, 0.927f)"});
    EXPECT_EQ(unity.status, 0);
    EXPECT_EQ(unity.out, "0.53 0.8 0.27 0.77\n");
    EXPECT_EQ(unity.err, "");
    // The same numbers typed plainly must give the same answer, so --extract changes only how the
    // text is read.
    const Ran typed = RunCalc({"--convention", "unity", "from-quaternion", "0.2 0.3 0.1 0.927"});
    EXPECT_EQ(typed.out, unity.out);

    // The dash that opens the first operand is neither an option nor a minus sign. Numbers are
    // taken in the order of the text whatever their labels, so P, Y and R add to x, y and z: 10 +
    // 0, -20 + 0 and 30 + 1.5.
    const Ran tf2 = RunCalc({"--extract", "add", "- Translation: [0.000, 0.000, 1.500]",
                             "P=10.000000 Y=-20.000000 R=30.000000"});
    EXPECT_EQ(tf2.out, "10 -20 31.5\n");

    // All four numbers are kept, not cut to the three that cross needs, so the operation itself
    // refuses the operand and the status is 1, not the 2 of a usage error.
    const Ran tooMany = RunCalc({"--extract", "cross", "vec4(1.0, 2.0, 3.0, 4.0)", "1 2 3"});
    EXPECT_EQ(tooMany.status, 1);
    EXPECT_EQ(tooMany.out, "");
    EXPECT_EQ(tooMany.err, "turnwise-calc: A and B must both be 3D vectors.\n");

    // Typed as plain numbers, 3 4 12 has length 13. The same numbers wrapped in vec3() are refused
    // when --extract is not given.
    const Ran asTyped = RunCalc({"length", "vec3(3, 4, 12)"});
    EXPECT_EQ(asTyped.status, 1);
}

// The rotation forms from the command line: the options reach the engine, a
// refused operand exits 1 with its message on one line, and a form read back
// gives the rotation.
TEST(CalcRotationForms, ConvertAndRefuseAsOtherOperations) {
    // The half turn has w = cos(pi/2), about 6e-17 in floating point, which rounds to 0. With
    // --scalar-last it ends the line; written first it would give 0 0 0 1. Precision 4 adds no
    // trailing zeros.
    const Ran quaternion =
        RunCalc({"--scalar-last", "quaternion", "0 0 1 3.141592653589793", "--precision", "4"});
    EXPECT_EQ(quaternion.status, 0);
    EXPECT_EQ(quaternion.out, "0 0 1 0\n");
    // Angles are written in the order of the sequence, so the quarter turn about x comes third
    // under ZYX.
    const Ran euler = RunCalc({"euler", "--degrees", "--order", "ZYX", "1 0 0 1.5707963267948966"});
    EXPECT_EQ(euler.status, 0);
    EXPECT_EQ(euler.out, "0 0 90\n");
    // --degrees applies to the Euler angles read in. The angle of the rotation printed stays in
    // radians, so 90 comes back as 1.57. The order is given with an equals sign here and as a
    // separate argument above.
    const Ran back = RunCalc({"from-euler", "--degrees", "--order=ZYX", "0 0 90"});
    EXPECT_EQ(back.out, "1 0 0 1.57\n");
    // The matrix flips z alone, so its determinant is 1 * 1 * -1 = -1.
    const Ran reflection = RunCalc({"from-matrix", "1 0 0 0 1 0 0 0 -1"});
    EXPECT_EQ(reflection.status, 1);
    EXPECT_EQ(reflection.out, "");
    EXPECT_EQ(reflection.err, "turnwise-calc: A is a reflection, not a rotation: its determinant "
                              "is -1 instead of +1.\n");
    // With w first this is w = -1, which is the same rotation as w = 1: no turn at all. Such a
    // rotation has no axis of its own, and the program answers with the y axis and angle 0. The
    // operand's leading minus does not make it an option.
    const Ran negative = RunCalc({"from-quaternion", "-1 0 0 0"});
    EXPECT_EQ(negative.status, 0);
    EXPECT_EQ(negative.out, "0 1 0 0\n");
}

// An option the operation does not read changes nothing, and a single shot
// says so, one line for each such option the command line named, before
// the answer or the message; the answer and the status stay as without it.
struct UnreadCase {
    std::vector<std::string> args;
    std::string out;
    // The whole of stderr: the notes first, then the operation's message if it failed.
    std::string err;
    // The status the same command would give without the unread option: 0, or 1 when the operation
    // or the form refuses.
    int status;
};

void PrintTo(const UnreadCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.args);
}

class UnreadOption : public ::testing::TestWithParam<UnreadCase> {};

TEST_P(UnreadOption, IsNotedOnStderrAndChangesNothingElse) {
    const UnreadCase& c = GetParam();
    const Ran ran = RunCalc(c.args);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, c.err);
}

// The end of the note for operations that handle no rotation angle of their own, such as cross and
// pi. Rotate and from-matrix get a different reason, that rotation angles are radians. An
// operation that starts or stops reading --degrees changes this list.
const std::string kDegreesReaders = "only angle, sin, cos, tan, convert, euler, from-euler, "
                                    "rotation-angle, from-axis-angle and axis-angle read it\n";

// Cosine and sine of 90 radians are -0.45 and 0.89, so rotate shows that --degrees was ignored; 90
// degrees would give 0 1 0. In the case with four unread options, --scalar-last is typed first but
// noted last, since the notes follow the usage text and not the command line. The cases with an
// empty err guard against a note for an option that was read.
INSTANTIATE_TEST_SUITE_P(
    CalcOptions, UnreadOption,
    ::testing::Values(
        // 90 radians, as without --degrees.
        UnreadCase{{"--degrees", "rotate", "1 0 0", "0 0 1 90"},
                   "-0.45 0.89 0\n",
                   "turnwise-calc: rotate does not read --degrees: rotation angles are radians\n",
                   0},
        UnreadCase{{"from-matrix", "0 -1 0 1 0 0 0 0 1", "--degrees"},
                   "0 0 1 1.57\n",
                   "turnwise-calc: from-matrix does not read --degrees: rotation angles are "
                   "radians\n",
                   0},
        // Named twice, noted once.
        UnreadCase{{"--degrees", "--degrees", "cross", "1 2 3", "4 5 6"},
                   "-3 6 -3\n",
                   "turnwise-calc: cross does not read --degrees: " + kDegreesReaders,
                   0},
        UnreadCase{{"--degrees", "pi"},
                   "3.14\n",
                   "turnwise-calc: pi does not read --degrees: " + kDegreesReaders,
                   0},
        // Every unread option, in the order the usage lists them; an empty
        // --axes and the default --order are named all the same.
        UnreadCase{
            {"--scalar-last", "--order", "xyz", "--axes", "", "--inverse", "length", "3 4 12"},
            "13\n",
            "turnwise-calc: length does not read --inverse: only sin, cos and tan read it\n"
            "turnwise-calc: length does not read --axes: only reflect reads it\n"
            "turnwise-calc: length does not read --order: only euler and from-euler read "
            "it\n"
            "turnwise-calc: length does not read --scalar-last: only quaternion and "
            "from-quaternion read it\n",
            0},
        // Only the unread one of several.
        UnreadCase{
            {"--scalar-last", "--degrees", "--order", "ZYX", "euler", "1 0 0 1.5707963267948966"},
            "0 0 90\n",
            "turnwise-calc: euler does not read --scalar-last: only quaternion and "
            "from-quaternion read it\n",
            0},
        // Options every operation reads, or this one reads: nothing said.
        UnreadCase{{"--inverse", "--degrees", "--precision", "1", "cos", "0.5"}, "60\n", "", 0},
        UnreadCase{{"--axes", "xz", "--format", "csv", "reflect", "1 2 3"}, "-1, 2, -3\n", "", 0},
        UnreadCase{{"--scalar-last", "from-quaternion", "0 0 1 0"}, "0 0 1 3.14\n", "", 0},
        // The note comes before the operation's message; the status is its.
        UnreadCase{{"--axes", "x", "normalise", "5"},
                   "",
                   "turnwise-calc: normalise does not read --axes: only reflect reads it\n"
                   "turnwise-calc: A must be a 3D vector or a 3D axis-angle rotation.\n",
                   1},
        UnreadCase{{"--inverse", "--format", "json", "divide", "1 2 3", "0"},
                   "",
                   "turnwise-calc: divide does not read --inverse: only sin, cos and tan read it\n"
                   "turnwise-calc: cannot write the result 'inf inf inf' as json: JSON has no "
                   "literal for inf or nan\n",
                   1}));

// A batch request's fields that its operation ignores pass without a word.
TEST(CalcBatch, SaysNothingOfFieldsTheOperationIgnores) {
    // The raw strings join into one line. The line break is in an ordinary literal, because a raw
    // one would hold a backslash and an n. The result is that of 90 radians, as in the single shot
    // above, but here stderr stays empty.
    const Ran ran = RunCalc({"--batch"}, R"({"op":"rotate","a":"1 0 0","b":"0 0 1 90",)"
                                         R"("degrees":true,"inverse":true,"axes":"x",)"
                                         R"("order":"ZYX","scalar_last":true})"
                                         "\n");
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, "{\"result\":\"-0.45 0.89 0\"}\n");
    EXPECT_EQ(ran.err, "");
}

TEST(CalcBatch, AnswersEveryLineAndExitsZero) {
    // The suffix s on the last piece applies to the whole joined literal and keeps its full
    // length. Without it the string would end at the embedded NUL and the last request would be
    // lost. The last line has no line break and must still be answered.
    const std::string input = "{\"op\":\"cross\",\"a\":\"1 0 0\",\"b\":\"0 1 0\"}\n"
                              "\n"
                              "{\"op\":\"normalise\",\"a\":\"5\"}\n"
                              "not json\n"
                              "{\"op\":\"frob\"}\n"
                              "{\"op\":\"pi\",\"a\":\"\xff\"}\n"
                              "{\"op\":\"pi\"\0}\n"
                              "{\"op\":\"sin\",\"a\":\"0.5\",\"degrees\":true,\"inverse\":true}"s;
    const Ran ran = RunCalc({"--batch"}, input);
    // Five of the seven answers report an error or an invalid line, yet the status is 0: in batch
    // mode each failure is told in its own answer.
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.err, "");
    std::istringstream lines(ran.out);
    std::vector<std::string> answers;
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(line);
    }
    // Eight lines went in and one is blank, which leaves seven answers. This has to be an ASSERT,
    // as the checks below index up to answers[6].
    ASSERT_EQ(answers.size(), 7u) << ran.out;
    EXPECT_EQ(answers[0], R"({"result":"0 0 1"})");
    // The message's line break is written as the two characters \n inside the JSON string, so the
    // answer still takes one line of output.
    EXPECT_EQ(answers[1], R"({"error":"A must be a 3D vector or a\n3D axis-angle rotation.",)"
                          R"("help_id":3007})");
    // Only the start is compared, as further detail follows it in the answer.
    EXPECT_TRUE(answers[2].starts_with(R"({"invalid":"not valid JSON)"));
    EXPECT_EQ(answers[3], R"({"invalid":"unknown op \"frob\""})");
    EXPECT_TRUE(answers[4].starts_with(R"({"invalid":"not valid JSON)"));
    EXPECT_TRUE(answers[5].starts_with(R"({"invalid":"not valid JSON)"));
    EXPECT_EQ(answers[6], R"({"result":"30"})");
}

TEST(CalcBatch, SurvivesHugeAndDeepLines) {
    // Ten million zeros are still one valid operand, equal to 0, so the line is answered and not
    // dropped as too long. A million open brackets must not exhaust the stack, and the last big
    // line is no valid UTF-8 at any byte.
    const std::string input = "{\"op\":\"sin\",\"a\":\"" + std::string(10'000'000, '0') + "\"}\n" +
                              std::string(1'000'000, '[') + "\n" + std::string(10'000'000, '\xff') +
                              "\n{\"op\":\"pi\"}\n";
    const Ran ran = RunCalc({"--batch"}, input);
    EXPECT_EQ(ran.status, 0);
    // The inner find gives the first line break and the outer one the second, so the substring is
    // the first two answers. With no line break at all, npos + 1 wraps to 0 and the substring is
    // empty, which fails the comparison without throwing.
    EXPECT_EQ(ran.out.substr(0, ran.out.find('\n', ran.out.find('\n') + 1) + 1),
              "{\"result\":\"0\"}\n{\"invalid\":\"not a JSON object\"}\n");
    EXPECT_TRUE(ran.out.ends_with("\n{\"result\":\"3.14\"}\n")) << ran.out;
    // Four lines, four answers. The third answer's wording is left open, but this count shows that
    // it takes exactly one line and that the loop went on to the request for pi.
    EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 4);
}

TEST(CalcBatch, TakesNoOtherArguments) {
    // An operation beside --batch is a usage error, as --format beside it is in
    // UsageErrorsExitTwo.
    EXPECT_EQ(RunCalc({"--batch", "pi"}).status, 2);
}

} // namespace
