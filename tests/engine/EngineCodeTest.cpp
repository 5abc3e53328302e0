// The Result written as each tool's constructor: every kind in every tool as
// exact text, the shape each operation's result has under its settings, and
// what a tool has no constructor for, with the reason it gives.
#include "engine/CalcSettings.h"
#include "engine/ResultForms.h"
#include "engine/ResultShape.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

// The settings a result was computed under.
enum class Setup : unsigned char {
    Default,     // Turnwise's own: w first, Euler xyz about the fixed axes, radians
    ScalarLast,  // x y z w
    Degrees,     // the angle unit
    Unity,       // --convention unity
    ProperEuler, // Euler order zxz
};

CalcSettings SettingsOf(Setup setup) {
    CalcSettings settings;
    switch (setup) {
    case Setup::Default:
        break;
    case Setup::ScalarLast:
        settings.scalarLast = true;
        break;
    case Setup::Degrees:
        settings.angleType = AngleUnit::Degrees;
        break;
    case Setup::Unity:
        settings.convention = "unity";
        break;
    case Setup::ProperEuler:
        settings.eulerOrder = "zxz";
        break;
    }
    return settings;
}

struct CodeCase {
    const char* why;
    CalcOp op;
    Setup setup;
    const char* result;
    ResultForm form;
    const char* expected; // the code, or the refusal's reason
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.why << " as " << NameOfForm(c.form) << ": '" << c.result << "'";
}

ResultCode CodeOf(const CodeCase& c) {
    const std::string_view result = c.result;
    return FormatResultAs(result, c.form, ShapeOfResult(c.op, SettingsOf(c.setup), result));
}

class WritesEngineCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(WritesEngineCode, AsExactText) {
    const ResultCode code = CodeOf(GetParam());
    EXPECT_EQ(code.refusal, "");
    EXPECT_EQ(code.text, GetParam().expected);
}

class RefusesEngineCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(RefusesEngineCode, WithItsReason) {
    const ResultCode code = CodeOf(GetParam());
    EXPECT_EQ(code.text, "");
    EXPECT_EQ(code.refusal, GetParam().expected);
}

constexpr ResultForm kUnity = ResultForm::Unity;
constexpr ResultForm kUnreal = ResultForm::Unreal;
constexpr ResultForm kBlender = ResultForm::Blender;
constexpr ResultForm kThree = ResultForm::ThreeJs;
constexpr ResultForm kEigen = ResultForm::Eigen;
constexpr ResultForm kGlm = ResultForm::Glm;
constexpr ResultForm kNumpy = ResultForm::Numpy;

constexpr Setup kDefault = Setup::Default;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scalars, WritesEngineCode, ::testing::Values(
    CodeCase{"a dot product", CalcOp::Dot, kDefault, "0.5", kUnity,   "0.5f"},
    CodeCase{"a dot product", CalcOp::Dot, kDefault, "0.5", kUnreal,  "0.5"},
    CodeCase{"a dot product", CalcOp::Dot, kDefault, "0.5", kBlender, "0.5"},
    CodeCase{"a dot product", CalcOp::Dot, kDefault, "0.5", kThree,   "0.5"},
    CodeCase{"a dot product", CalcOp::Dot, kDefault, "0.5", kEigen,   "0.5"},
    CodeCase{"a dot product", CalcOp::Dot, kDefault, "0.5", kGlm,     "0.5f"},
    CodeCase{"a dot product", CalcOp::Dot, kDefault, "-3",  kNumpy,   "-3.0"}));

INSTANTIATE_TEST_SUITE_P(Vectors, WritesEngineCode, ::testing::Values(
    CodeCase{"a cross product", CalcOp::Cross, kDefault, "1 -2 0.25", kUnity,   "new Vector3(1.0f, -2.0f, 0.25f)"},
    CodeCase{"a cross product", CalcOp::Cross, kDefault, "1 -2 0.25", kUnreal,  "FVector(1.0, -2.0, 0.25)"},
    CodeCase{"a cross product", CalcOp::Cross, kDefault, "1 -2 0.25", kBlender, "Vector((1.0, -2.0, 0.25))"},
    CodeCase{"a cross product", CalcOp::Cross, kDefault, "1 -2 0.25", kThree,   "new THREE.Vector3(1, -2, 0.25)"},
    CodeCase{"a cross product", CalcOp::Cross, kDefault, "1 -2 0.25", kEigen,   "Eigen::Vector3d(1.0, -2.0, 0.25)"},
    CodeCase{"a cross product", CalcOp::Cross, kDefault, "1 -2 0.25", kGlm,     "glm::vec3(1.0f, -2.0f, 0.25f)"},
    CodeCase{"a cross product", CalcOp::Cross, kDefault, "1 -2 0.25", kNumpy,   "np.array([1.0, -2.0, 0.25])"},
    CodeCase{"exponents and zeros", CalcOp::Add, kDefault, "1e-20 -0 2.5e+30", kUnity,
             "new Vector3(1.0e-20f, -0.0f, 2.5e+30f)"}));

// Written w x y z, or x y z w with Scalar last or in Unity's convention: each
// tool's constructor takes its own order.
INSTANTIATE_TEST_SUITE_P(Quaternions, WritesEngineCode, ::testing::Values(
    CodeCase{"w first", CalcOp::Quaternion, kDefault, "0.9 0.1 -0.2 0.3", kUnity,   "new Quaternion(0.1f, -0.2f, 0.3f, 0.9f)"},
    CodeCase{"w first", CalcOp::Quaternion, kDefault, "0.9 0.1 -0.2 0.3", kUnreal,  "FQuat(0.1, -0.2, 0.3, 0.9)"},
    CodeCase{"w first", CalcOp::Quaternion, kDefault, "0.9 0.1 -0.2 0.3", kBlender, "Quaternion((0.9, 0.1, -0.2, 0.3))"},
    CodeCase{"w first", CalcOp::Quaternion, kDefault, "0.9 0.1 -0.2 0.3", kThree,   "new THREE.Quaternion(0.1, -0.2, 0.3, 0.9)"},
    CodeCase{"w first", CalcOp::Quaternion, kDefault, "0.9 0.1 -0.2 0.3", kEigen,   "Eigen::Quaterniond(0.9, 0.1, -0.2, 0.3)"},
    CodeCase{"w first", CalcOp::Quaternion, kDefault, "0.9 0.1 -0.2 0.3", kGlm,     "glm::quat(0.9f, 0.1f, -0.2f, 0.3f)"},
    CodeCase{"w first", CalcOp::Quaternion, kDefault, "0.9 0.1 -0.2 0.3", kNumpy,   "np.array([0.9, 0.1, -0.2, 0.3])"},
    CodeCase{"w last", CalcOp::Quaternion, Setup::ScalarLast, "0.1 -0.2 0.3 0.9", kUnity,   "new Quaternion(0.1f, -0.2f, 0.3f, 0.9f)"},
    CodeCase{"w last", CalcOp::Quaternion, Setup::ScalarLast, "0.1 -0.2 0.3 0.9", kBlender, "Quaternion((0.9, 0.1, -0.2, 0.3))"},
    CodeCase{"w last", CalcOp::Quaternion, Setup::ScalarLast, "0.1 -0.2 0.3 0.9", kEigen,   "Eigen::Quaterniond(0.9, 0.1, -0.2, 0.3)"},
    CodeCase{"w last", CalcOp::Quaternion, Setup::ScalarLast, "0.1 -0.2 0.3 0.9", kNumpy,   "np.array([0.1, -0.2, 0.3, 0.9])"},
    CodeCase{"Unity's x y z w", CalcOp::Quaternion, Setup::Unity, "0.1 -0.2 0.3 0.9", kGlm, "glm::quat(0.9f, 0.1f, -0.2f, 0.3f)"}));

// Row by row in the Result; each tool's own layout in its constructor: the
// columns of Unity's Matrix4x4, the axes' images as the rows of Unreal's
// FMatrix (it turns row vectors), rows for Blender, three.js' set and Eigen's
// comma initialiser, columns for GLM.
INSTANTIATE_TEST_SUITE_P(Matrices, WritesEngineCode, ::testing::Values(
    CodeCase{"a quarter turn about z", CalcOp::Matrix, kDefault, "0 -1 0 1 0 0 0 0 1", kUnity,
             "new Matrix4x4(new Vector4(0.0f, 1.0f, 0.0f, 0.0f), new Vector4(-1.0f, 0.0f, 0.0f, 0.0f), "
             "new Vector4(0.0f, 0.0f, 1.0f, 0.0f), new Vector4(0.0f, 0.0f, 0.0f, 1.0f))"},
    CodeCase{"a quarter turn about z", CalcOp::Matrix, kDefault, "0 -1 0 1 0 0 0 0 1", kUnreal,
             "FMatrix(FPlane(0.0, 1.0, 0.0, 0.0), FPlane(-1.0, 0.0, 0.0, 0.0), "
             "FPlane(0.0, 0.0, 1.0, 0.0), FPlane(0.0, 0.0, 0.0, 1.0))"},
    CodeCase{"a quarter turn about z", CalcOp::Matrix, kDefault, "0 -1 0 1 0 0 0 0 1", kBlender,
             "Matrix(((0.0, -1.0, 0.0), (1.0, 0.0, 0.0), (0.0, 0.0, 1.0)))"},
    CodeCase{"a quarter turn about z", CalcOp::Matrix, kDefault, "0 -1 0 1 0 0 0 0 1", kThree,
             "new THREE.Matrix3().set(0, -1, 0, 1, 0, 0, 0, 0, 1)"},
    CodeCase{"a quarter turn about z", CalcOp::Matrix, kDefault, "0 -1 0 1 0 0 0 0 1", kEigen,
             "(Eigen::Matrix3d() << 0.0, -1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0).finished()"},
    CodeCase{"a quarter turn about z", CalcOp::Matrix, kDefault, "0 -1 0 1 0 0 0 0 1", kGlm,
             "glm::mat3(0.0f, 1.0f, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f)"},
    CodeCase{"a quarter turn about z", CalcOp::Matrix, kDefault, "0 -1 0 1 0 0 0 0 1", kNumpy,
             "np.array([[0.0, -1.0, 0.0], [1.0, 0.0, 0.0], [0.0, 0.0, 1.0]])"}));

// Euler angles keep their digits: each turn's angle goes to the place the
// tool takes it in, negated where one of the two writes it negated, with the
// tool's unit conversion around it when the units differ.
INSTANTIATE_TEST_SUITE_P(EulerAngles, WritesEngineCode, ::testing::Values(
    CodeCase{"x, y, z about the fixed axes", CalcOp::Euler, kDefault, "0.1 0.2 0.3", kUnreal,
             "FRotator(FMath::RadiansToDegrees(-0.2), FMath::RadiansToDegrees(0.3), "
             "FMath::RadiansToDegrees(-0.1))"},
    CodeCase{"x, y, z about the fixed axes", CalcOp::Euler, kDefault, "0.1 0.2 0.3", kBlender,
             "Euler((0.1, 0.2, 0.3), 'XYZ')"},
    CodeCase{"x, y, z about the fixed axes", CalcOp::Euler, kDefault, "0.1 0.2 0.3", kThree,
             "new THREE.Euler(0.1, 0.2, 0.3, 'ZYX')"},
    CodeCase{"x, y, z about the fixed axes", CalcOp::Euler, kDefault, "0.1 0.2 0.3", kEigen,
             "Eigen::Quaterniond(Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ()) * "
             "Eigen::AngleAxisd(0.2, Eigen::Vector3d::UnitY()) * "
             "Eigen::AngleAxisd(0.1, Eigen::Vector3d::UnitX()))"},
    CodeCase{"x, y, z about the fixed axes", CalcOp::Euler, kDefault, "0.1 0.2 0.3", kGlm,
             "glm::quat(glm::vec3(0.1f, 0.2f, 0.3f))"},
    CodeCase{"x, y, z about the fixed axes", CalcOp::Euler, kDefault, "0.1 0.2 0.3", kNumpy,
             "np.array([0.1, 0.2, 0.3])"},
    CodeCase{"Unity's", CalcOp::Euler, Setup::Unity, "10 -20 30", kUnity,
             "Quaternion.Euler(10.0f, -20.0f, 30.0f)"},
    CodeCase{"Unity's", CalcOp::Euler, Setup::Unity, "10 -20 30", kBlender,
             "Euler((math.radians(10.0), math.radians(-20.0), math.radians(30.0)), 'ZXY')"},
    CodeCase{"Unity's", CalcOp::Euler, Setup::Unity, "10 -20 30", kThree,
             "new THREE.Euler(THREE.MathUtils.degToRad(10), THREE.MathUtils.degToRad(-20), "
             "THREE.MathUtils.degToRad(30), 'YXZ')"},
    CodeCase{"Unity's", CalcOp::Euler, Setup::Unity, "10 -20 30", kEigen,
             "Eigen::Quaterniond(Eigen::AngleAxisd(-20.0 * EIGEN_PI / 180.0, Eigen::Vector3d::UnitY()) * "
             "Eigen::AngleAxisd(10.0 * EIGEN_PI / 180.0, Eigen::Vector3d::UnitX()) * "
             "Eigen::AngleAxisd(30.0 * EIGEN_PI / 180.0, Eigen::Vector3d::UnitZ()))"},
    CodeCase{"a proper Euler sequence", CalcOp::Euler, Setup::ProperEuler, "0.1 0.2 0.3", kEigen,
             "Eigen::Quaterniond(Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ()) * "
             "Eigen::AngleAxisd(0.2, Eigen::Vector3d::UnitX()) * "
             "Eigen::AngleAxisd(0.1, Eigen::Vector3d::UnitZ()))"}));

// The axis and angle of the Axis-angle operation (in the angle unit) and of a
// rotation (always radians); an axis written to fewer figures than unit
// length takes the tool's normalising call.
INSTANTIATE_TEST_SUITE_P(AxisAngles, WritesEngineCode, ::testing::Values(
    CodeCase{"a quarter turn", CalcOp::AxisAngle, Setup::Degrees, "0 0 1 90", kUnity,
             "Quaternion.AngleAxis(90.0f, new Vector3(0.0f, 0.0f, 1.0f))"},
    CodeCase{"a quarter turn", CalcOp::AxisAngle, Setup::Degrees, "0 0 1 90", kUnreal,
             "FQuat(FVector(0.0, 0.0, 1.0), FMath::DegreesToRadians(90.0))"},
    CodeCase{"a quarter turn", CalcOp::AxisAngle, Setup::Degrees, "0 0 1 90", kBlender,
             "Quaternion(Vector((0.0, 0.0, 1.0)), math.radians(90.0))"},
    CodeCase{"a quarter turn", CalcOp::AxisAngle, Setup::Degrees, "0 0 1 90", kThree,
             "new THREE.Quaternion().setFromAxisAngle(new THREE.Vector3(0, 0, 1), "
             "THREE.MathUtils.degToRad(90))"},
    CodeCase{"a quarter turn", CalcOp::AxisAngle, Setup::Degrees, "0 0 1 90", kEigen,
             "Eigen::Quaterniond(Eigen::AngleAxisd(90.0 * EIGEN_PI / 180.0, Eigen::Vector3d(0.0, 0.0, 1.0)))"},
    CodeCase{"a quarter turn", CalcOp::AxisAngle, Setup::Degrees, "0 0 1 90", kGlm,
             "glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f))"},
    CodeCase{"a quarter turn", CalcOp::AxisAngle, Setup::Degrees, "0 0 1 90", kNumpy,
             "np.array([0.0, 0.0, 1.0, 90.0])"},
    CodeCase{"a rotation in radians", CalcOp::InvertRotation, Setup::Degrees, "0.6 0.8 0 1.5", kUnity,
             "Quaternion.AngleAxis(1.5f * Mathf.Rad2Deg, new Vector3(0.6f, 0.8f, 0.0f))"},
    CodeCase{"an axis not unit length", CalcOp::InvertRotation, kDefault, "1 1 0 1.5", kEigen,
             "Eigen::Quaterniond(Eigen::AngleAxisd(1.5, Eigen::Vector3d(1.0, 1.0, 0.0).normalized()))"},
    CodeCase{"an axis not unit length", CalcOp::InvertRotation, kDefault, "1 1 0 1.5", kUnreal,
             "FQuat(FVector(1.0, 1.0, 0.0).GetSafeNormal(), 1.5)"},
    CodeCase{"an axis not unit length", CalcOp::InvertRotation, kDefault, "1 1 0 1.5", kThree,
             "new THREE.Quaternion().setFromAxisAngle(new THREE.Vector3(1, 1, 0).normalize(), 1.5)"},
    CodeCase{"an axis not unit length", CalcOp::InvertRotation, kDefault, "1 1 0 1.5", kGlm,
             "glm::angleAxis(1.5f, glm::normalize(glm::vec3(1.0f, 1.0f, 0.0f)))"}));

INSTANTIATE_TEST_SUITE_P(NoConstructor, RefusesEngineCode, ::testing::Values(
    CodeCase{"x, y, z about the fixed axes", CalcOp::Euler, kDefault, "0.1 0.2 0.3", kUnity,
             "Unity's Quaternion.Euler takes z, then x, then y about the fixed axes, written x y z"},
    CodeCase{"Unity's", CalcOp::Euler, Setup::Unity, "10 20 30", kUnreal,
             "Unreal's FRotator takes pitch, yaw and roll: roll about x, then pitch about y, then "
             "yaw about z, the fixed axes"},
    CodeCase{"Unity's", CalcOp::Euler, Setup::Unity, "10 20 30", kGlm,
             "GLM's quat of Euler angles takes x, then y, then z about the fixed axes, written x y z"},
    CodeCase{"a proper Euler sequence", CalcOp::Euler, Setup::ProperEuler, "0.1 0.2 0.3", kBlender,
             "Blender's Euler takes three different axes (XYZ, XZY, YXZ, YZX, ZXY or ZYX)"},
    CodeCase{"a proper Euler sequence", CalcOp::Euler, Setup::ProperEuler, "0.1 0.2 0.3", kThree,
             "three.js' Euler takes three different axes (XYZ, XZY, YXZ, YZX, ZXY or ZYX)"},
    CodeCase{"a zero axis", CalcOp::InvertRotation, kDefault, "0 0 0 1", kEigen,
             "the axis is zero, so it gives no direction to turn about"},
    CodeCase{"no literal for inf", CalcOp::Cross, kDefault, "inf 0 0", kUnity,
             "Unity C# has no literal for inf or nan"},
    CodeCase{"no literal for nan", CalcOp::Cross, kDefault, "nan 0 0", kNumpy,
             "numpy has no literal for inf or nan"},
    CodeCase{"beyond a float", CalcOp::Cross, kDefault, "1e+39 0 0", kGlm,
             "GLM writes floats, which cannot hold 1e+39"},
    CodeCase{"not a number", CalcOp::Cross, kDefault, "1 x 2", kEigen, "'x' is not a number"}));
// clang-format on

// A Result no operation is known for (typed into the history, say) is read by
// its count where only one kind has that count.
TEST(EngineCodeOfUnknownKind, ReadsTheCountWhereItTells) {
    EXPECT_EQ(FormatResultAs("1 2 3", ResultForm::Eigen, {}).text,
              "Eigen::Vector3d(1.0, 2.0, 3.0)");
    EXPECT_EQ(FormatResultAs("0.5 0.5 0.5 0.5", ResultForm::Unity, {}).refusal,
              "four numbers may be a quaternion or an axis and an angle; compute the Result "
              "again so that it is known which");
    EXPECT_EQ(FormatResultAs("1 2", ResultForm::Blender, {}).refusal,
              "Blender Python has no constructor for 2 numbers");
    // A shape that no longer fits the text is not trusted.
    ResultShape quaternion;
    quaternion.kind = ResultKind::Quaternion;
    EXPECT_EQ(FormatResultAs("1 2 3", ResultForm::Glm, quaternion).refusal,
              "the Result's 3 numbers are not the value it was computed as; compute it again");
}

// The operation table's result column under the settings: each operation
// that writes a rotation's form gives that form's shape; the others go by
// the count of their numbers.
TEST(ShapeOfResult, FollowsTheOperationAndItsSettings) {
    CalcSettings settings;
    EXPECT_EQ(ShapeOfResult(CalcOp::Quaternion, settings, 4).kind, ResultKind::Quaternion);
    EXPECT_EQ(ShapeOfResult(CalcOp::AxisAngle, settings, 4).kind, ResultKind::AxisAngle);
    EXPECT_EQ(ShapeOfResult(CalcOp::Slerp, settings, 4).kind, ResultKind::AxisAngle);
    EXPECT_EQ(ShapeOfResult(CalcOp::Euler, settings, 3).kind, ResultKind::EulerAngles);
    EXPECT_EQ(ShapeOfResult(CalcOp::Matrix, settings, 9).kind, ResultKind::Matrix);
    EXPECT_EQ(ShapeOfResult(CalcOp::Add, settings, 3).kind, ResultKind::Vector);
    EXPECT_EQ(ShapeOfResult(CalcOp::Add, settings, 1).kind, ResultKind::Scalar);
    EXPECT_EQ(ShapeOfResult(CalcOp::Euler, settings, 4).kind, ResultKind::Unknown);
    settings.convention = "ned";
    EXPECT_TRUE(ShapeOfResult(CalcOp::Quaternion, settings, 4).scalarLast == false);
    settings.convention = "unity";
    EXPECT_TRUE(ShapeOfResult(CalcOp::Quaternion, settings, 4).scalarLast);
    EXPECT_EQ(ShapeOfResult(CalcOp::Euler, settings, 3).unit, AngleUnit::Degrees);
    settings.convention = "gltf";
    EXPECT_EQ(ShapeOfResult(CalcOp::Euler, settings, 3).kind, ResultKind::Unknown);
    // Convert between conventions writes the kind it was told, in the terms
    // of the convention it converts to.
    settings.convention = "turnwise";
    settings.convertFrom = "turnwise";
    settings.convertTo = "unity";
    settings.convertKind = "quaternion";
    EXPECT_TRUE(ShapeOfResult(CalcOp::Convert, settings, 4).scalarLast);
    settings.convertAs = "euler";
    const ResultShape euler = ShapeOfResult(CalcOp::Convert, settings, 3);
    EXPECT_EQ(euler.kind, ResultKind::EulerAngles);
    EXPECT_EQ(euler.unit, AngleUnit::Degrees);
    settings.convertAs = "rotation";
    EXPECT_EQ(ShapeOfResult(CalcOp::Convert, settings, 4).unit, AngleUnit::Radians);
    // An empty convention is Turnwise's own: w first unless Scalar last.
    settings.convertTo = "";
    settings.convertAs = "quaternion";
    const ResultShape own = ShapeOfResult(CalcOp::Convert, settings, 4);
    EXPECT_EQ(own.kind, ResultKind::Quaternion);
    EXPECT_FALSE(own.scalarLast);
}

} // namespace
