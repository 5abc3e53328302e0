#include "ui/OperandFilter.h"
#include "MarkedText.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using operandfilter::FilterPastedText;
using operandfilter::IsCharAllowed;
using operandfilter::kOperandCharacters;

struct CharCase {
    const char* marked; // the box's text, "|" the caret, "[...]" the selection
    char32_t ch;
    bool allowed;
};

void ExpectDecisions(int maxValues, const std::vector<CharCase>& cases) {
    for (const CharCase& c : cases) {
        const MarkedText box = Unmark(c.marked);
        EXPECT_EQ(IsCharAllowed(box.text, box.start, box.end, c.ch, maxValues), c.allowed)
            << "'" << c.marked << "' + U+" << std::hex << static_cast<unsigned>(c.ch);
    }
}

TEST(IsCharAllowed, SeveralValueBox) {
    ExpectDecisions(10, {
                            // Spaces go only after a value's last character, once.
                            {"|", U' ', false},
                            {"1 |", U' ', false},
                            {"-|", U' ', false},
                            {"1.|", U' ', false},
                            {"1e|", U' ', false},
                            {"1E|", U' ', false},
                            {"1|", U' ', true},
                            {"1| 2", U' ', true}, // before an existing space: a double space
                                                  // At most ten values: nine spaces.
                            {"1 2 3 4 5 6 7 8 9 10|", U' ', false},
                            {"1 2 3 4 5 6 7 8 910|", U' ', true},
                            {"1 2 3 4 5 6 7 8 9[ ]10", U' ',
                             true}, // the selected space goes
                                    // One decimal point per value, before its exponent.
                            {"1.5|", U'.', false},
                            {"1.5 2|", U'.', true},
                            {"1e5|", U'.', false},
                            {"1|e5", U'.', true},
                            {"|1.5", U'.', false},
                            {"|5", U'.', true},
                            {"|1e5", U'.', true},
                            {"[1.5]", U'.', true},
                            {"[1.]5", U'.', true},
                            // One exponent per value, after a digit and after the point.
                            {"1.5|", U'e', true},
                            {"1.5|", U'E', true},
                            {"1.5e5|", U'e', false},
                            {"1.5e5|", U'E', false},
                            {"1e5 2|", U'e', true},
                            {"1 |", U'e', false},
                            {"|", U'e', false},
                            {"1.5 2|.25", U'e', false},
                            {"1|.5 2.25", U'e', false},
                            {"1.5 22|", U'e', true},
                            {"1[e]5", U'e', true},
                            // Minus signs start a value or an exponent.
                            {"|", U'-', true},
                            {"1 |", U'-', true},
                            {"1e|", U'-', true},
                            {"1E|", U'-', true},
                            {"|-5", U'-', false},
                            {"1 |-2", U'-', false},
                            {"1|", U'-', false},
                            // Digits and the copy, backspace, paste and cut keys anywhere.
                            {"1.5e5 |", U'7', true},
                            {"|-", U'0', true},
                            {"|", 3, true},
                            {"|", 8, true},
                            {"|", 22, true},
                            {"|", 24, true},
                            // Anything else never.
                            {"1|", U'a', false},
                            {"1|", U'x', false},
                            {"1|", U',', false},
                            {"1|", U'+', false},
                            {"1|", U'\t', false},
                            {"1|", U'\n', false},
                            {"1|", U'\r', false},
                            {"1|", 26, false},
                            {"1|", 127, false},
                            {"1|", U'\u00e9', false},
                            {"1|", U'\uff13', false}, // fullwidth 3
                            {"1|", U'\u0663', false}, // Arabic-Indic 3
                            {"1|", U'\uff45', false}, // fullwidth e
                        });
}

TEST(IsCharAllowed, OneValueBox) {
    ExpectDecisions(1, {
                           {"|", U' ', false},
                           {"1|", U' ', false},
                           // The point and exponent tests see the selection.
                           {"[1.5]", U'.', false},
                           {"[1.]5", U'.', false},
                           {"[1.5]", U'7', true},
                           {"1[e]5", U'e', false},
                           {"1|", U'.', true},
                           {"1.5|", U'.', false},
                           {"1e5|", U'.', false},
                           {"1|e5", U'.', true},
                           {"|1e5", U'.', true},
                           {"1.5|", U'e', true},
                           {"1|.5", U'e', false},
                           {"1.5e5|", U'E', false},
                           {"|", U'e', false},
                           {"|", U'-', true},
                           {"|5", U'-', true},
                           {"|-5", U'-', false},
                           {"1e|", U'-', true},
                           {"1E|5", U'-', true},
                           {"5|", U'-', false},
                           {"|", 22, true},
                           {"1|", U',', false},
                           {"1|", U'\uff13', false},
                       });
}

TEST(IsCharAllowed, TakesASelectionPastTheEndAsTheEnd) {
    EXPECT_FALSE(IsCharAllowed("1.5", 7, 9, U'.', 10));
    EXPECT_TRUE(IsCharAllowed("1.5", 9, 0, U'.', 10)); // reversed: all selected
    EXPECT_FALSE(IsCharAllowed("1", 1, 1, U' ', -2147483647 - 1));
}

// The characters the filter lets through anywhere are exactly those the
// boxes' font must give one width.
TEST(IsCharAllowed, LetsThroughExactlyTheOperandCharacters) {
    for (char32_t ch = 0x20; ch < 0x7f; ++ch) {
        bool somewhere = false;
        for (std::string_view text : {"", "1", "1e"}) {
            somewhere = somewhere || IsCharAllowed(text, text.size(), text.size(), ch, 10);
        }
        EXPECT_EQ(somewhere,
                  kOperandCharacters.find(static_cast<char>(ch)) != std::string_view::npos)
            << static_cast<char>(ch);
    }
}

// The box's text after pasting `pasted` at the marked selection.
std::string Paste(std::string_view marked, std::string_view pasted, int maxValues) {
    const MarkedText box = Unmark(marked);
    const std::string inserted = FilterPastedText(box.text, box.start, box.end, pasted, maxValues);
    if (inserted.empty()) {
        return box.text;
    }
    return box.text.substr(0, box.start) + inserted + box.text.substr(box.end);
}

TEST(FilterPastedText, TestsEachCharacterAgainstTheTextBuiltSoFar) {
    struct PasteCase {
        const char* marked;
        std::string pasted;
        int maxValues;
        const char* expected;
    };
    const PasteCase cases[] = {
        {"|", "1,5", 10, "15"},
        {"|", "3 4 5", 10, "3 4 5"},
        {"|", "1.0\t2.0", 10, "1.020"},
        {"|", " 1  2 ", 10, "1 2 "},
        {"|", "1 2 3", 2, "1 23"},
        {"|", "-1.5e-3 2", 1, "-1.5e-32"},
        {"1.5 |", "2.5", 10, "1.5 2.5"},
        {"1.5|", ".25", 10, "1.525"},
        // The selection is replaced by the first character let through; the
        // ones before it are still tested against the text holding it.
        {"[9.9]", "1.5", 1, "1.5"},
        {"[9.9]", ".5", 1, "5"},
        {"[1.5]", "abc", 10, "1.5"},
        // Pasted text is inserted, never obeyed; it ends at a zero character.
        {"|",
         std::string("1\x08"
                     "2\x16"
                     "3\x03\x18"),
         10, "123"},
        {"|", std::string("12\0 34", 6), 10, "12"},
        // A character outside ASCII is refused whole (UTF-8 here).
        {"|", "1\u00e92 \uff13 \u00bd.5\U0001F600", 10, "12 .5"},
    };
    for (const PasteCase& c : cases) {
        EXPECT_EQ(Paste(c.marked, c.pasted, c.maxValues), c.expected)
            << "'" << c.pasted << "' into '" << c.marked << "', " << c.maxValues << " values";
    }
}

// The plain rule: one character at a time, each tested against the whole text
// and, when let through, put in place of the selection.
std::string PasteOneByOne(MarkedText box, std::string_view pasted, int maxValues) {
    for (char ch : pasted) {
        const auto code = static_cast<unsigned char>(ch);
        if (code == 0) {
            break;
        }
        if (code < 0x20) {
            continue;
        }
        if (IsCharAllowed(box.text, box.start, box.end, code, maxValues)) {
            box.text.replace(box.start, box.end - box.start, 1, ch);
            box.end = ++box.start;
        }
    }
    return box.text;
}

TEST(FilterPastedText, GivesTheTextOfTestingEachCharacterOnTheWholeText) {
    std::mt19937 random(20240611);
    const std::string alphabet = "0123456789      ..--eeEE,x\t";
    auto randomText = [&](std::size_t maxLength) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), ' ');
        for (char& ch : text) {
            ch = alphabet[std::uniform_int_distribution<std::size_t>(0,
                                                                     alphabet.size() - 1)(random)];
        }
        return text;
    };
    const int counts[] = {0, 1, 2, 3, 10};
    for (int round = 0; round < 20000; ++round) {
        MarkedText box;
        box.text = randomText(12);
        box.start = std::uniform_int_distribution<std::size_t>(0, box.text.size())(random);
        box.end = std::uniform_int_distribution<std::size_t>(box.start, box.text.size())(random);
        const std::string pasted = randomText(16);
        const int maxValues = counts[round % 5];

        const std::string inserted =
            FilterPastedText(box.text, box.start, box.end, pasted, maxValues);
        const std::string result =
            inserted.empty() ? box.text
                             : box.text.substr(0, box.start) + inserted + box.text.substr(box.end);
        ASSERT_EQ(result, PasteOneByOne(box, pasted, maxValues))
            << "'" << pasted << "' into '" << box.text << "' [" << box.start << ", " << box.end
            << "), " << maxValues << " values";
    }
}

// 1 MiB of digits with a single space after every sixth.
std::string MebibyteOfDigitsAndSpaces() {
    std::string text(std::size_t{1} << 20, ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 7 != 6) {
            text[i] = static_cast<char>('0' + i % 10);
        }
    }
    return text;
}

// `text` keeping only its first `spaces` spaces.
std::string KeepingSpaces(const std::string& text, int spaces) {
    std::string out;
    for (char ch : text) {
        if (ch != ' ' || spaces-- > 0) {
            out.push_back(ch);
        }
    }
    return out;
}

TEST(FilterPastedText, KeepsAMebibyteOfDigitsUpToTheLastValue) {
    const std::string pasted = MebibyteOfDigitsAndSpaces();
    EXPECT_EQ(FilterPastedText("", 0, 0, pasted, 10), KeepingSpaces(pasted, 9));
    EXPECT_EQ(FilterPastedText("", 0, 0, pasted, 1), KeepingSpaces(pasted, 0));
}

} // namespace
