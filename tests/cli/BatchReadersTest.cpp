// The two readers of a batch line, the quick one for the plain form and the
// JSON library's for everything, must read every line alike; and the program
// must answer a corpus of ordinary and odd lines exactly as recorded.
#include "cli/BatchRequestReader.h"
#include "cli/PlainRequestReader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#ifndef TURNWISE_CALC_PATH
#error "TURNWISE_CALC_PATH must name the built turnwise-calc"
#endif
#ifndef TURNWISE_BATCH_DATA
#error "TURNWISE_BATCH_DATA must name tests/cli/data"
#endif
#ifndef TURNWISE_BATCH_CORPUS
#error "TURNWISE_BATCH_CORPUS must name the batch fuzzer's seed corpus"
#endif

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every line of the recorded requests and of the fuzzer's seeds.
std::vector<std::string> CorpusLines() {
    std::vector<std::string> lines =
        Lines(ReadFile(fs::path(TURNWISE_BATCH_DATA) / "batch-odd-requests.jsonl"));
    for (const auto& seed : fs::directory_iterator(TURNWISE_BATCH_CORPUS)) {
        for (std::string& line : Lines(ReadFile(seed.path()))) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::string Describe(const BatchRequestFields& fields) {
    std::ostringstream text;
    if (fields.Invalid()) {
        text << "invalid: " << *fields.Invalid();
        return text.str();
    }
    const CalcRequest& r = fields.Request();
    text << "sawOp " << fields.SawOp() << " op "
         << (r.op != nullptr ? std::string(r.op->name) : "(none)") << " a [" << r.a << "] b ["
         << r.b << "] precision " << r.settings.precision << " degrees "
         << (r.settings.angleType == AngleUnit::Degrees) << " inverse " << r.inverse << " axes "
         << r.axes.x << r.axes.y << r.axes.z << " order " << r.settings.eulerOrder
         << " scalar_last " << r.settings.scalarLast;
    return text.str();
}

TEST(BatchReaders, ReadEveryLineOfTheCorpusAlike) {
    int readPlain = 0;
    BatchRequestFields plain;
    BatchRequestFields library;
    for (const std::string& line : CorpusLines()) {
        if (!ReadPlainRequest(line, plain)) {
            continue;
        }
        ++readPlain;
        ReadBatchRequest(line, library);
        EXPECT_EQ(Describe(plain), Describe(library)) << line;
    }
    // Most recorded lines are plain: the comparison must have had work.
    EXPECT_GT(readPlain, 1000);
}

struct PlainCase {
    const char* name;
    std::string line;
    bool plain;
};

class PlainForm : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainForm, IsReadQuicklyOrLeftToTheLibrary) {
    BatchRequestFields fields;
    EXPECT_EQ(ReadPlainRequest(GetParam().line, fields), GetParam().plain) << GetParam().line;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, PlainForm,
    ::testing::Values(
        PlainCase{"Request", R"({"op":"cross","a":"1 2 3","b":"4 5 6","precision":3})", true},
        PlainCase{"SpacedOut", R"(  { "op" : "sin" , "a" : "1" , "degrees" : true }  )", true},
        PlainCase{"AllValueKinds", R"({"op":"pi","x":null,"y":false,"z":-12,"w":"s"})", true},
        PlainCase{"Empty", "{}", true},
        PlainCase{"RotationForm", R"({"op":"euler","a":"1 0 0 1","order":"ZXZ","scalar_last":true})", true},
        PlainCase{"BraceInAString", R"({"op":"pi","a":"}"} )", true},
        // Invalid for a reason the fields give: the rest of the object is unread.
        PlainCase{"BadOrderBeforeJunk", R"({"op":"euler","order":"xx" x})", true},
        PlainCase{"UnknownOpBeforeJunk", R"({"op":"frob",})", true},
        PlainCase{"WrongTypeBeforeJunk", R"({"a":5 x})", true},
        // Not closed by its last byte: the library says what is wrong.
        PlainCase{"UnknownOpUnclosed", R"({"op":"frob",)", false},
        PlainCase{"StringRunsOverTheBrace", R"({"op":"pi","a":"})", false},
        PlainCase{"Unclosed", R"({"op":"pi")", false},
        PlainCase{"Escape", R"({"op":"p\u0069"})", false},
        PlainCase{"Tab", "{\"op\":\"pi\",\t\"a\":\"1\"}", false},
        PlainCase{"NotAscii", "{\"op\":\"pi\",\"a\":\"\xc3\xa9\"}", false},
        PlainCase{"NulAfterInvalidOp", std::string("{\"op\":\"frob\"}\0", 14), false},
        PlainCase{"Fraction", R"({"op":"pi","precision":1.5})", false},
        PlainCase{"Exponent", R"({"op":"pi","precision":1e2})", false},
        PlainCase{"LeadingZero", R"({"op":"pi","precision":01})", false},
        PlainCase{"NineteenDigits", R"({"op":"pi","precision":1234567890123456789})", false},
        PlainCase{"ThirtyDigits", R"({"op":"pi","precision":-123456789012345678901234567890})", false},
        PlainCase{"Nested", R"({"op":"pi","x":[]})", false},
        PlainCase{"TrailingComma", R"({"op":"pi",})", false},
        PlainCase{"TwoObjects", R"({"op":"pi"}{})", false},
        PlainCase{"NotAnObject", R"("op")", false},
        PlainCase{"Unterminated", R"({"op":"pi)", false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// The answers the program gave, byte for byte, to ordinary requests of every
// operation and to lines meant to trip a reader: escapes, duplicate names,
// wrong types, unknown fields, huge and odd numbers, white space, bytes
// beyond ASCII, NULs, deep nesting and long lines.
TEST(BatchReaders, ProgramAnswersTheRecordedLinesAsBefore) {
    const fs::path data(TURNWISE_BATCH_DATA);
    const fs::path out = fs::path(::testing::TempDir()) / "turnwise_batch_recorded.out";
    const std::string command = std::string("'") + TURNWISE_CALC_PATH + "' --batch < '" +
                                (data / "batch-odd-requests.jsonl").string() + "' > '" +
                                out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::string> expected = Lines(ReadFile(data / "batch-odd-answers.jsonl"));
    const std::vector<std::string> actual = Lines(ReadFile(out));
    fs::remove(out);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "answer " << i + 1;
    }
}

} // namespace
