#include "Bits.h"
#include "values/Rotation.h"
#include "values/Scalar.h"
#include "values/Vector3.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

struct ScalarRead {
    std::string text;
    double value;
};

// Long texts are shown by their ends and length.
void PrintTo(const ScalarRead& c, std::ostream* os) {
    if (c.text.size() <= 48) {
        *os << "'" << c.text << "'";
    } else {
        *os << "'" << c.text.substr(0, 20) << "..." << c.text.substr(c.text.size() - 20) << "' ("
            << c.text.size() << " characters)";
    }
}

class ReadsScalar : public ::testing::TestWithParam<ScalarRead> {};

TEST_P(ReadsScalar, AsThisNumberBitForBit) {
    CScalar s;
    ASSERT_TRUE(s.Parse(GetParam().text)) << "'" << GetParam().text << "'";
    EXPECT_TRUE(SameBits(s.value, GetParam().value)) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadsScalar,
    ::testing::Values(ScalarRead{"1.5e-3", 0.0015}, ScalarRead{"-2", -2.0}, ScalarRead{"2-", -2.0},
                      ScalarRead{"1.2.3", 1.23}, ScalarRead{".5", 0.5}, ScalarRead{"5.", 5.0},
                      ScalarRead{"1e2e2", 1e22}, ScalarRead{"e5", 0.0}, ScalarRead{"-", -0.0},
                      ScalarRead{"1 ", 1.0}, ScalarRead{" ", 0.0}, ScalarRead{"--3", -3.0},
                      ScalarRead{"2e-", 2.0}, ScalarRead{"1e-2-", 0.01},
                      ScalarRead{"0.123456789", 0.123456789},
                      ScalarRead{"4294967295", 4294967295.0}, ScalarRead{"000000000000012", 12.0},
                      ScalarRead{"1e0000000000003", 1000.0}));

// Beyond the integer, fraction and exponent ranges of the field formula a
// number reads as the decimal it denotes, correctly rounded; a zero mantissa
// stays that signed zero whatever its exponent.
INSTANTIATE_TEST_SUITE_P(
    BeyondFormulaRange, ReadsScalar,
    ::testing::Values(ScalarRead{"4294967296", 4294967296.0},
                      ScalarRead{"4294967297", 4294967297.0},
                      ScalarRead{"-4294967297.5", -4294967297.5},
                      ScalarRead{"12345678901234567890", 12345678901234567890.0},
                      ScalarRead{"0.1234567891", 0.1234567891}, ScalarRead{"0.1000000000", 0.1},
                      ScalarRead{"123456789012.5e-2", 1234567890.125}, ScalarRead{"1e400", kInf},
                      ScalarRead{"-1e400", -kInf}, ScalarRead{"1e-400", 0.0},
                      ScalarRead{"-1e-400", -0.0}, ScalarRead{"0e400", 0.0},
                      ScalarRead{"-0e400", -0.0}, ScalarRead{"1e2147483647", kInf},
                      ScalarRead{"1e2147483648", kInf}, ScalarRead{"1e-2147483648", 0.0},
                      ScalarRead{"5e99999999999999999999999", kInf},
                      ScalarRead{"0.00000000005e99999999999999999999999", kInf},
                      ScalarRead{"1.5e-999999999999999999999", 0.0}));

// Whether a number beyond the double range overflows or underflows follows its
// decimal magnitude (integer digits, leading fraction zeros and the signed
// exponent together), not the sign of its exponent alone.
std::string Zeros(std::size_t count) {
    return std::string(count, '0');
}

// The smallest decimal that rounds up to infinity: the largest double plus
// half its last place (a tie, which goes to the even significand).
const std::string kOverflowTie =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094"
    "66490179775872070963302864166928879109465555478519404026306574886715058206819089020"
    "00708383676273854845817711531764475730270069855571366959622842914819860834936475292"
    "719074168444365510704342711559699508093042880177904174497792";
const std::string kOverflowTieLessOne = kOverflowTie.substr(0, kOverflowTie.size() - 1) + "1";

INSTANTIATE_TEST_SUITE_P(
    BeyondDoubleRange, ReadsScalar,
    ::testing::Values(
        ScalarRead{"0." + Zeros(400) + "1", 0.0}, ScalarRead{"-0." + Zeros(400) + "1", -0.0},
        ScalarRead{"0." + Zeros(400) + "1-", -0.0}, ScalarRead{"." + Zeros(400) + "123456789", 0.0},
        ScalarRead{"0." + Zeros(400) + "1e5", 0.0}, ScalarRead{"0." + Zeros(400) + "1e77", 0.0},
        ScalarRead{"0." + Zeros(400) + "1e500", 1e99},
        ScalarRead{"-0." + Zeros(400) + "1e2147483647", -kInf},
        ScalarRead{"0." + Zeros(323) + "5", 5e-324},
        ScalarRead{"0." + Zeros(323) + "24703282292062328", 5e-324},
        ScalarRead{"0." + Zeros(323) + "24703282292062327", 0.0},
        ScalarRead{"0." + Zeros(320) + "24703282292062327e-3", 0.0},
        ScalarRead{"1" + Zeros(400), kInf}, ScalarRead{"1" + Zeros(400) + "e-10", kInf},
        ScalarRead{"-1" + Zeros(400) + ".5e-10", -kInf},
        ScalarRead{"1" + Zeros(400) + "e-300", 1e100}, ScalarRead{"1" + Zeros(400) + "e-724", 0.0},
        ScalarRead{"1" + Zeros(400) + "e-723", 0x1p-1073},
        ScalarRead{"1" + Zeros(400) + "e-99999999999999999999999", 0.0},
        ScalarRead{kOverflowTie, kInf}, ScalarRead{kOverflowTie + "0e-1", kInf},
        ScalarRead{kOverflowTie + "." + Zeros(400) + "e-0", kInf},
        ScalarRead{kOverflowTieLessOne + "0e-1", std::numeric_limits<double>::max()},
        ScalarRead{"0" + kOverflowTie + "e-309", 0.17976931348623158079372897140530341507993413},
        ScalarRead{"0.0000000000" + kOverflowTieLessOne + "e319",
                   std::numeric_limits<double>::max()}));

TEST(Parse, RefusesTextsOfNoKind) {
    const char* const texts[] = {"", "+5", "1,5", "1\t", "1  ", " 1", "1x", "1 2", "nan", "inf"};
    for (const char* text : texts) {
        CScalar s;
        CVector3 v;
        CRotation r;
        EXPECT_FALSE(s.Parse(text)) << "'" << text << "'";
        EXPECT_FALSE(v.Parse(text)) << "'" << text << "'";
        EXPECT_FALSE(r.Parse(text)) << "'" << text << "'";
    }
}

TEST(Parse, EmbeddedNulIsOutsideTheGrammar) {
    CScalar s;
    EXPECT_FALSE(s.Parse(std::string_view("1\0"
                                          "2",
                                          3)));
    EXPECT_TRUE(s.Parse("1\0"
                        "2")); // a C string ends at its NUL
}

TEST(Parse, SplitsVectorsAndRotationsAtEverySpace) {
    struct Case {
        const char* text;
        double x, y, z;
    };
    const Case vectors[] = {{"1 2 3", 1, 2, 3},
                            {"1 2 3 ", 1, 2, 3},
                            {"1  2", 1, 0, 2},
                            {"   ", 0, 0, 0},
                            {"-1.5 .25 3e2", -1.5, 0.25, 300}};
    for (const Case& c : vectors) {
        CVector3 v;
        ASSERT_TRUE(v.Parse(c.text)) << "'" << c.text << "'";
        EXPECT_TRUE(SameBits(v.x, c.x) && SameBits(v.y, c.y) && SameBits(v.z, c.z))
            << "'" << c.text << "'";
    }

    CRotation r;
    ASSERT_TRUE(r.Parse("0 0 1 1.5708"));
    EXPECT_EQ(r.axis.x, 0.0);
    EXPECT_EQ(r.axis.y, 0.0);
    EXPECT_EQ(r.axis.z, 1.0);
    EXPECT_EQ(r.angle, 1.5708);
    ASSERT_TRUE(r.Parse("1 2 3  "));
    EXPECT_EQ(r.axis.x, 1.0);
    EXPECT_EQ(r.axis.y, 2.0);
    EXPECT_EQ(r.axis.z, 3.0);
    EXPECT_EQ(r.angle, 0.0);
}

TEST(Parse, ATextIsOfAtMostOneKind) {
    struct Case {
        const char* text;
        bool scalar, vector, rotation;
    };
    const Case cases[] = {{"1", true, false, false},          {"1 2", false, false, false},
                          {"1 2 3", false, true, false},      {"1 2 3 4", false, false, true},
                          {"1 2 3 4 5", false, false, false}, {"1 2 3  ", false, false, true}};
    for (const Case& c : cases) {
        CScalar s;
        CVector3 v;
        CRotation r;
        EXPECT_EQ(s.Parse(c.text), c.scalar) << "'" << c.text << "'";
        EXPECT_EQ(v.Parse(c.text), c.vector) << "'" << c.text << "'";
        EXPECT_EQ(r.Parse(c.text), c.rotation) << "'" << c.text << "'";
    }
}

TEST(Parse, StopPositionCountsTheCharactersScanned) {
    CScalar s;
    std::size_t stop = 99;
    EXPECT_TRUE(s.Parse("12.5", &stop));
    EXPECT_EQ(stop, 4u);
    EXPECT_FALSE(s.Parse("1x23", &stop));
    EXPECT_EQ(stop, 2u); // stops at the character after the refused one
}

struct NumberFormat {
    double value;
    int precision;
    std::string text;
};

class FormatsScalar : public ::testing::TestWithParam<NumberFormat> {};

TEST_P(FormatsScalar, AsThisText) {
    const NumberFormat& c = GetParam();
    EXPECT_EQ(CScalar(c.value).Format(c.precision), c.text)
        << std::hexfloat << c.value << " at precision " << c.precision;
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatsScalar,
    ::testing::Values(NumberFormat{kPi, 0, "3"}, NumberFormat{kPi, 2, "3.14"},
                      NumberFormat{kPi, 9, "3.141592654"}, NumberFormat{0.125, 2, "0.13"},
                      NumberFormat{0.145, 2, "0.14"}, NumberFormat{2.5, 0, "3"},
                      NumberFormat{-1.5, 0, "-2"}, NumberFormat{1.05, 2, "1.05"},
                      NumberFormat{0.05, 3, "0.05"}, NumberFormat{1.1, 2, "1.1"},
                      NumberFormat{2, 0, "2"}, NumberFormat{2, 5, "2"}, NumberFormat{2, 9, "2"},
                      NumberFormat{0.999, 2, "1"}, NumberFormat{2.9996, 3, "3"},
                      NumberFormat{-0.001, 2, "-0"}, NumberFormat{-0.0, 2, "0"},
                      NumberFormat{1e-10, 9, "0"}, NumberFormat{123456.789, 2, "123456.79"},
                      NumberFormat{0.5, 12, "0.5"}, NumberFormat{2.7, -1, "2"},
                      NumberFormat{-2.7, -2, "-2"}, NumberFormat{0.0, 4, "0"},
                      NumberFormat{0.01, 2, "0.01"}, NumberFormat{0.000000001, 9, "0.000000001"}));

// Non-finite numbers are named; every finite integer part is exact, carry
// included, with no 32-bit wrap.
INSTANTIATE_TEST_SUITE_P(
    NonFiniteAndLarge, FormatsScalar,
    ::testing::Values(NumberFormat{kInf, 2, "inf"}, NumberFormat{-kInf, 2, "-inf"},
                      NumberFormat{std::numeric_limits<double>::quiet_NaN(), 2, "nan"},
                      NumberFormat{-std::numeric_limits<double>::quiet_NaN(), 2, "nan"},
                      NumberFormat{kInf, 0, "inf"}, NumberFormat{kInf, -1, "inf"},
                      NumberFormat{5000000000.0, 2, "5000000000"},
                      NumberFormat{1e20, 2, "100000000000000000000"},
                      NumberFormat{-1e20, 0, "-100000000000000000000"},
                      NumberFormat{4294967295.999, 2, "4294967296"},
                      NumberFormat{99999999999.999, 2, "100000000000"},
                      NumberFormat{4503599627370495.5, 0, "4503599627370496"},
                      NumberFormat{1.633123935319537e16, 2, "16331239353195370"},
                      NumberFormat{
                          std::numeric_limits<double>::max(), 9,
                          "17976931348623157081452742373170435679807056752584499659891747"
                          "68031572607800285387605895586327668781715404589535143824642343"
                          "21326889464182768467546703537516986049910576551282076245490090"
                          "38932894407586850845513394230458323690322294816580855933212334"
                          "8274797826204144723168738177180919299881250404026184124858368"}));

TEST(Format, JoinsComponentsWithSingleSpaces) {
    EXPECT_EQ(CVector3(1, -2.5, 0.333).Format(2), "1 -2.5 0.33");
    EXPECT_EQ(CRotation(0, 0, 1, kPi / 2).Format(4), "0 0 1 1.5708");
    EXPECT_EQ(CVector3(1, 2, 0).Divide(0.0).Format(2), "inf inf nan");
    EXPECT_EQ(CScalar().Format(0), "0");
    EXPECT_EQ(CScalar().Format(9), "0");
    EXPECT_EQ(CScalar(-0.0).Format(2), "0");
}

} // namespace
