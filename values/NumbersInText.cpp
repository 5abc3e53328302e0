#include "values/NumbersInText.h"

namespace numtext {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A character of a name: a number cannot start right after one, and one
// right after a number makes the number part of the name.
bool IsNameChar(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_';
}

bool IsSuffixLetter(char c) {
    switch (c) {
    case 'f':
    case 'F':
    case 'd':
    case 'D':
    case 'l':
    case 'L':
    case 'u':
    case 'U':
        return true;
    default:
        return false;
    }
}

constexpr std::string_view kUnicodeMinus = "\xE2\x88\x92"; // U+2212 in UTF-8
constexpr std::size_t kMaxSuffixLetters = 3;

// The length of the sign at `at`, 0 when there is none.
std::size_t SignLength(std::string_view text, std::size_t at) {
    if (text[at] == '-' || text[at] == '+') {
        return 1;
    }
    return text.substr(at).starts_with(kUnicodeMinus) ? kUnicodeMinus.size() : 0;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

// One number found in the text: where its mantissa and exponent stand, and
// where the text goes on after it (past any suffix).
struct Found {
    bool negative = false;
    std::size_t mantissaBegin = 0;
    std::size_t mantissaEnd = 0;
    bool exponentNegative = false;
    std::size_t exponentDigitsBegin = 0; // equal to the end when there is no exponent
    std::size_t exponentDigitsEnd = 0;
    std::size_t end = 0;
};

// Reads a number at `at`, where one may start; false when there is none
// there (then the scan goes on at the next character).
bool ReadNumber(std::string_view text, std::size_t at, Found& found) {
    std::size_t i = at;
    if (const std::size_t sign = SignLength(text, i); sign != 0) {
        found.negative = text[i] != '+';
        i += sign;
    }
    found.mantissaBegin = i;
    const std::size_t integerEnd = SkipDigits(text, i);
    bool digits = integerEnd > i;
    i = integerEnd;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, i + 1);
        digits = digits || fractionEnd > i + 1;
        i = fractionEnd;
    }
    if (!digits) {
        return false;
    }
    found.mantissaEnd = i;
    found.exponentDigitsBegin = found.exponentDigitsEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) {
            negative = text[j] == '-';
            ++j;
        }
        const std::size_t exponentEnd = SkipDigits(text, j);
        if (exponentEnd > j) {
            found.exponentNegative = negative;
            found.exponentDigitsBegin = j;
            found.exponentDigitsEnd = exponentEnd;
            i = exponentEnd;
        }
    }
    for (std::size_t letters = 0;
         letters < kMaxSuffixLetters && i < text.size() && IsSuffixLetter(text[i]); ++letters) {
        ++i;
    }
    found.end = i;
    return true;
}

// Whether a number may start at `at`: not right after a name's character or
// a point.
bool MayStart(std::string_view text, std::size_t at) {
    return at == 0 || !(IsNameChar(text[at - 1]) || text[at - 1] == '.');
}

// Whether the number ends where a name or a longer dotted text goes on
// ("0x1F", "2nd", "1.2.3"), so it is part of that and no number.
bool GoesOnAsName(std::string_view text, const Found& found) {
    const std::size_t end = found.end;
    if (end >= text.size()) {
        return false;
    }
    if (IsNameChar(text[end])) {
        return true;
    }
    return text[end] == '.' && end + 1 < text.size() && IsDigit(text[end + 1]);
}

void Append(std::string_view text, const Found& found, NumbersInText& numbers) {
    if (numbers.count != 0) {
        numbers.text += ' ';
    }
    if (found.negative) {
        numbers.text += '-';
    }
    // A point with no digits after it ("1.", numpy's way of writing a float)
    // adds nothing to the value and is left out, so the number reads the
    // same wherever its text goes: the operand boxes take no value that ends
    // in a point before a space or an exponent.
    std::size_t mantissaEnd = found.mantissaEnd;
    if (text[mantissaEnd - 1] == '.') {
        --mantissaEnd;
    }
    numbers.text.append(text, found.mantissaBegin, mantissaEnd - found.mantissaBegin);
    if (found.exponentDigitsEnd > found.exponentDigitsBegin) {
        numbers.text += text[found.mantissaEnd]; // 'e' or 'E'
        if (found.exponentNegative) {
            numbers.text += '-';
        }
        numbers.text.append(text, found.exponentDigitsBegin,
                            found.exponentDigitsEnd - found.exponentDigitsBegin);
    }
    ++numbers.count;
}

} // namespace

NumbersInText ExtractNumbers(std::string_view text) {
    NumbersInText numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        Found found;
        if (!MayStart(text, i) || !ReadNumber(text, i, found)) {
            ++i;
            continue;
        }
        i = found.end;
        if (GoesOnAsName(text, found)) {
            // Skip the rest of the name, whose digits are no numbers either.
            while (i < text.size() && (IsNameChar(text[i]) || text[i] == '.')) {
                ++i;
            }
            continue;
        }
        Append(text, found, numbers);
    }
    return numbers;
}

} // namespace numtext
