// Identify: which readings of two written values give the same rotation.
// Random rotations are written in every convention's own forms and in the
// plain ones, and identify must name the pair they were written in; unrelated
// rotations must never match; two hand cases pin the whole answer.
#include "engine/Identify.h"
#include "engine/Conventions.h"
#include "values/AxesChange.h"
#include "values/RotationForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

CQuaternion RandomRotation(std::mt19937_64& random) {
    std::normal_distribution<double> normal;
    const double w = normal(random);
    const double x = normal(random);
    const double y = normal(random);
    const double z = normal(random);
    const double length = std::sqrt(w * w + x * x + y * y + z * z);
    return {w / length, CVector3(x / length, y / length, z / length)};
}

std::vector<double> QuaternionNumbers(const CQuaternion& q, bool scalarLast) {
    if (scalarLast) {
        return {q.v.x, q.v.y, q.v.z, q.w};
    }
    return {q.w, q.v.x, q.v.y, q.v.z};
}

std::vector<double> Degrees(const rotforms::EulerAngles& radians) {
    return {radians[0] * kDegreesPerRadian, radians[1] * kDegreesPerRadian,
            radians[2] * kDegreesPerRadian};
}

// The labels of every matching pair, as "A label | B label".
std::vector<std::string> MatchedPairs(const Identification& found) {
    std::vector<std::string> pairs;
    for (const IdentifyMatch& match : found.matches) {
        pairs.push_back(found.a[match.a].label + " | " + found.b[match.b].label);
    }
    return pairs;
}

bool Contains(const std::vector<std::string>& pairs, const std::string& pair) {
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

// Each named convention's quaternion (in its order) against its Euler angles
// (in its writing and unit): the pair is found, named for the tool.
TEST(Identify, FindsEachConventionsOwnPairOnRandomRotations) {
    std::mt19937_64 random(24);
    for (int round = 0; round < 50; ++round) {
        const CQuaternion q = RandomRotation(random);
        for (const Convention& convention : Conventions()) {
            const auto writing = EulerWritingOf(convention);
            if (!writing) {
                continue;
            }
            const bool scalarLast = WritesScalarLast(convention, false);
            const bool degrees = EulerUnitOf(convention, AngleUnit::Radians) == AngleUnit::Degrees;
            const rotforms::EulerAngles written = rotforms::WrittenEulerOf(q, *writing);
            const std::vector<double> euler =
                degrees ? Degrees(written) : std::vector<double>(written.begin(), written.end());
            const Identification found =
                Identify(QuaternionNumbers(q, scalarLast), euler, kIdentifyDefaultTolerance);
            const auto named =
                std::find_if(found.matches.begin(), found.matches.end(), [&](const auto& m) {
                    const std::size_t index =
                        static_cast<std::size_t>(&convention - Conventions().data());
                    return (m.tools >> index & 1U) != 0 &&
                           found.a[m.a].label ==
                               (scalarLast ? "quaternion x y z w" : "quaternion w x y z");
                });
            ASSERT_NE(named, found.matches.end()) << convention.name << " round " << round;
            EXPECT_NE(IdentifyLine(found, *named).find(std::string(convention.name)),
                      std::string::npos);
            // Named pairs come before every unnamed one.
            EXPECT_TRUE(std::is_partitioned(found.matches.begin(), found.matches.end(),
                                            [](const auto& m) { return m.tools != 0; }));
        }
    }
}

// The plain forms: a matrix (row by row and its transpose read column by
// column), an axis and angle, and Euler angles in every sequence and unit.
TEST(Identify, FindsThePlainFormsOnRandomRotations) {
    std::mt19937_64 random(7);
    const std::array<std::string_view, 24> sequences = {
        "xyz", "xzy", "yxz", "yzx", "zxy", "zyx", "xyx", "xzx", "yxy", "yzy", "zxz", "zyz",
        "XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX", "XYX", "XZX", "YXY", "YZY", "ZXZ", "ZYZ"};
    for (int round = 0; round < 20; ++round) {
        const CQuaternion q = RandomRotation(random);
        const rotforms::Matrix3 m = rotforms::MatrixOf(q);
        const std::vector<double> rows(m.begin(), m.end());
        const rotforms::Matrix3 t = rotforms::Transpose(m);
        const std::vector<double> columns(t.begin(), t.end());
        const CRotation r = rotforms::ShortestRotationOf(q);
        const std::vector<double> axisAngle{r.axis.x, r.axis.y, r.axis.z, r.angle};
        const std::vector<double> axisDegrees{r.axis.x, r.axis.y, r.axis.z,
                                              r.angle * kDegreesPerRadian};
        EXPECT_TRUE(Contains(MatchedPairs(Identify(rows, axisAngle, kIdentifyDefaultTolerance)),
                             "matrix row by row | axis x y z, angle in radians"));
        EXPECT_TRUE(
            Contains(MatchedPairs(Identify(columns, axisDegrees, kIdentifyDefaultTolerance)),
                     "matrix column by column | axis x y z, angle in degrees"));
        for (const std::string_view text : sequences) {
            const auto sequence = *rotforms::ParseEulerSequence(text);
            const rotforms::EulerAngles radians = rotforms::EulerOf(q, sequence);
            const std::string name = std::string("Euler ") + text[0] + "-" + text[1] + "-" +
                                     text[2] +
                                     (sequence.intrinsic ? " turning axes" : " fixed axes");
            const auto inRadians =
                MatchedPairs(Identify(std::vector<double>(radians.begin(), radians.end()), rows,
                                      kIdentifyDefaultTolerance));
            const auto inDegrees =
                MatchedPairs(Identify(Degrees(radians), rows, kIdentifyDefaultTolerance));
            const auto found = [&](const std::vector<std::string>& pairs, const std::string& unit) {
                return std::any_of(pairs.begin(), pairs.end(), [&](const std::string& pair) {
                    return pair.starts_with(name + " in " + unit) &&
                           pair.ends_with(" | matrix row by row");
                });
            };
            EXPECT_TRUE(found(inRadians, "radians")) << text << " round " << round;
            EXPECT_TRUE(found(inDegrees, "degrees")) << text << " round " << round;
        }
    }
}

// Two unrelated rotations, each written in every form, never match at the
// default tolerance.
TEST(Identify, NoFalseMatchOnUnrelatedRandomRotations) {
    std::mt19937_64 random(500);
    const rotforms::EulerWriting xyz{*rotforms::ParseEulerSequence("xyz")};
    for (int pair = 0; pair < 500; ++pair) {
        const CQuaternion p = RandomRotation(random);
        const CQuaternion q = RandomRotation(random);
        const auto forms = [&](const CQuaternion& r) {
            const rotforms::Matrix3 m = rotforms::MatrixOf(r);
            const rotforms::EulerAngles e = rotforms::WrittenEulerOf(r, xyz);
            return std::vector<std::vector<double>>{
                QuaternionNumbers(r, pair % 2 == 0), std::vector<double>(m.begin(), m.end()),
                std::vector<double>(e.begin(), e.end()), Degrees(e)};
        };
        for (const auto& a : forms(p)) {
            for (const auto& b : forms(q)) {
                const Identification found = Identify(a, b, kIdentifyDefaultTolerance);
                ASSERT_TRUE(found.matches.empty())
                    << "pair " << pair << ": " << IdentifyLine(found, found.matches.front());
            }
        }
    }
}

// The whole answer for two hand cases, each pair checked by hand: a quarter
// turn about y as Unity prints Quaternion.Euler(0, 90, 0), ROS's quaternion
// of roll 0.1, pitch 0.2, yaw 0.3 (tf2's setRPY) against the three angles,
// and an Unreal pitch.
TEST(Identify, ListsEveryPairOfTwoHandCases) {
    struct Case {
        std::vector<double> a;
        std::vector<double> b;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {{0, 0.7071068, 0, 0.7071068},
         {0, 90, 0},
         {
             "A: quaternion x y z w; B: Euler z-x-y fixed axes in degrees, written x y z (Unity)"
             "  [unity]",
             "A: quaternion x y z w; B: Euler X-Y-Z turning axes in degrees (three.js)  [threejs]",
             "A: quaternion x y z w; B: Euler x-y-z fixed axes in degrees (Blender, ROS)  [ros]",
             "A: quaternion x y z w; B: Euler z-y-x fixed axes in degrees",
             "A: quaternion x y z w; B: Euler x-y-x fixed axes in degrees",
             "A: quaternion x y z w; B: Euler z-y-z fixed axes in degrees",
             "A: quaternion x y z w; B: Euler Z-Y-X turning axes in degrees",
             "A: quaternion x y z w; B: Euler X-Y-X turning axes in degrees",
             "A: quaternion x y z w; B: Euler Z-Y-Z turning axes in degrees",
             "A: quaternion x y z w; B: Euler Z-Y-X turning axes in degrees, written x y z (NED)",
         }},
        {{0.034270799, 0.106020511, 0.143572175, 0.983347443},
         {0.1, 0.2, 0.3},
         {
             "A: quaternion x y z w; B: Euler x-y-z fixed axes in radians (Blender, ROS)  [ros]",
             "A: quaternion x y z w; B: Euler Z-Y-X turning axes in radians, written x y z (NED)",
         }},
        // Unreal's FRotator(30, 0, 0): the nose lifted, a turn of -30 degrees
        // about +y, which no plain sequence writes as "30 0 0".
        {{0, -0.2588190, 0, 0.9659258},
         {30, 0, 0},
         {"A: quaternion x y z w; B: Euler Z-Y-X turning axes in degrees, written -y z -x (Unreal)"
          "  [unreal]"}},
    };
    for (const Case& c : cases) {
        const Identification found = Identify(c.a, c.b, kIdentifyDefaultTolerance);
        std::vector<std::string> lines;
        for (const IdentifyMatch& match : found.matches) {
            lines.push_back(IdentifyLine(found, match));
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// The tolerance is the turn between the rotations: a turn of 1e-3 rad away
// matches at 1.01e-3 and not at 0.99e-3, and at 1e-9 the turn is measured
// exactly enough for a tolerance of 1.01e-9 to hold and 0.99e-9 not.
TEST(Identify, ToleranceIsTheTurnBetween) {
    for (const double turn : {1e-3, 1e-9}) {
        const std::vector<double> a{0, 0, 0, 1};
        const std::vector<double> b{std::sin(turn / 2), 0, 0, std::cos(turn / 2)};
        EXPECT_NEAR(
            TurnBetween(CQuaternion(1, CVector3(0, 0, 0)), CQuaternion(b[3], CVector3(b[0], 0, 0))),
            turn, turn * 1e-6);
        EXPECT_FALSE(Identify(a, b, turn * 1.01).matches.empty()) << turn;
        EXPECT_TRUE(Identify(a, b, turn * 0.99).matches.empty()) << turn;
    }
    // q and -q are one rotation.
    EXPECT_EQ(
        TurnBetween(CQuaternion(0.6, CVector3(0.8, 0, 0)), CQuaternion(-0.6, CVector3(-0.8, 0, 0))),
        0.0);
}

// Texts of no reading: wrong counts, numbers beyond a double, a quaternion
// far from unit length, a zero axis, a matrix that is no rotation.
TEST(Identify, ReadsOnlyWhatIsARotation) {
    struct Case {
        std::string_view text;
        bool reads;
    };
    for (const Case& c : std::vector<Case>{{"1 2 3", true},
                                           {"1 2", false},
                                           {"1 2 3 4 5", false},
                                           {"1 0 0 0 1 0 0 0 1", true},
                                           {"1e999 0 0", false},
                                           {"inf 0 0", false},
                                           {"nan 0 0 1", false},
                                           {"", false},
                                           {"-1 -2 -3", true}}) {
        EXPECT_EQ(ReadIdentifyNumbers(c.text).has_value(), c.reads) << c.text;
    }
    const auto labels = [](const std::vector<double>& numbers) {
        std::vector<std::string> all;
        for (const IdentifyReading& r : IdentifyReadingsOf(numbers)) {
            all.push_back(r.label);
        }
        return all;
    };
    // Length 2: an axis and angle only.
    EXPECT_EQ(labels({2, 0, 0, 0}), (std::vector<std::string>{"axis x y z, angle in radians",
                                                              "axis x y z, angle in degrees"}));
    // A zero axis: quaternions only.
    EXPECT_EQ(labels({0, 0, 0, 1}),
              (std::vector<std::string>{"quaternion w x y z", "quaternion x y z w"}));
    // A reflection and a scaled matrix read as nothing.
    EXPECT_TRUE(labels({-1, 0, 0, 0, 1, 0, 0, 0, 1}).empty());
    EXPECT_TRUE(labels({2, 0, 0, 0, 2, 0, 0, 0, 2}).empty());
    // Every Euler sequence in both units, and the tools' own writings besides.
    EXPECT_EQ(labels({1, 2, 3}).size(), 48U + 4U);
    // Numbers at the ends of the double range give a rotation or nothing,
    // never a non-finite quaternion.
    for (const std::vector<double>& extreme :
         std::vector<std::vector<double>>{{1.7e308, -1.7e308, 1.7e308},
                                          {1.7e308, 1.7e308, 1.7e308, 1.7e308},
                                          {5e-324, 0, 0, 1e308},
                                          {1e308, 0, 0, 0, 1e308, 0, 0, 0, 1e308}}) {
        for (const IdentifyReading& r : IdentifyReadingsOf(extreme)) {
            EXPECT_TRUE(std::isfinite(r.rotation.w) && std::isfinite(r.rotation.v.x) &&
                        std::isfinite(r.rotation.v.y) && std::isfinite(r.rotation.v.z))
                << r.label;
        }
    }
}

// The window's path from the two operand texts: the lines of the matches as
// the command line prints them, none when nothing matches, or, when a text
// is not 3, 4 or 9 numbers, a message naming the box (A before B), what it
// takes and what it holds, and no lines.
TEST(Identify, FromOperandTextsGivesTheLinesOrSaysWhichBoxAndWhy) {
    const IdentifyTextsAnswer found =
        IdentifyTexts("0 0.7071068 0 0.7071068", "0 90 0", kIdentifyDefaultTolerance);
    EXPECT_EQ(found.message, "");
    ASSERT_FALSE(found.lines.empty());
    EXPECT_EQ(found.lines.front(), "A: quaternion x y z w; B: Euler z-x-y fixed axes in degrees, "
                                   "written x y z (Unity)  [unity]");
    const Identification direct =
        Identify(std::vector<double>{0, 0.7071068, 0, 0.7071068}, std::vector<double>{0, 90, 0},
                 kIdentifyDefaultTolerance);
    ASSERT_EQ(found.lines.size(), direct.matches.size());
    for (std::size_t i = 0; i < direct.matches.size(); ++i) {
        EXPECT_EQ(found.lines[i], IdentifyLine(direct, direct.matches[i])) << i;
    }

    const IdentifyTextsAnswer none = IdentifyTexts("0 0 1 3", "0.5 0 0", 0.01);
    EXPECT_EQ(none.message, "");
    EXPECT_TRUE(none.lines.empty());

    struct Case {
        std::string_view a, b, message;
    };
    const Case cases[] = {
        {"1 2", "1 2 3", "A must be three, four or nine numbers.\nIt holds 2 numbers."},
        {"5", "1 2 3", "A must be three, four or nine numbers.\nIt holds 1 number."},
        {"1 2 3", "1 2 3 4 5 6 7 8 9 10",
         "B must be three, four or nine numbers.\nIt holds 10 numbers."},
        {"", "1 2", "A must be three, four or nine numbers.\nIt is empty."},
        {"1 2 3", "  ", "B must be three, four or nine numbers.\nIt is empty."},
        {"1 2 3", "1 2 x",
         "B must be three, four or nine numbers.\nIt is not numbers "
         "separated by single spaces."},
        {"1,2,3", "1 2 3",
         "A must be three, four or nine numbers.\nIt is not numbers "
         "separated by single spaces."},
        {"1 2 3", "1e999 0 0 1",
         "B must be three, four or nine numbers.\nOne of its numbers "
         "is beyond the range of a double."},
    };
    for (const Case& c : cases) {
        const IdentifyTextsAnswer answer = IdentifyTexts(c.a, c.b, kIdentifyDefaultTolerance);
        EXPECT_EQ(answer.message, c.message) << "'" << c.a << "' '" << c.b << "'";
        EXPECT_TRUE(answer.lines.empty());
    }
}

} // namespace
