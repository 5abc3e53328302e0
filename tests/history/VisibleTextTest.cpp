// What a history field looks like on a terminal and in the list: controls,
// direction controls and bytes that are not UTF-8 written as escapes, every
// other character as it is.
#include "history/VisibleText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One row of the table. The input is a std::string and not a C string so that it can hold a zero
// byte: the NUL row passes a length of 6 to keep the five bytes after its first letter.
struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
};

// clang-format off
const VisibleCase kVisibleCases[] = {
    {"operand text is itself", "1.5e-3 -2 0", "1.5e-3 -2 0"},
    {"letters of any script are themselves", "d\xc3\xa9j\xc3\xa0 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xe6\x97\xa5\xe6\x9c\xac \xd8\xb3",
     "d\xc3\xa9j\xc3\xa0 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xe6\x97\xa5\xe6\x9c\xac \xd8\xb3"},
    {"an emoji joined by ZWJ stays one", "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x94\xac",
     "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x94\xac"},
    {"line breaks and tab by name", "1\n2\r3\t4", "1\\n2\\r3\\t4"},
    {"an OSC title and BEL", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
    {"colour escape", "\x1b[31mred", "\\x1b[31mred"},
    {"NUL, DEL and the rest of C0", std::string("a\0b\x7f\x01\x1f", 6), "a\\x00b\\x7f\\x01\\x1f"},
    {"C1 controls: NEL and CSI", "\xc2\x85\xc2\x9b" "1m", "\\u0085\\u009b1m"},
    {"a no-break space is text", "1\xc2\xa0" "2", "1\xc2\xa0" "2"},
    {"right-to-left override", "abc\xe2\x80\xae" "fed", "abc\\u202efed"},
    {"embeddings and pop", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "\\u202a\\u202b\\u202c\\u202d"},
    {"isolates", "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
    {"direction marks", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\u200e\\u200f\\u061c"},
    {"line and paragraph separators", "1\xe2\x80\xa8" "2\xe2\x80\xa9", "1\\u20282\\u2029"},
    {"the backslash, so no escape is ambiguous", "\\x1b", "\\\\x1b"},
    {"a stray byte", "1\xff" "2", "1\\xff2"},
    {"a stray continuation byte", "\x80" "1", "\\x801"},
    {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
    {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"a character cut off at the end", "1\xe2\x80", "1\\xe2\\x80"},
    {"a cut character before text", "\xe2\x80" "1", "\\xe2\\x801"},
    {"the last code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
    {"nothing", "", ""},
};
// clang-format on

TEST(VisibleTextTest, EscapesWhatActsAndKeepsWhatIsSeen) {
    for (const VisibleCase& c : kVisibleCases) {
        // Names the row in a failure message, as the escaped strings alone are hard to match to
        // their row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VisibleText(c.text), c.shown);
    }
}

TEST(VisibleTextTest, NoByteAfterAnyLeadActs) {
    // Every byte alone and after the leads of the characters that act: what
    // is shown holds no control character and no direction control.
    std::vector<std::string> acting = {"\xe2\x80\x8e", "\xe2\x80\xae", "\xe2\x80\xa8",
                                       "\xe2\x81\xa6", "\xd8\x9c"};
    // U+0080 to U+009F are encoded as c2 followed by the code point's own low byte, so 0x85 gives
    // c2 85, the NEL of the table above.
    for (int c1 = 0x80; c1 <= 0x9f; ++c1) {
        acting.push_back(std::string("\xc2") + static_cast<char>(c1));
    }
    // The empty lead tries each byte alone. The others stop one byte short of a character, so the
    // byte added may complete it or break it: after e2 80, ae completes the right-to-left
    // override, while 31 leaves a cut character before the text 1.
    for (const std::string lead : {"", "\xc2", "\xd8", "\xe2\x80", "\xe2\x81", "\xf0\x9f\x91"}) {
        // The counter is an int so that it can reach 256 and end the loop; an unsigned char would
        // wrap from 255 to 0.
        for (int byte = 0; byte < 256; ++byte) {
            const std::string shown = VisibleText(lead + static_cast<char>(byte));
            SCOPED_TRACE(shown);
            for (const char ch : shown) {
                // Where char is signed, bytes from 0x80 up are negative and would fail the
                // comparison with 0x20, though they belong in UTF-8 text.
                const auto value = static_cast<unsigned char>(ch);
                ASSERT_TRUE(value >= 0x20 && value != 0x7f);
            }
            // The byte test above lets 0x80 and up through, so controls made of several bytes have
            // to be searched for as sequences.
            for (const std::string& sequence : acting) {
                ASSERT_EQ(shown.find(sequence), std::string::npos);
            }
        }
    }
}

} // namespace
