// Batch lines: each JSON request and the one JSON line that answers it,
// including every way a line can be invalid and input meant to break it.
#include "cli/BatchLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// Every answer is one line of JSON holding exactly one of the three forms.
void ExpectOneJsonLine(const std::string& answer) {
    EXPECT_EQ(answer.find('\n'), std::string::npos);
    ASSERT_TRUE(json::accept(answer)) << answer;
    const json parsed = json::parse(answer);
    ASSERT_TRUE(parsed.is_object());
    const bool oneForm =
        (parsed.size() == 1 && (parsed.contains("result") || parsed.contains("invalid"))) ||
        (parsed.size() == 2 && parsed.contains("error") && parsed.contains("help_id"));
    EXPECT_TRUE(oneForm) << answer;
}

struct LineCase {
    std::string line;
    std::string answer;
};

class AnswersLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(AnswersLine, Exactly) {
    const std::string answer = AnswerBatchLine(GetParam().line);
    EXPECT_EQ(answer, GetParam().answer) << GetParam().line;
    ExpectOneJsonLine(answer);
}

INSTANTIATE_TEST_SUITE_P(
    CalcResults, AnswersLine,
    ::testing::Values(
        LineCase{R"({"op":"add","a":"1 2 3","b":"4 5 6"})", R"({"result":"5 7 9"})"},
        LineCase{R"( { "b" : "2" , "op" : "multiply" , "a" : "1 2 3" } )", R"({"result":"2 4 6"})"},
        LineCase{R"({"op":"sin","a":"0.5","precision":9,"degrees":true,"inverse":true})",
                 R"({"result":"30"})"},
        LineCase{R"({"op":"convert","a":"1","degrees":true,"inverse":false})",
                 R"({"result":"57.3"})"},
        LineCase{R"({"op":"reflect","a":"1 2 3","axes":"xz"})", R"({"result":"-1 2 -3"})"},
        LineCase{R"({"op":"reflect","a":"1 2 3","axes":""})", R"({"result":"1 2 3"})"},
        LineCase{R"({"op":"divide","a":"1 2 3","b":"0"})", R"({"result":"inf inf inf"})"},
        LineCase{R"({"op":"pi","precision":0})", R"({"result":"3"})"},
        // Any integer precision: above 9 is 9, negative gives integer parts.
        LineCase{R"({"op":"pi","precision":12})", R"({"result":"3.141592654"})"},
        LineCase{R"({"op":"convert","a":"154.7","precision":-1})", R"({"result":"2"})"},
        LineCase{R"({"op":"pi","precision":123456789012345678901234567890})",
                 R"({"result":"3.141592654"})"},
        LineCase{R"({"op":"pi","precision":-9223372036854775809})", R"({"result":"3"})"},
        // Fields of no meaning here are ignored (unless nested); later duplicates win.
        LineCase{R"({"op":"pi","note":"x","count":3})", R"({"result":"3.14"})"},
        LineCase{R"({"op":"sin","op":"cos","a":"0"})", R"({"result":"1"})"},
        // A NUL inside an operand is a character of no number.
        LineCase{R"({"op":"pi","a":"\u0000"})", R"({"result":"3.14"})"},
        // Numbers beyond the range of a double are valid JSON: ignored in an
        // unknown field, held at the ends of int in a precision, and the rest
        // of the line is read after them.
        LineCase{R"({"op":"pi","note":1e999})", R"({"result":"3.14"})"},
        LineCase{R"({"op":"pi","note":-1.5E+400,"precision":0})", R"({"result":"3"})"},
        LineCase{R"({"note":"\"1e999","n":2e999,"op":"pi","m":1e-999})", R"({"result":"3.14"})"},
        LineCase{R"({"op":"pi","precision":1)" + std::string(309, '0') + "}",
                 R"({"result":"3.141592654"})"},
        LineCase{R"({"op":"pi","precision":-1)" + std::string(309, '0') + "}", R"({"result":"3"})"},
        // Rotation forms: the Euler order and the quaternion order as fields.
        LineCase{R"({"op":"quaternion","a":"0 0 1 3.141592653589793"})", R"({"result":"0 0 0 1"})"},
        LineCase{R"({"op":"quaternion","a":"0 0 1 3.141592653589793","scalar_last":true})",
                 R"({"result":"0 0 1 0"})"},
        LineCase{R"({"op":"from-quaternion","a":"0 0 1 0","scalar_last":true,"precision":4})",
                 R"({"result":"0 0 1 3.1416"})"},
        LineCase{R"({"op":"euler","a":"1 0 0 1.5707963267948966","degrees":true,"order":"ZYX"})",
                 R"({"result":"0 0 90"})"},
        LineCase{R"({"op":"from-euler","a":"0 0 90","degrees":true,"order":"ZYX"})",
                 R"({"result":"1 0 0 1.57"})"},
        LineCase{R"({"op":"matrix","a":"0 0 1 1.5707963267948966"})",
                 R"({"result":"0 -1 0 1 0 0 0 0 1"})"},
        // A named convention writes the tool's quaternion and Euler angles.
        LineCase{R"({"op":"quaternion","a":"0 0 1 3.141592653589793","convention":"unity"})",
                 R"({"result":"0 0 1 0"})"},
        LineCase{R"({"op":"from-euler","a":"0 90 0","convention":"unreal","precision":4})",
                 R"({"result":"0 0 1 1.5708"})"},
        LineCase{R"({"op":"convert","a":"1 2 3","from":"unity","to":"ros"})",
                 R"({"result":"3 -1 2"})"},
        LineCase{R"({"op":"convert","a":"30 45 60","degrees":true,"from":"blender","to":"unity",)"
                 R"("kind":"euler","as":"quaternion","precision":4})",
                 R"({"result":"0.0223 -0.3604 0.4397 0.8224"})"},
        // Options the operation does not read are still checked.
        LineCase{R"({"op":"pi","order":"zyz","scalar_last":false})", R"({"result":"3.14"})"},
        // Geometry: t is any JSON number, forward and up are axes.
        LineCase{R"({"op":"slerp","a":"1 0 0 0","b":"1 0 0 1","t":0.25})",
                 R"({"result":"1 0 0 0.25"})"},
        LineCase{R"({"op":"slerp","a":"1 0 0 0","b":"1 0 0 1","t":2})", R"({"result":"1 0 0 2"})"},
        LineCase{R"({"op":"slerp","a":"1 0 0 0","b":"1 0 0 1","t":-5E-1})",
                 R"({"result":"-1 0 0 0.5"})"},
        LineCase{R"({"op":"slerp","a":"1 0 0 0","b":"1 0 0 1","t":1e-999})",
                 R"({"result":"0 1 0 0"})"},
        LineCase{R"({"op":"look-at","a":"1 0 0","b":"0 1 0","forward":"+z","up":"+y"})",
                 R"({"result":"0 1 0 1.57"})"},
        // Operands as a tool printed them: their numbers are read when
        // "extract" is true, and only then.
        LineCase{R"j({"op":"add","a":"vec3(1.0, 2.0, 3.0)","b":"[4, 5, +6]","extract":true})j",
                 R"({"result":"5 7 9"})"},
        LineCase{R"j({"op":"from-quaternion","a":"new Quaternion(0.2f, 0.3f, 0.1f, 0.927f)",)j"
                 R"("convention":"unity","extract":true})",
                 R"({"result":"0.53 0.8 0.27 0.77"})"},
        LineCase{R"({"op":"from-quaternion","a":"X=0 Y=0 Z=1 W=0","scalar_last":true,)"
                 R"("extract":true,"precision":4})",
                 R"({"result":"0 0 1 3.1416"})"},
        LineCase{R"({"op":"length","a":"3 4 12","extract":false})", R"({"result":"13"})"}));

INSTANTIATE_TEST_SUITE_P(
    CalcErrors, AnswersLine,
    ::testing::Values(
        LineCase{R"({"op":"cross","a":"1 2 3","b":"1"})",
                 R"({"error":"A and B must both be 3D vectors.","help_id":3005})"},
        LineCase{R"({"op":"add","a":"1","b":"1 2 3"})",
                 R"({"error":"A and B must both be either single scalar\nvalues, 3D vectors or )"
                 R"(3D axis-angle rotations.","help_id":3000})"},
        LineCase{R"({"op":"convert"})",
                 R"({"error":"A must be a single scalar value.","help_id":3024})"},
        LineCase{R"({"op":"sin","a":"1\u00002"})",
                 R"({"error":"A must be a single scalar value.","help_id":3010})"},
        // Extracted operands meet the operation's own check: too many
        // numbers, or none, are refused with its usual message.
        LineCase{R"j({"op":"cross","a":"vec4(1, 2, 3, 4)","b":"1 2 3","extract":true})j",
                 R"({"error":"A and B must both be 3D vectors.","help_id":3005})"},
        LineCase{R"({"op":"sin","a":"no numbers here","extract":true})",
                 R"({"error":"A must be a single scalar value.","help_id":3010})"},
        // Without "extract" the text is read as it stands.
        LineCase{R"j({"op":"cross","a":"vec3(1, 2, 3)","b":"1 2 3","extract":false})j",
                 R"({"error":"A and B must both be 3D vectors.","help_id":3005})"},
        LineCase{R"({"op":"from-matrix","a":"1 0 0 0 1 0 0 0 -1"})",
                 R"({"error":"A is a reflection, not a rotation: its\ndeterminant is -1 )"
                 R"(instead of +1.","help_id":3029})"},
        LineCase{R"({"op":"from-quaternion","a":"0 0 0 0","scalar_last":true})",
                 R"({"error":"The quaternion A has zero length, so it\nis no rotation.",)"
                 R"("help_id":3028})"},
        // A t beyond the double range is an infinity, never the number the
        // reader puts in its place to read the rest of the line.
        LineCase{R"({"op":"slerp","a":"1 0 0 0","b":"1 0 0 1","t":1e999})",
                 R"({"error":"Slerp t must be a finite number.","help_id":3033})"},
        LineCase{R"({"op":"slerp","t":-1.5e400,"a":"1 0 0 0","b":"1 0 0 1"})",
                 R"({"error":"Slerp t must be a finite number.","help_id":3033})"},
        LineCase{R"({"op":"look-at","a":"1 0 0","b":"0 1 0","forward":"+y","up":"-y"})",
                 R"({"error":"Forward and Up must each be one of +x, -x,\n+y, -y, +z and -z, )"
                 R"(and perpendicular to\neach other.","help_id":3032})"}));

INSTANTIATE_TEST_SUITE_P(
    CalcInvalid, AnswersLine,
    ::testing::Values(
        LineCase{R"({"op":"pi","note":"x","n":[1]})", R"({"invalid":"\"n\" must not be nested"})"},
        LineCase{R"([1])", R"({"invalid":"not a JSON object"})"},
        LineCase{R"("op")", R"({"invalid":"not a JSON object"})"},
        LineCase{R"(42)", R"({"invalid":"not a JSON object"})"},
        LineCase{R"(null)", R"({"invalid":"not a JSON object"})"},
        LineCase{R"({"a":"1"})", R"({"invalid":"\"op\" is missing"})"},
        LineCase{R"({})", R"({"invalid":"\"op\" is missing"})"},
        LineCase{R"({"op":"nope"})", R"({"invalid":"unknown op \"nope\""})"},
        LineCase{R"({"op":"Add"})", R"({"invalid":"unknown op \"Add\""})"},
        LineCase{R"({"op":1})", R"({"invalid":"\"op\" must be a string"})"},
        LineCase{R"({"op":"pi","a":5})", R"({"invalid":"\"a\" must be a string"})"},
        LineCase{R"({"op":"pi","b":null})", R"({"invalid":"\"b\" must be a string"})"},
        LineCase{R"({"op":"pi","precision":"2"})",
                 R"({"invalid":"\"precision\" must be an integer"})"},
        LineCase{R"({"op":"pi","precision":2.5})",
                 R"({"invalid":"\"precision\" must be an integer"})"},
        LineCase{R"({"op":"pi","precision":2.0})",
                 R"({"invalid":"\"precision\" must be an integer"})"},
        LineCase{R"({"op":"pi","precision":1e1})",
                 R"({"invalid":"\"precision\" must be an integer"})"},
        LineCase{R"({"op":"pi","precision":1e999})",
                 R"({"invalid":"\"precision\" must be an integer"})"},
        LineCase{R"({"op":"pi","a":-1e999})", R"({"invalid":"\"a\" must be a string"})"},
        LineCase{R"(1e999)", R"({"invalid":"not a JSON object"})"},
        LineCase{R"({"op":"pi","degrees":1})",
                 R"({"invalid":"\"degrees\" must be true or false"})"},
        LineCase{R"({"op":"pi","inverse":"true"})",
                 R"({"invalid":"\"inverse\" must be true or false"})"},
        LineCase{R"({"op":"pi","axes":["x"]})", R"({"invalid":"\"axes\" must be a string"})"},
        LineCase{R"({"op":"reflect","a":"1 2 3","axes":"xw"})",
                 R"({"invalid":"\"axes\" must be letters from xyz"})"},
        LineCase{R"({"op":"euler","a":"1 0 0 1","order":"xyx2"})",
                 R"({"invalid":"\"order\" must be an Euler sequence such as \"xyz\" or \"ZXZ\""})"},
        LineCase{R"({"op":"euler","a":"1 0 0 1","order":"Xyz"})",
                 R"({"invalid":"\"order\" must be an Euler sequence such as \"xyz\" or \"ZXZ\""})"},
        LineCase{R"({"op":"euler","a":"1 0 0 1","order":3})",
                 R"({"invalid":"\"order\" must be a string"})"},
        LineCase{R"({"op":"euler","a":"1 0 0 1","convention":"maya"})",
                 R"({"invalid":"\"convention\" must be one of turnwise, unity, unreal, blender, )"
                 R"(threejs, gltf, ros and ned"})"},
        LineCase{R"({"op":"add","a":"1","b":"2","extract":1})",
                 R"({"invalid":"\"extract\" must be true or false"})"},
        LineCase{R"({"op":"quaternion","a":"1 0 0 1","scalar_last":"yes"})",
                 R"({"invalid":"\"scalar_last\" must be true or false"})"},
        LineCase{R"({"op":"quaternion","a":"1 0 0 1","scalar_last":null})",
                 R"({"invalid":"\"scalar_last\" must be true or false"})"},
        LineCase{R"({"op":"slerp","a":"1 0 0 0","b":"1 0 0 1","t":"0.5"})",
                 R"({"invalid":"\"t\" must be a number"})"},
        LineCase{R"({"op":"slerp","a":"1 0 0 0","b":"1 0 0 1","t":null})",
                 R"({"invalid":"\"t\" must be a number"})"},
        LineCase{R"({"op":"look-at","a":"1 0 0","b":"0 1 0","forward":"z"})",
                 R"({"invalid":"\"forward\" must be one of \"+x\", \"-x\", \"+y\", \"-y\", )"
                 R"(\"+z\" and \"-z\""})"},
        LineCase{R"({"op":"pi","up":1})", R"({"invalid":"\"up\" must be a string"})"}));

// Malformed JSON: the reason names the library's parse position, so only the
// form is fixed here.
class RefusesMalformed : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusesMalformed, AsNotValidJson) {
    const std::string answer = AnswerBatchLine(GetParam());
    EXPECT_TRUE(answer.starts_with(R"({"invalid":"not valid JSON)")) << answer;
    ExpectOneJsonLine(answer);
}

INSTANTIATE_TEST_SUITE_P(
    CalcBytes, RefusesMalformed,
    ::testing::Values(
        std::string("not json"), std::string(R"({"op":"pi")"), std::string(R"({"op":"pi"} {})"),
        std::string(R"({"op":"pi",})"), std::string(R"({'op':'pi'})"),
        std::string("{\"op\":\"pi\"}\0", 12), std::string("{\"op\":\"pi\"}\0{", 13),
        std::string("\0{\"op\":\"pi\"}", 12), std::string("{\"op\":\"pi\",\"a\":\"\0\"}", 19),
        std::string("{\"op\":\"pi\",\"a\":\"\xff\xfe\"}"), std::string("{\"op\":\"\xc3\x28\"}"),
        std::string("{\"op\":\"pi\",\"a\":\"\xed\xa0\x80\"}"),
        // Out of range and malformed as well.
        std::string(R"({"op":"pi","n":1e999 x})"), std::string(R"({"op":"pi","n":1e999,})"),
        std::string(R"({"op":"pi","n":01e999})")));

// Nesting a million deep stops at the first nested value: no recursion.
TEST(CalcBatchLine, DeepNestingIsInvalid) {
    const std::string deep(1'000'000, '[');
    EXPECT_EQ(AnswerBatchLine(deep), R"({"invalid":"not a JSON object"})");
    EXPECT_EQ(AnswerBatchLine(R"({"op":"pi","a":)" + deep),
              R"({"invalid":"\"a\" must be a string"})");
    std::string objects;
    for (int i = 0; i < 500'000; ++i) {
        objects += R"({"k":)";
    }
    EXPECT_EQ(AnswerBatchLine(R"({"op":"pi","x":)" + objects),
              R"({"invalid":"\"x\" must not be nested"})");
}

TEST(CalcBatchLine, TenMegabyteOperandsAreRead) {
    const std::string zeros(10'000'000, '0');
    EXPECT_EQ(AnswerBatchLine(R"({"op":"sin","a":")" + zeros + R"("})"), R"({"result":"0"})");
    const std::string ones(10'000'000, '1');
    EXPECT_EQ(AnswerBatchLine(R"({"op":"length","a":")" + ones + R"("})"),
              R"({"error":"A must be a 3D vector.","help_id":3009})");
}

// A long name is not echoed back whole; unknown names in invalid UTF-8 never
// reach the answer since the parse refuses them first.
TEST(CalcBatchLine, LongUnknownOpIsNotEchoed) {
    EXPECT_EQ(AnswerBatchLine(R"({"op":")" + std::string(10'000'000, 'q') + R"("})"),
              R"({"invalid":"unknown op"})");
}

TEST(CalcBatchLine, ArbitraryBytesGiveOneJsonLine) {
    std::string bytes;
    std::uint32_t state = 12345;
    for (int i = 0; i < 200'000; ++i) {
        state = state * 1103515245u + 12345u;
        const char c = static_cast<char>(state >> 24);
        bytes += c == '\n' ? ' ' : c;
    }
    ExpectOneJsonLine(AnswerBatchLine(bytes));
    ExpectOneJsonLine(AnswerBatchLine(R"({"op":"pi","a":")" + bytes));
}

// A line's order and quaternion order hold for that line only: the next line
// without them gets xyz and w first again.
TEST(CalcBatchLine, EulerOrderAndScalarLastHoldForOneLine) {
    BatchLineAnswerer answerer;
    std::string out;
    answerer.Answer(R"({"op":"euler","a":"1 0 0 1.5707963267948966","degrees":true,)"
                    R"("order":"ZYX","scalar_last":true})",
                    out);
    out += '\n';
    answerer.Answer(R"({"op":"euler","a":"1 0 0 1.5707963267948966","degrees":true})", out);
    out += '\n';
    answerer.Answer(R"({"op":"quaternion","a":"1 0 0 0"})", out);
    EXPECT_EQ(out, "{\"result\":\"0 0 90\"}\n{\"result\":\"90 0 0\"}\n{\"result\":\"1 0 0 0\"}");
}

} // namespace
