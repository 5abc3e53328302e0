// The code Copy as writes for Eigen and GLM, compiled and run against the
// libraries themselves: seeded random rotations, written by the operations
// that give each kind (quaternion w first and last, matrix, Euler angles in
// every sequence, unit and convention, axis and angle), are read back from
// the built program and must be the rotation the operand was.
#include "engine/CalcSettings.h"
#include "engine/CalcState.h"
#include "engine/Engine.h"
#include "engine/ResultForms.h"
#include "engine/ResultShape.h"
#include "values/RotationForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What the program prints for one case: a quaternion w x y z or a matrix row
// by row.
enum class ReadBack : unsigned char { Quaternion, Matrix };

struct PeerCase {
    std::string why;
    std::string code;
    ReadBack read;
    CQuaternion expected; // unit, the operand's rotation
    double tolerance;     // floats for GLM, doubles for Eigen
};

// The Result has nine figures after the point; GLM reads them as floats.
constexpr double kDoubleTolerance = 1e-8;

constexpr const char* kPrelude = R"(#include <Eigen/Geometry>
#define GLM_FORCE_CTOR_INIT
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <cstdio>
static void Put(const Eigen::Quaterniond& q) {
    std::printf("%.17g %.17g %.17g %.17g\n", q.w(), q.x(), q.y(), q.z());
}
static void Put(const Eigen::Matrix3d& m) {
    for (int r = 0; r < 3; ++r) for (int c = 0; c < 3; ++c) std::printf("%.17g ", m(r, c));
    std::printf("\n");
}
static void Put(const glm::quat& q) {
    std::printf("%.9g %.9g %.9g %.9g\n", q.w, q.x, q.y, q.z);
}
static void Put(const glm::mat3& m) {
    for (int r = 0; r < 3; ++r) for (int c = 0; c < 3; ++c) std::printf("%.9g ", m[c][r]);
    std::printf("\n");
}
int main() {
)";

std::string RotationText(std::mt19937_64& random) {
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    std::uniform_real_distribution<double> angle(0.05, 3.1);
    char text[160];
    std::snprintf(text, sizeof text, "%.17g %.17g %.17g %.17g", component(random),
                  component(random), component(random), angle(random));
    return text;
}

// Runs `op` on the rotation `a` under `settings` and writes the Result for
// `form`; the code is empty when the tool refuses it.
std::string CodeOf(CalcOp op, const std::string& a, const CalcSettings& settings, ResultForm form) {
    CalcState state;
    static_cast<CalcSettings&>(state) = settings;
    state.precision = kHighestPrecision;
    state.aText = a;
    EXPECT_FALSE(RunOperation(op, state).has_value()) << a;
    const ResultCode code =
        FormatResultAs(state.resultText, form, ShapeOfResult(op, settings, state.resultText));
    return code.Ok() ? code.text : std::string();
}

std::vector<std::string> EulerOrders() {
    std::vector<std::string> orders;
    const char* letters = "xyz";
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            for (int c = 0; c < 3; ++c) {
                if (a != b && b != c) {
                    const std::string order{letters[a], letters[b], letters[c]};
                    orders.push_back(order);
                    std::string upper = order;
                    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
                    orders.push_back(upper);
                }
            }
        }
    }
    return orders;
}

// Whether an Euler order turns about the fixed x, then y, then z, the one
// GLM's quat of a vec3 takes.
bool IsFixedXyz(const CalcSettings& settings) {
    return settings.convention == "turnwise"
               ? settings.eulerOrder == "xyz" || settings.eulerOrder == "ZYX"
               : settings.convention == "blender";
}

std::vector<PeerCase> Cases() {
    std::mt19937_64 random(20261218);
    std::vector<PeerCase> cases;
    const auto add = [&cases](std::string why, const std::string& code, ReadBack read,
                              const CQuaternion& expected, double tolerance) {
        ASSERT_FALSE(code.empty()) << why;
        cases.push_back({std::move(why), code, read, expected, tolerance});
    };
    for (int round = 0; round < 4; ++round) {
        const std::string a = RotationText(random);
        CRotation rotation;
        if (!rotation.Parse(a)) {
            ADD_FAILURE() << "unread: " << a;
            continue;
        }
        const CQuaternion q = rotforms::QuaternionOf(rotation);
        CalcSettings settings;
        for (const bool scalarLast : {false, true}) {
            settings.scalarLast = scalarLast;
            add("quaternion " + a, CodeOf(CalcOp::Quaternion, a, settings, ResultForm::Eigen),
                ReadBack::Quaternion, q, kDoubleTolerance);
            add("quaternion " + a, CodeOf(CalcOp::Quaternion, a, settings, ResultForm::Glm),
                ReadBack::Quaternion, q, 1e-6);
        }
        add("matrix " + a, CodeOf(CalcOp::Matrix, a, settings, ResultForm::Eigen), ReadBack::Matrix,
            q, kDoubleTolerance);
        add("matrix " + a, CodeOf(CalcOp::Matrix, a, settings, ResultForm::Glm), ReadBack::Matrix,
            q, 1e-6);
        for (const AngleUnit unit : {AngleUnit::Radians, AngleUnit::Degrees}) {
            settings.angleType = unit;
            add("axis-angle " + a, CodeOf(CalcOp::AxisAngle, a, settings, ResultForm::Eigen),
                ReadBack::Quaternion, q, kDoubleTolerance);
            add("axis-angle " + a, CodeOf(CalcOp::AxisAngle, a, settings, ResultForm::Glm),
                ReadBack::Quaternion, q, 1e-6);
            add("rotation " + a, CodeOf(CalcOp::InvertRotation, a, settings, ResultForm::Eigen),
                ReadBack::Quaternion, q.Conjugate(), kDoubleTolerance);
            for (const std::string& order : EulerOrders()) {
                settings.eulerOrder = order;
                const std::string why = "euler " + order + " of " + a;
                add(why, CodeOf(CalcOp::Euler, a, settings, ResultForm::Eigen),
                    ReadBack::Quaternion, q, kDoubleTolerance);
                const std::string glm = CodeOf(CalcOp::Euler, a, settings, ResultForm::Glm);
                EXPECT_EQ(glm.empty(), !IsFixedXyz(settings)) << why;
                if (!glm.empty()) {
                    add(why, glm, ReadBack::Quaternion, q, 1e-6);
                }
            }
        }
        settings = CalcSettings{};
        for (const char* convention : {"unity", "unreal", "blender", "threejs", "ros", "ned"}) {
            settings.convention = convention;
            const std::string why = std::string("euler in ") + convention + " of " + a;
            add(why, CodeOf(CalcOp::Euler, a, settings, ResultForm::Eigen), ReadBack::Quaternion, q,
                kDoubleTolerance);
            const std::string glm = CodeOf(CalcOp::Euler, a, settings, ResultForm::Glm);
            if (!glm.empty()) {
                add(why, glm, ReadBack::Quaternion, q, 1e-6);
            }
        }
    }
    return cases;
}

std::vector<double> NumbersOfLine(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> numbers;
    double value = 0.0;
    while (in >> value) {
        numbers.push_back(value);
    }
    return numbers;
}

// The program's standard output, after compiling `source` with the peers'
// headers; empty when the compiler or the program fails.
std::string CompileAndRun(const std::string& source, std::string& log) {
    char dir[] = "/tmp/turnwise-peer-XXXXXX";
    if (mkdtemp(dir) == nullptr) {
        log = "mkdtemp failed";
        return {};
    }
    const std::filesystem::path base(dir);
    std::ofstream(base / "copied.cpp") << source;
    const std::string compile =
        std::string(TURNWISE_PEER_CXX) + " -std=c++17 -w -I" + TURNWISE_PEER_EIGEN + " -I" +
        TURNWISE_PEER_GLM + " " + (base / "copied.cpp").string() + " -o " +
        (base / "copied").string() + " > " + (base / "log").string() + " 2>&1 && " +
        (base / "copied").string() + " > " + (base / "out").string();
    const int status = std::system(compile.c_str());
    std::ostringstream logText;
    logText << std::ifstream(base / "log").rdbuf();
    log = logText.str();
    std::ostringstream out;
    out << std::ifstream(base / "out").rdbuf();
    std::filesystem::remove_all(base);
    return status == 0 ? out.str() : std::string();
}

TEST(EngineCodeCompiled, ReadsBackTheRotationInEigenAndGlm) {
    const std::vector<PeerCase> cases = Cases();
    ASSERT_FALSE(cases.empty());
    std::string source = kPrelude;
    for (const PeerCase& c : cases) {
        source += "    Put(" + c.code + ");\n";
    }
    source += "}\n";
    std::string log;
    const std::string output = CompileAndRun(source, log);
    ASSERT_FALSE(output.empty()) << log;
    std::istringstream lines(output);
    std::string line;
    for (const PeerCase& c : cases) {
        ASSERT_TRUE(std::getline(lines, line)) << c.why;
        const std::vector<double> got = NumbersOfLine(line);
        if (c.read == ReadBack::Quaternion) {
            ASSERT_EQ(got.size(), 4U) << c.why;
            // q and -q are one rotation.
            const double sign = got[0] * c.expected.w + got[1] * c.expected.v.x +
                                            got[2] * c.expected.v.y + got[3] * c.expected.v.z <
                                        0.0
                                    ? -1.0
                                    : 1.0;
            const std::array<double, 4> want{c.expected.w, c.expected.v.x, c.expected.v.y,
                                             c.expected.v.z};
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_NEAR(sign * got[i], want[i], c.tolerance) << c.why << "\n" << c.code;
            }
        } else {
            ASSERT_EQ(got.size(), 9U) << c.why;
            const rotforms::Matrix3 want = rotforms::MatrixOf(c.expected);
            for (std::size_t i = 0; i < 9; ++i) {
                EXPECT_NEAR(got[i], want[i], c.tolerance) << c.why << "\n" << c.code;
            }
        }
    }
}

} // namespace
