/*
 * Checks how numbers are picked out of text copied from other programs. One parameterised test
 * runs ExtractNumbers over two tables of samples and compares the joined numbers and their count
 * with the values written beside each sample. The tests after it pass the extracted text on to
 * ParseFields and to Parse of CVector3 and CScalar, to show that it reads back as the intended
 * values, and then try a text that holds 100000 numbers.
 */
#include "values/NumbersInText.h"
#include "Bits.h"
#include "values/NumberText.h"
#include "values/Scalar.h"
#include "values/Vector3.h"

#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// The tables below fill this by position, so a change in the order of the fields must be made in
// every row too.
struct Printout {
    const char* tool; // where the text comes from
    // A std::string, not a C string, because one sample holds a NUL byte: it is built with an
    // explicit length of 3, and a C string would end after the "1".
    std::string text;
    // The expected numbers, joined by single spaces. Their spelling is kept, so 0.20000 keeps its
    // zeros, but some parts go: a plus sign (2E+2 gives 2E2), a point without digits after it (1.
    // gives 1) and a suffix (0.2f gives 0.2). A Unicode minus becomes '-'.
    std::string numbers;
    std::size_t count;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Printout. It makes a failure name the tool instead of showing a generic dump of the struct.
void PrintTo(const Printout& c, std::ostream* os) {
    *os << c.tool;
}

// Both tables instantiate this one fixture; their prefixes, ToolPrintouts and NotNumbers, keep the
// test names apart.
class ExtractsNumbers : public ::testing::TestWithParam<Printout> {};

TEST_P(ExtractsNumbers, InOrderAsWritten) {
    const numtext::NumbersInText found = numtext::ExtractNumbers(GetParam().text);
    EXPECT_EQ(found.text, GetParam().numbers);
    EXPECT_EQ(found.count, GetParam().count);
}

// What each tool prints of a value, as a user copies it.
INSTANTIATE_TEST_SUITE_P(
    ToolPrintouts, ExtractsNumbers,
    ::testing::Values(
        Printout{"Unity Debug.Log of a Quaternion", "(0.20000, 0.30000, 0.10000, 0.92700)",
                 "0.20000 0.30000 0.10000 0.92700", 4},
        Printout{"Unity Debug.Log of a Vector3", "(1.00, -2.50, 3.00)", "1.00 -2.50 3.00", 3},
        Printout{"Unity C#", "new Quaternion(0.2f, 0.3f, 0.1f, 0.927f)", "0.2 0.3 0.1 0.927", 4},
        Printout{"Unity C# Vector3", "new Vector3(1f, -2.5F, 3f);", "1 -2.5 3", 3},
        Printout{"Unreal FRotator ToString", "P=10.000000 Y=20.000000 R=30.000000",
                 "10.000000 20.000000 30.000000", 3},
        Printout{"Unreal FQuat ToString", "X=0.200 Y=0.300 Z=0.100 W=0.927",
                 "0.200 0.300 0.100 0.927", 4},
        Printout{"Unreal C++", "FRotator(-10.0f, 20.0f, 30.0f)", "-10.0 20.0 30.0", 3},
        Printout{"Blender Quaternion repr", "Quaternion((0.927, 0.2, 0.3, 0.1))",
                 "0.927 0.2 0.3 0.1", 4},
        Printout{"Blender Matrix repr",
                 "Matrix(((1.0, 0.0, 0.0),\n (0.0, 1.0, 0.0),\n (0.0, 0.0, 1.0)))",
                 "1.0 0.0 0.0 0.0 1.0 0.0 0.0 0.0 1.0", 9},
        Printout{"three.js toArray", "[0.2, 0.3, 0.1, 0.927]", "0.2 0.3 0.1 0.927", 4},
        Printout{"numpy array repr", "array([1., 2., 3.])", "1 2 3", 3},
        Printout{"numpy 3x3 array repr",
                 "array([[ 1.0000000e+00, -2.3e-01,  0.0000000e+00],\n"
                 "       [ 2.3e-01,  1.0000000e+00,  0.0000000e+00],\n"
                 "       [ 0.0000000e+00,  0.0000000e+00,  1.0000000e+00]])",
                 "1.0000000e00 -2.3e-01 0.0000000e00 2.3e-01 1.0000000e00 0.0000000e00 "
                 "0.0000000e00 0.0000000e00 1.0000000e00",
                 9},
        Printout{"np.array call", "np.array([0.5, -1e-3, 2E+2])", "0.5 -1e-3 2E2", 3},
        Printout{"GLSL vec3", "vec3(1.0, 2.0, 3.0)", "1.0 2.0 3.0", 3},
        Printout{"GLSL mat4 and Vector3d names", "mat4 m; Vector3d v(4.5, 6); x1 = .25;",
                 "4.5 6 .25", 3},
        Printout{"Eigen << printout", "   1    0    0\n   0  0.5 -0.5\n   0 -0.5  0.5\n",
                 "1 0 0 0 0.5 -0.5 0 -0.5 0.5", 9},
        Printout{"ROS tf2_echo",
                 "- Translation: [0.000, 0.000, 0.000]\n"
                 "- Rotation: in Quaternion [0.000, 0.000, 0.707, 0.707]\n"
                 "            in RPY (radian) [0.000, -0.000, 1.571]\n"
                 "            in RPY (degree) [0.000, -0.000, 90.000]",
                 "0.000 0.000 0.000 0.000 0.000 0.707 0.707 0.000 -0.000 1.571 0.000 -0.000 "
                 "90.000",
                 13},
        Printout{"tabs, semicolons and labels", "x=1\ty:-2;w: +3\r\nz =4", "1 -2 3 4", 4},
        Printout{"C literal suffixes", "{1.0d, 2.5D, 3u, 4UL, 5.0L}", "1.0 2.5 3 4 5.0", 5},
        Printout{"points without digits after them", "-0. 1.e5 2.f .5 -.5e-1", "-0 1e5 2 .5 -.5e-1",
                 5}));

// Texts whose digits are not numbers, or only some of them are.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ExtractsNumbers,
    ::testing::Values(Printout{"nothing", "", "", 0},
                      Printout{"words only", "Quaternion.identity", "", 0},
                      Printout{"names with digits", "vec3 mat4 x1 _2 Vector3d", "", 0},
                      Printout{"hexadecimal", "0x1F, 7", "7", 1},
                      Printout{"glued to a word", "2nd 10px 3", "3", 1},
                      Printout{"a version", "v1.2.3 and 1.2.3 then 4.", "4", 1},
                      Printout{"a sign alone or doubled", "- + -- --5 +-6", "-5 -6", 2},
                      Printout{"an exponent without digits", "1e 2E+ 3e-x 4", "4", 1},
                      Printout{"after a point", "v.5 a.b2", "", 0},
                      Printout{"Unicode minus and no-break space",
                               "\xE2\x88\x92"
                               "0.5\xC2\xA0"
                               "2",
                               "-0.5 2", 2},
                      Printout{"stray bytes",
                               "\xFF"
                               "1\x80"
                               "2\xC3",
                               "1 2", 2},
                      Printout{"NUL between",
                               std::string("1\0"
                                           "2",
                                           3),
                               "1 2", 2}));

// The text extracted reads back as the very numbers written (through the
// operand reader, so the bits are those of typing them).
TEST(ExtractedNumbers, ReadAsTheOperandTheyWrite) {
    // Both arrays start as zeros, so two failed reads could still compare equal in the loop below.
    // The ASSERTs on ParseFields rule that out by ending the test first.
    double pasted[4] = {};
    ASSERT_TRUE(numtext::ParseFields(
        numtext::ExtractNumbers("new Quaternion(0.2f, 0.3f, 0.1f, 0.927f)").text, 4, pasted,
        nullptr));
    double typed[4] = {};
    ASSERT_TRUE(numtext::ParseFields("0.2 0.3 0.1 0.927", 4, typed, nullptr));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(SameBits(pasted[i], typed[i])) << i;
    }

    // A point without digits after it is left out; the number is the same.
    const char* const written = "1. -0. 2.e3";
    double asWritten[3] = {};
    ASSERT_TRUE(numtext::ParseFields(written, 3, asWritten, nullptr));
    // The extracted text is "1 -0 2e3", while the reader above took the points as written. Bits
    // are compared because == would accept 0 in place of -0.
    double extracted[3] = {};
    ASSERT_TRUE(numtext::ParseFields(numtext::ExtractNumbers(written).text, 3, extracted, nullptr));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(SameBits(extracted[i], asWritten[i])) << i;
    }

    // Extraction leaves "1.5e02 -2.5E-01 3": brackets, commas, plus signs and the bare point are
    // gone. The three values are exact in binary, so EXPECT_EQ needs no tolerance.
    CVector3 v;
    ASSERT_TRUE(v.Parse(numtext::ExtractNumbers("array([ 1.5e+02, -2.5E-01, +3.])").text));
    EXPECT_EQ(v.x, 150.0);
    EXPECT_EQ(v.y, -0.25);
    EXPECT_EQ(v.z, 3.0);

    // A number too large for a double is not a failed read: Parse still returns true and the value
    // is infinite.
    CScalar s;
    ASSERT_TRUE(s.Parse(numtext::ExtractNumbers("t = 1e400;").text));
    EXPECT_TRUE(std::isinf(s.value)); // beyond the doubles, as typed
}

// A long paste is read in one pass, and every number in it is found.
TEST(ExtractedNumbers, FromALongText) {
    std::string text;
    std::string expected;
    for (int i = 0; i < 100000; ++i) {
        // Each round adds a piece such as "vec3(7.5f), ", of which just 7.5 may be found. Counting
        // the 3 of vec3 as well would double the count.
        text += "vec3(" + std::to_string(i) + ".5f), ";
        expected += (i == 0 ? "" : " ") + std::to_string(i) + ".5";
    }
    const numtext::NumbersInText found = numtext::ExtractNumbers(text);
    EXPECT_EQ(found.count, 100000U);
    EXPECT_EQ(found.text, expected);
}

} // namespace
