// The rotation forms: exact results for rotations whose forms are known
// (identity, quarter and half turns about each axis, gimbal lock, huge and
// tiny parts), every operand that is of its kind but no rotation refused with
// its own message, and each form read back giving the rotation it came from.
#include "RunHelpers.h"
#include "values/Quaternion.h"
#include "values/Rotation.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct FormCase {
    CalcOp op;
    std::string a;
    Settings settings;
    std::string expected;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << OpName(c.op) << " '" << c.a << "' " << c.settings.angleType << " order "
        << c.settings.eulerOrder << (c.settings.scalarLast ? " scalar last" : "");
}

class RotationForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(RotationForm, AsExactText) {
    const FormCase& c = GetParam();
    EXPECT_EQ(RunOp(c.op, c.a, "", c.settings), Outcome(c.expected));
}

constexpr Settings kNine{.precision = 9};
constexpr Settings kNineLast{.precision = 9, .scalarLast = true};
constexpr Settings kDegreesXyz{.precision = 9, .angleType = AngleUnit::Degrees};
constexpr Settings kDegreesZYX{
    .precision = 9, .angleType = AngleUnit::Degrees, .eulerOrder = "ZYX"};
constexpr Settings kDegreesZxz{
    .precision = 9, .angleType = AngleUnit::Degrees, .eulerOrder = "zxz"};
constexpr Settings kDegreesXYZ{
    .precision = 9, .angleType = AngleUnit::Degrees, .eulerOrder = "XYZ"};
constexpr Settings kDegreesZXZ{
    .precision = 9, .angleType = AngleUnit::Degrees, .eulerOrder = "ZXZ"};
constexpr Settings kNineXYZ{.precision = 9, .eulerOrder = "XYZ"};

// The double nearest pi / 2 and pi.
const std::string kQuarter = "1.5707963267948966";
const std::string kHalf = "3.141592653589793";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EngineToForms, RotationForm,
    ::testing::Values(
        FormCase{CalcOp::Quaternion, "1 0 0 0", kNine, "1 0 0 0"},
        FormCase{CalcOp::Quaternion, "1 0 0 0", kNineLast, "0 0 0 1"},
        FormCase{CalcOp::Quaternion, "1 0 0 " + kQuarter, kNine, "0.707106781 0.707106781 0 0"},
        FormCase{CalcOp::Quaternion, "0 1 0 " + kQuarter, kNineLast, "0 0.707106781 0 0.707106781"},
        // The axis need not be unit length; a negative turn keeps w >= 0.
        FormCase{CalcOp::Quaternion, "0 0 2 -" + kQuarter, kNine, "0.707106781 0 0 -0.707106781"},
        // A turn past pi comes back as the shorter one the other way: w >= 0.
        FormCase{CalcOp::Quaternion, "0 0 1 4.71238898038469", kNine, "0.707106781 0 0 -0.707106781"},
        FormCase{CalcOp::Quaternion, "0 0 1 " + kHalf, kNine, "0 0 0 1"},
        FormCase{CalcOp::Quaternion, "1 1 1 2.0943951023931953", kNine, "0.5 0.5 0.5 0.5"},
        // Axes of tiny or huge length are normalised without underflow or overflow.
        FormCase{CalcOp::Quaternion, "1e-320 0 0 1", kNine, "0.877582562 0.479425539 0 0"},
        FormCase{CalcOp::Quaternion, "0 1e300 0 1", kNine, "0.877582562 0 0.479425539 0"},
        FormCase{CalcOp::Matrix, "1 0 0 0", kNine, "1 0 0 0 1 0 0 0 1"},
        FormCase{CalcOp::Matrix, "1 0 0 " + kQuarter, kNine, "1 0 0 0 0 -1 0 1 0"},
        FormCase{CalcOp::Matrix, "0 1 0 " + kQuarter, kNine, "0 0 1 0 1 0 -1 0 0"},
        FormCase{CalcOp::Matrix, "0 0 1 " + kQuarter, kNine, "0 -1 0 1 0 0 0 0 1"},
        FormCase{CalcOp::Matrix, "0 0 1 " + kHalf, kNine, "-1 -0 0 0 -1 0 0 0 1"},
        // x to y, y to z, z to x.
        FormCase{CalcOp::Matrix, "1 1 1 2.0943951023931953", kNine, "0 -0 1 1 0 -0 -0 1 0"},
        FormCase{CalcOp::Matrix, "1e300 1e300 0 1", kNine,
                 "0.770151153 0.229848847 0.59500984 0.229848847 0.770151153 -0.59500984 "
                 "-0.59500984 0.59500984 0.540302306"},
        FormCase{CalcOp::Euler, "1 0 0 0", kNine, "0 0 0"},
        FormCase{CalcOp::Euler, "1 0 0 " + kQuarter, kNine, "1.570796327 0 0"},
        FormCase{CalcOp::Euler, "1 0 0 " + kQuarter, kDegreesXyz, "90 0 0"},
        FormCase{CalcOp::Euler, "1 0 0 " + kQuarter, kDegreesZYX, "0 0 90"},
        FormCase{CalcOp::Euler, "1 0 0 " + kQuarter, kDegreesZxz, "0 90 0"},
        FormCase{CalcOp::Euler, "0 0 1 " + kHalf, kDegreesZYX, "180 0 0"},
        FormCase{CalcOp::Euler, "0 0 2 -" + kQuarter, kDegreesXyz, "0 0 -90"},
        FormCase{CalcOp::Euler, "1 1 1 2.0943951023931953", kDegreesXyz, "90 0 90"},
        // Gimbal lock: the third angle is 0 and the first takes the whole turn.
        // (xyz 30 90 20, XYZ 30 -90 20, zxz 30 0 20, ZXZ 30 180 20, written in full.)
        FormCase{CalcOp::Euler, "0.0868265938642476 0.9924325091389671 -0.08682659386424754 1.5783925233414595",
                 kDegreesXyz, "10 90 0"},
        FormCase{CalcOp::Euler, "0.0868265938642476 -0.9924325091389671 -0.08682659386424754 1.5783925233414595",
                 kDegreesXYZ, "10 -90 0"},
        FormCase{CalcOp::Euler, "0 0 1 0.8726646259971647", kDegreesZxz, "50 0 0"},
        FormCase{CalcOp::Euler, "0.9961946980917457 0.08715574274765815 2.5877905075098297e-17 3.1415926535897927",
                 kDegreesZXZ, "10 180 0"},
        FormCase{CalcOp::Euler, "0 1 0 " + kQuarter, kNine, "0 1.570796327 0"}));

INSTANTIATE_TEST_SUITE_P(
    EngineFromForms, RotationForm,
    ::testing::Values(
        // The zero turn is angle 0 about (0, 1, 0), as Add gives it.
        FormCase{CalcOp::FromQuaternion, "1 0 0 0", kNine, "0 1 0 0"},
        FormCase{CalcOp::FromQuaternion, "0.5 0.5 0.5 0.5", kNine, "0.577350269 0.577350269 0.577350269 2.094395102"},
        // q and -q are one rotation; any length is taken normalised.
        FormCase{CalcOp::FromQuaternion, "-0.5 -0.5 -0.5 -0.5", kNine, "0.577350269 0.577350269 0.577350269 2.094395102"},
        FormCase{CalcOp::FromQuaternion, "-1 0 0 0", kNine, "0 1 0 0"},
        FormCase{CalcOp::FromQuaternion, "2 0 0 2", kNine, "0 0 1 1.570796327"},
        FormCase{CalcOp::FromQuaternion, "0 0 1 0", kNineLast, "0 0 1 3.141592654"},
        FormCase{CalcOp::FromQuaternion, "1e300 1e300 0 0", kNine, "1 0 0 1.570796327"},
        FormCase{CalcOp::FromQuaternion, "1e-310 0 0 1e-310", kNine, "0 0 1 1.570796327"},
        FormCase{CalcOp::FromMatrix, "1 0 0 0 1 0 0 0 1", kNine, "0 1 0 0"},
        FormCase{CalcOp::FromMatrix, "0 -1 0 1 0 0 0 0 1", kNine, "0 0 1 1.570796327"},
        FormCase{CalcOp::FromMatrix, "1 0 0 0 0 -1 0 1 0", kNine, "1 0 0 1.570796327"},
        FormCase{CalcOp::FromMatrix, "-1 0 0 0 -1 0 0 0 1", kNine, "0 0 1 3.141592654"},
        // Within 1e-3 of a rotation: the nearest one. A stretch along x alone
        // is no turn at all. (Those within 1e-6 give the results they gave
        // when that was the limit.)
        FormCase{CalcOp::FromMatrix, "1.0000004 0 0 0 1 0 0 0 1", kNine, "0 1 0 0"},
        FormCase{CalcOp::FromMatrix, "0.0000003 -1 0 1 0 0 0 0 1", kNine, "0 0 1 1.570796177"},
        FormCase{CalcOp::FromMatrix, "1 0 0 0 1 0 0 0 1.000001", kNine, "0 1 0 0"},
        FormCase{CalcOp::FromMatrix, "1.0004998 0 0 0 1 0 0 0 1", kNine, "0 1 0 0"},
        // Pasted to four and to three decimals.
        FormCase{CalcOp::FromMatrix, "0.7071 -0.7071 0 0.7071 0.7071 0 0 0 1", kNine, "0 0 1 0.785398163"},
        FormCase{CalcOp::FromMatrix, "0.707 -0.707 0 0.707 0.707 0 0 0 1", kNine, "0 0 1 0.785398163"},
        FormCase{CalcOp::FromMatrix, "0.5731 -0.6090 0.5483 0.7403 0.6716 -0.0279 -0.3513 0.4219 0.8358", kNine, "0.267264366 0.534535415 0.801774063 1.000016317"},
        FormCase{CalcOp::FromMatrix, "0.573 -0.609 0.548 0.740 0.672 -0.028 -0.351 0.422 0.836", kNine, "0.26733882 0.534420312 0.80182597 0.999749863"},
        // A shear: rows 9e-4 from perpendicular. The nearest rotation turns
        // by half the shear.
        FormCase{CalcOp::FromMatrix, "1 0.0009 0 0 1 0 0 0 1", kNine, "0 0 -1 0.00045"},
        FormCase{CalcOp::FromEuler, "0 0 0", kNine, "0 1 0 0"},
        FormCase{CalcOp::FromEuler, "90 0 0", kDegreesXyz, "1 0 0 1.570796327"},
        FormCase{CalcOp::FromEuler, "0 0 90", kDegreesZYX, "1 0 0 1.570796327"},
        // Extrinsic turns about the fixed axes, intrinsic about the turned
        // ones: x then y differ from X then Y.
        FormCase{CalcOp::FromEuler, kQuarter + " " + kQuarter + " 0", kNine, "0.577350269 0.577350269 -0.577350269 2.094395102"},
        FormCase{CalcOp::FromEuler, kQuarter + " " + kQuarter + " 0", kNineXYZ, "0.577350269 0.577350269 0.577350269 2.094395102"},
        FormCase{CalcOp::FromEuler, "30 180 20", kDegreesZXZ, "0.996194698 0.087155743 0 3.141592654"}));
// clang-format on

// Operands of the right kind that are no rotation, and Euler orders that are
// none of the 24: each is refused with its own message and the operation's
// help id, and no result is written.
struct RefusedForm {
    CalcOp op;
    std::string a;
    const char* eulerOrder;
    std::string message;
    int helpId;
};

void PrintTo(const RefusedForm& c, std::ostream* os) {
    *os << OpName(c.op) << " '" << c.a << "' order '" << c.eulerOrder << "'";
}

class RefusesForm : public ::testing::TestWithParam<RefusedForm> {};

TEST_P(RefusesForm, WithItsMessage) {
    const RefusedForm& c = GetParam();
    const Settings settings{.precision = 9, .eulerOrder = c.eulerOrder};
    EXPECT_EQ(RunOp(c.op, c.a, "", settings), Outcome(CalcError{c.message, c.helpId}));
}

const std::string kNotFinite =
    "Every number of A must be finite; A holds\none too large for a double (over 1.8e308).";
const std::string kZeroAxis = "The axis of A has zero length, so A\nturns about no axis.";
const std::string kBadOrder =
    "The Euler order must be one of the 24\nsequences: three letters from x, y and z\nwith no "
    "letter twice in a row, all lower\ncase (extrinsic) or all upper case (intrinsic).";
const std::string kReflection =
    "A is a reflection, not a rotation: its\ndeterminant is -1 instead of +1.";
const std::string kScaled = "A is a scaled matrix, not a rotation: its\nrows must have length 1.";
const std::string kNotRotation =
    "A is not a rotation matrix: its rows must\nbe perpendicular and of length 1 (within\n1e-3), "
    "and its determinant +1.";

INSTANTIATE_TEST_SUITE_P(
    EngineBadForms, RefusesForm,
    ::testing::Values(
        RefusedForm{CalcOp::Quaternion, "0 0 0 1", "xyz", kZeroAxis, 3025},
        RefusedForm{CalcOp::Quaternion, "-0 0 0 1", "xyz", kZeroAxis, 3025},
        RefusedForm{CalcOp::Quaternion, "1e400 0 0 1", "xyz", kNotFinite, 3025},
        RefusedForm{CalcOp::Matrix, "0 0 0 0", "xyz", kZeroAxis, 3026},
        RefusedForm{CalcOp::Matrix, "1 0 0 -1e999", "xyz", kNotFinite, 3026},
        RefusedForm{CalcOp::Euler, "0 0 0 1", "xyz", kZeroAxis, 3027},
        RefusedForm{CalcOp::Euler, "1 0 0 1", "xxy", kBadOrder, 3027},
        RefusedForm{CalcOp::Euler, "1 0 0 1", "xYz", kBadOrder, 3027},
        RefusedForm{CalcOp::Euler, "1 0 0 1", "xy", kBadOrder, 3027},
        RefusedForm{CalcOp::Euler, "1 0 0 1", "xyzx", kBadOrder, 3027},
        RefusedForm{CalcOp::Euler, "1 0 0 1", "abc", kBadOrder, 3027},
        RefusedForm{CalcOp::FromQuaternion, "0 0 0 0", "xyz",
                    "The quaternion A has zero length, so it\nis no rotation.", 3028},
        RefusedForm{CalcOp::FromQuaternion, "-0 -0 0 0", "xyz",
                    "The quaternion A has zero length, so it\nis no rotation.", 3028},
        RefusedForm{CalcOp::FromQuaternion, "1 1e309 0 0", "xyz", kNotFinite, 3028},
        RefusedForm{CalcOp::FromMatrix, "1 0 0 0 1 0 0 0 -1", "xyz", kReflection, 3029},
        RefusedForm{CalcOp::FromMatrix, "-1 0 0 0 -1 0 0 0 -1", "xyz", kReflection, 3029},
        RefusedForm{CalcOp::FromMatrix, "0 1 0 1 0 0 0 0 1", "xyz", kReflection, 3029},
        RefusedForm{CalcOp::FromMatrix, "2 0 0 0 2 0 0 0 2", "xyz", kScaled, 3029},
        RefusedForm{CalcOp::FromMatrix, "0 -0.5 0 0.5 0 0 0 0 0.5", "xyz", kScaled, 3029},
        RefusedForm{CalcOp::FromMatrix, "1e300 0 0 0 1e300 0 0 0 1e300", "xyz", kScaled, 3029},
        RefusedForm{CalcOp::FromMatrix, "1 1 0 0 1 0 0 0 1", "xyz", kNotRotation, 3029},
        RefusedForm{CalcOp::FromMatrix, "0 0 0 0 0 0 0 0 0", "xyz", kNotRotation, 3029},
        // Just outside the 1e-3 the nearest rotation is taken within.
        RefusedForm{CalcOp::FromMatrix, "1.0005 0 0 0 1 0 0 0 1", "xyz", kNotRotation, 3029},
        RefusedForm{CalcOp::FromMatrix, "1 0.0011 0 0 1 0 0 0 1", "xyz", kNotRotation, 3029},
        // Within 1e-3 of orthonormal, but a reflection.
        RefusedForm{CalcOp::FromMatrix, "0.7071 0.7071 0 0.7071 -0.7071 0 0 0 1", "xyz",
                    kReflection, 3029},
        // Scaled counts only a rotation scaled as a whole, within 1e-6: one
        // scaled by about 1.4142 and written to four decimals is no rotation.
        RefusedForm{CalcOp::FromMatrix, "1.4142 -1.4142 0 1.4142 1.4142 0 0 0 2", "xyz",
                    kNotRotation, 3029},
        RefusedForm{CalcOp::FromMatrix, "-1e400 0 0 0 1 0 0 0 1", "xyz", kNotFinite, 3029},
        RefusedForm{CalcOp::FromMatrix, "1 0 0 0 1 0 0 0 1e400", "xyz", kNotFinite, 3029},
        RefusedForm{CalcOp::FromEuler, "1e309 0 0", "xyz", kNotFinite, 3030},
        RefusedForm{CalcOp::FromEuler, "1 2 3", "XyZ", kBadOrder, 3030},
        RefusedForm{CalcOp::FromEuler, "1 2 3", "", kBadOrder, 3030}));

// The rotation a result text reads as, as its unit quaternion with w >= 0.
CQuaternion QuaternionOfText(const std::string& text) {
    CRotation r;
    EXPECT_TRUE(r.Parse(text)) << text;
    CQuaternion q(r);
    if (q.w < 0) {
        q = CQuaternion(-q.w, q.v.Negate());
    }
    return q;
}

double Distance(const CQuaternion& p, const CQuaternion& q) {
    return std::fmax(std::fmax(std::fabs(p.w - q.w), std::fabs(p.v.x - q.v.x)),
                     std::fmax(std::fabs(p.v.y - q.v.y), std::fabs(p.v.z - q.v.z)));
}

// Every form, read back by its from- operation in the same settings, gives
// the rotation it came from, within the rounding of two texts at nine places.
TEST(EngineRotationForms, ReadBackGiveTheRotation) {
    const char* const rotations[] = {
        "1 0 0 0",        "0.3 -0.2 0.9 2.5",        "1 2 3 -1", "0 0 1 3.14159", "-4 1 0.5 6",
        "1 1 1 0.000001", "0 1 0 1.5707963267948966"};
    const char* const orders[] = {"xyz", "zyx", "xzx", "YXY", "ZYX", "XZY"};
    const std::pair<CalcOp, CalcOp> forms[] = {{CalcOp::Quaternion, CalcOp::FromQuaternion},
                                               {CalcOp::Matrix, CalcOp::FromMatrix},
                                               {CalcOp::Euler, CalcOp::FromEuler}};
    for (const char* rotation : rotations) {
        const CQuaternion expected = QuaternionOfText(rotation);
        for (const auto& [to, from] : forms) {
            for (const char* order : orders) {
                for (const bool flag : {false, true}) {
                    const Settings settings{.precision = 9,
                                            .angleType =
                                                flag ? AngleUnit::Degrees : AngleUnit::Radians,
                                            .eulerOrder = order,
                                            .scalarLast = flag};
                    SCOPED_TRACE(testing::Message() << OpName(to) << " '" << rotation << "' "
                                                    << order << (flag ? " degrees, last" : ""));
                    const Outcome form = RunOp(to, rotation, "", settings);
                    ASSERT_TRUE(std::holds_alternative<std::string>(form));
                    const Outcome back = RunOp(from, std::get<std::string>(form), "", settings);
                    ASSERT_TRUE(std::holds_alternative<std::string>(back));
                    EXPECT_LE(Distance(QuaternionOfText(std::get<std::string>(back)), expected),
                              3e-9);
                }
            }
        }
    }
}

} // namespace
