// The Result written as code: each text in each form, as exact text, and the
// texts a form refuses with the reason it gives.
#include "engine/ResultForms.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct FormCase {
    const char* why;
    const char* result;
    ResultForm form;
    const char* expected;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.why << ": '" << c.result << "'";
}

class WritesForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(WritesForm, AsExactText) {
    const FormCase& c = GetParam();
    const ResultCode code = FormatResultAs(c.result, c.form);
    EXPECT_EQ(code.refusal, "");
    EXPECT_EQ(code.text, c.expected);
}

constexpr ResultForm kPlain = ResultForm::Plain;
constexpr ResultForm kCsv = ResultForm::Csv;
constexpr ResultForm kJson = ResultForm::Json;
constexpr ResultForm kC = ResultForm::C;
constexpr ResultForm kGlsl = ResultForm::Glsl;

// clang-format off
INSTANTIATE_TEST_SUITE_P(ResultForms, WritesForm, ::testing::Values(
    FormCase{"a vector",                      "1 2 3",      kPlain, "1 2 3"},
    FormCase{"plain keeps any text",          "not 1 a",    kPlain, "not 1 a"},
    FormCase{"a vector",                      "1 2 3",      kCsv,   "1, 2, 3"},
    FormCase{"a vector",                      "1 2 3",      kJson,  "[1, 2, 3]"},
    FormCase{"a vector",                      "1 2 3",      kC,     "{1.0, 2.0, 3.0}"},
    FormCase{"a vector",                      "1 2 3",      kGlsl,  "vec3(1.0, 2.0, 3.0)"},
    FormCase{"digits as shown",               "-3 6.25 -0.38", kCsv, "-3, 6.25, -0.38"},
    FormCase{"digits as shown",               "-3 6.25 -0.38", kJson, "[-3, 6.25, -0.38]"},
    FormCase{"digits as shown",               "-3 6.25 -0.38", kC,  "{-3.0, 6.25, -0.38}"},
    FormCase{"a scalar",                      "3",          kCsv,   "3"},
    FormCase{"a scalar",                      "3",          kJson,  "[3]"},
    FormCase{"a scalar",                      "3",          kC,     "{3.0}"},
    FormCase{"a scalar is a float",           "3",          kGlsl,  "3.0"},
    FormCase{"a pair",                        "0.5 1",      kGlsl,  "vec2(0.5, 1.0)"},
    FormCase{"a rotation",                    "0 0 1 1.57", kGlsl,  "vec4(0.0, 0.0, 1.0, 1.57)"},
    FormCase{"a rotation",                    "0 0 1 1.57", kJson,  "[0, 0, 1, 1.57]"},
    FormCase{"negative zero keeps its sign",  "-0 0",       kJson,  "[-0, 0]"},
    FormCase{"negative zero keeps its sign",  "-0 0",       kC,     "{-0.0, 0.0}"},
    FormCase{"negative zero keeps its sign",  "-0",         kGlsl,  "-0.0"},
    // Row by row in the text; GLSL's mat3 takes column after column.
    FormCase{"a matrix transposed for mat3",  "1 2 3 4 5 6 7 8 9", kGlsl,
             "mat3(1.0, 4.0, 7.0, 2.0, 5.0, 8.0, 3.0, 6.0, 9.0)"},
    FormCase{"a matrix stays row by row",     "1 2 3 4 5 6 7 8 9", kC,
             "{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0}"},
    FormCase{"ten numbers",                   "1 2 3 4 5 6 7 8 9 10", kJson,
             "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]"},
    // The Result writes no exponent, but a text with one stays a valid literal.
    FormCase{"an exponent",                   "1e+20 -2.5E-3 7e4", kJson, "[1e+20, -2.5e-3, 7e4]"},
    FormCase{"an exponent",                   "1e+20 -2.5E-3 7e4", kC, "{1.0e+20, -2.5e-3, 7.0e4}"},
    FormCase{"an exponent",                   "1e+20 -2.5E-3 7e4", kGlsl,
             "vec3(1.0e+20, -2.5e-3, 7.0e4)"},
    // Digits no JSON or C number may start or end with get what they lack.
    FormCase{"bare points and leading zeros", ".5 2. 007 -00.25", kJson, "[0.5, 2, 7, -0.25]"},
    FormCase{"bare points and leading zeros", ".5 2. 007 -00.25", kC,
             "{0.5, 2.0, 7.0, -0.25}"},
    FormCase{"spaces around are skipped",     " 1  2 ",     kCsv,   "1, 2"},
    FormCase{"a large whole number",          "100000000000000000000 1", kGlsl,
             "vec2(100000000000000000000.0, 1.0)"},
    FormCase{"csv copies inf and nan",        "-inf nan inf", kCsv, "-inf, nan, inf"}));
// clang-format on

struct RefusalCase {
    const char* result;
    ResultForm form;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << "'" << c.result << "' form " << static_cast<int>(c.form);
}

class RefusesResultForm : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusesResultForm, WithItsReason) {
    const RefusalCase& c = GetParam();
    const ResultCode code = FormatResultAs(c.result, c.form);
    EXPECT_FALSE(code.Ok());
    EXPECT_EQ(code.refusal, c.reason);
    EXPECT_EQ(code.text, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ResultForms, RefusesResultForm, ::testing::Values(
    RefusalCase{"",            kCsv,  "there are no numbers to write"},
    RefusalCase{"  ",          kJson, "there are no numbers to write"},
    RefusalCase{"1 inf 2",     kJson, "JSON has no literal for inf or nan"},
    RefusalCase{"nan",         kC,    "C has no literal for inf or nan"},
    RefusalCase{"-inf 0 0",    kGlsl, "GLSL has no literal for inf or nan"},
    RefusalCase{"1 2 3 4 5",   kGlsl,
                "GLSL has no type for 5 numbers (it takes 1, 2, 3, 4 or 9: float, vec2, vec3, "
                "vec4 or mat3)"},
    RefusalCase{"1 2 3 4 5 6 7 8 9 10", kGlsl,
                "GLSL has no type for 10 numbers (it takes 1, 2, 3, 4 or 9: float, vec2, vec3, "
                "vec4 or mat3)"},
    RefusalCase{"1 x 3",       kCsv,  "'x' is not a number"},
    RefusalCase{"1,5",         kJson, "'1,5' is not a number"},
    RefusalCase{"+1",          kC,    "'+1' is not a number"},
    RefusalCase{"-",           kC,    "'-' is not a number"},
    RefusalCase{".",           kJson, "'.' is not a number"},
    RefusalCase{"1e",          kGlsl, "'1e' is not a number"},
    RefusalCase{"1e+",         kGlsl, "'1e+' is not a number"},
    RefusalCase{"1.2.3",       kC,    "'1.2.3' is not a number"},
    RefusalCase{"1\t2",        kCsv,  "'1\t2' is not a number"},
    RefusalCase{"infinity",    kCsv,  "'infinity' is not a number"}));
// clang-format on

TEST(ResultFormNames, ReadBackToTheirForms) {
    for (const ResultFormName& entry : kResultForms) {
        EXPECT_EQ(FindResultForm(entry.name), entry.form) << entry.name;
        EXPECT_EQ(NameOfForm(entry.form), entry.name);
    }
    for (const char* unknown : {"", "JSON", "python", "c++", "glsl "}) {
        EXPECT_EQ(FindResultForm(unknown), std::nullopt) << unknown;
    }
}

} // namespace
