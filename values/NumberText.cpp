#include "values/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace numtext {
namespace {

// The largest integer part, fraction length and exponent that the field
// formula q = (F / D + I) · s, value = 10^(t·E) · q reads exactly.
constexpr std::uint64_t kMaxFormulaInteger = 4294967295u;
constexpr int kMaxFormulaFractionDigits = 9;
constexpr std::uint64_t kMaxFormulaExponent = 2147483647u;
// Counters saturate here, well above the limits, so they never wrap.
constexpr std::uint64_t kSaturated = std::uint64_t{1} << 62;

std::uint64_t AppendDigit(std::uint64_t acc, int digit) {
    return acc >= kSaturated / 16 ? kSaturated : acc * 10 + static_cast<std::uint64_t>(digit);
}

// One field's scan state. Characters of a field may come in any order: digits
// go to the integer part until a '.', to the fraction after it, to the exponent
// after an 'e' or 'E'; a '-' negates the mantissa, or the exponent after 'e'.
struct Field {
    std::uint64_t integer = 0;
    std::uint64_t fraction = 0;
    int fractionDigits = 0;
    std::uint64_t exponent = 0;
    bool negative = false;
    bool negativeExponent = false;
    bool fractionMode = false;
    bool exponentMode = false;

    // Handles one character; false when it is not part of the grammar.
    bool Take(char c) {
        if (c >= '0' && c <= '9') {
            const int d = c - '0';
            if (exponentMode) {
                exponent = AppendDigit(exponent, d);
            } else if (fractionMode) {
                fraction = AppendDigit(fraction, d);
                ++fractionDigits;
            } else {
                integer = AppendDigit(integer, d);
            }
            return true;
        }
        switch (c) {
        case '-':
            (exponentMode ? negativeExponent : negative) = true;
            return true;
        case '.':
            fractionMode = true;
            return true;
        case 'e':
        case 'E':
            exponentMode = true;
            return true;
        default:
            return false;
        }
    }

    bool FormulaReadsExactly() const {
        return integer <= kMaxFormulaInteger && fractionDigits <= kMaxFormulaFractionDigits &&
               exponent <= kMaxFormulaExponent;
    }
};

double PowerOfTen(int exponent) {
    return std::pow(10.0, static_cast<double>(exponent));
}

// 10^0 .. 10^9, exact, as the fraction divisor D.
constexpr double kFractionDivisor[kMaxFormulaFractionDigits + 1] = {1e0, 1e1, 1e2, 1e3, 1e4,
                                                                    1e5, 1e6, 1e7, 1e8, 1e9};

// Value of a field within the formula's range: q = F / D; q = q + I;
// q = q · s; value = 10^(t·E) · q, in that order (F and I are exact as doubles
// there, and negating is the same as multiplying by -1). A zero q stays that
// signed zero whatever the exponent (10^E · 0 would be NaN once 10^E
// overflows).
inline double FormulaValue(const Field& f) {
    double q = static_cast<double>(static_cast<std::int64_t>(f.fraction)) /
               kFractionDivisor[f.fractionDigits];
    q = q + static_cast<double>(static_cast<std::int64_t>(f.integer));
    q = f.negative ? -q : q;
    if (q == 0.0 || f.exponent == 0) {
        return q; // 10^0 · q is q
    }
    const int e = static_cast<int>(f.exponent);
    return PowerOfTen(f.negativeExponent ? -e : e) * q;
}

// Exponent digits are read up to this value; a larger exponent moves a number
// out of the double range whatever its mantissa (a text has far fewer than
// 10^15 digits), so it reads as this one.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;
// Scientific exponents past this bound are out of the double range (which
// spans about 10^-324 to 10^308); they are handed on clamped to it.
constexpr std::int64_t kDecimalExponentBound = 100'000;

// Value of a field beyond the formula's range: the decimal number its digits
// denote, correctly rounded. `chars` is the field's own text.
//
// The digits are rewritten as 0.S × 10^K, with S the significant digits (the
// integer and fraction digits joined, leading zeros dropped) and K the decimal
// magnitude: the count of integer digits, minus the leading zeros of the
// joined digits, plus the signed exponent. A number out of the double range
// overflows when K is positive and underflows when K is zero or negative,
// whatever the exponent's sign ('0.' and 400 zeros and '1' underflows without
// an exponent; 10^400 written out with 'e-10' after it overflows).
double DecimalValue(std::string_view chars, const Field& f) {
    std::string digits;
    std::int64_t integerDigits = 0;
    std::int64_t exponent = 0;
    bool fractionMode = false, exponentMode = false;
    for (char c : chars) {
        if (c >= '0' && c <= '9') {
            if (exponentMode) {
                exponent = exponent >= kExponentCap ? kExponentCap : exponent * 10 + (c - '0');
            } else {
                digits += c;
                integerDigits += fractionMode ? 0 : 1;
            }
        } else if (c == '.') {
            fractionMode = true;
        } else if (c == 'e' || c == 'E') {
            exponentMode = true;
        }
    }
    const auto firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return f.negative ? -0.0 : 0.0; // a zero mantissa, whatever its exponent
    }
    const std::int64_t magnitude = integerDigits - static_cast<std::int64_t>(firstSignificant) +
                                   (f.negativeExponent ? -exponent : exponent);
    const std::int64_t clamped =
        std::clamp(magnitude, -kDecimalExponentBound, kDecimalExponentBound);
    std::string decimal = "0.";
    decimal.append(digits, firstSignificant);
    decimal += 'e';
    decimal += std::to_string(clamped);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return f.negative ? -value : value;
}

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// Digits a run can have without AppendDigit's saturation coming into play.
constexpr std::size_t kUnsaturatedDigits = 17;

// Reads the run of digits at `at` into `value`, moving `at` past it; false
// when the run is too long to be read without saturation.
bool TakeDigitRun(std::string_view text, std::size_t& at, std::uint64_t& value) {
    // Locals, not the references, in the loop: a store through `value` could
    // alias the text and force every character to be loaded again.
    const std::size_t from = at;
    std::size_t end = at;
    std::uint64_t digits = 0;
    for (; end < text.size() && IsDigit(text[end]); ++end) {
        digits = digits * 10 + static_cast<std::uint64_t>(text[end] - '0');
    }
    at = end;
    value = digits;
    return end - from <= kUnsaturatedDigits;
}

// Reads the usual field, -?[0-9]*(\.[0-9]*)? with at most 17 digits each
// side of the point, from `i` to the space or end after it, into `field`
// exactly as Take would one character at a time, and moves `i` there.
// False for any other field, which then needs Take.
bool TakeUsualField(std::string_view text, std::size_t& i, Field& field) {
    const std::size_t size = text.size();
    std::size_t at = i;
    if (at < size && text[at] == '-') {
        field.negative = true;
        ++at;
    }
    if (!TakeDigitRun(text, at, field.integer)) {
        return false;
    }
    if (at < size && text[at] == '.') {
        field.fractionMode = true;
        const std::size_t from = ++at;
        if (!TakeDigitRun(text, at, field.fraction)) {
            return false;
        }
        field.fractionDigits = static_cast<int>(at - from);
    }
    if (at < size && text[at] != ' ') {
        return false;
    }
    i = at;
    return true;
}

// The field's value: by the formula within its range (inline, as nearly
// every field is), else as the decimal its digits denote.
inline double FieldValue(std::string_view chars, const Field& f) {
    return f.FormulaReadsExactly() ? FormulaValue(f) : DecimalValue(chars, f);
}

} // namespace

bool ParseFields(std::string_view text, std::size_t count, double* out, std::size_t* stop) {
    // Fields are separated by single spaces: two spaces in a row enclose an
    // empty field (which reads as 0), and one space at the very end is
    // dropped. Reading stops after the first character that is not part of
    // the grammar, or after the first character of the field that follows
    // the last one wanted; `stop` says where.
    const char* const chars = text.data();
    const std::size_t size = text.size();
    std::size_t completed = 0;
    std::size_t fieldStart = 0;
    std::size_t i = 0;
    bool ok = size != 0 && count != 0;
    while (ok) {
        Field field;
        i = fieldStart;
        if (!TakeUsualField(text, i, field)) {
            field = Field{};
            for (i = fieldStart; i < size && chars[i] != ' '; ++i) {
                if (!field.Take(chars[i])) {
                    ok = false;
                    ++i;
                    break;
                }
            }
            if (!ok) {
                break;
            }
        }
        const std::string_view fieldChars(chars + fieldStart, i - fieldStart);
        if (i + 1 >= size) {
            // The last field: at the end, or before a space at the very end.
            out[completed] = FieldValue(fieldChars, field);
            if (stop != nullptr) {
                *stop = size;
            }
            return completed + 1 == count;
        }
        out[completed++] = FieldValue(fieldChars, field);
        fieldStart = i + 1;
        if (completed == count) {
            // A field follows the last one wanted: its first character is
            // read, and the text is refused.
            i = fieldStart + 1;
            ok = false;
        }
    }
    if (stop != nullptr) {
        *stop = i;
    }
    return false;
}

namespace {

// Room for the longest number text: a sign, 309 integer digits, the point and
// nine fraction digits.
constexpr std::size_t kNumberTextCapacity = 400;

// "00" "01" ... "99": two decimal digits a step.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes one number as AppendNumber describes into `buffer`, which has
// kNumberTextCapacity characters; returns the end of the text.
char* WriteNumber(char* buffer, double value, int precision) {
    char* out = buffer;
    if (std::isnan(value)) {
        return std::copy_n("nan", 3, out);
    }
    if (value < 0) {
        *out++ = '-';
    }
    const double a = std::fabs(value);
    if (std::isinf(a)) {
        return std::copy_n("inf", 3, out);
    }
    const int p = precision > 9 ? 9 : precision;
    double integer = std::floor(a);
    // f = (a - I) · 10^p, rounded half up on the magnitude.
    const double scale = p >= 0 ? kFractionDivisor[p] : std::pow(10.0, static_cast<double>(p));
    const double f = (a - integer) * scale;
    double r = std::ceil(f) - f <= 0.5 ? std::ceil(f) : std::floor(f);
    bool hasFraction = true;
    if (p == 0) {
        integer += r;
        hasFraction = false;
    } else if (p > 0 && r == scale) {
        integer += 1.0;
        hasFraction = false;
    } else if (r == 0.0) {
        hasFraction = false;
    }
    // The integer part exactly, however large (every double ≥ 2^53 is whole).
    char* const limit = buffer + kNumberTextCapacity - 10;
    out = integer < 0x1p64 ? std::to_chars(out, limit, static_cast<std::uint64_t>(integer)).ptr
                           : std::to_chars(out, limit, integer, std::chars_format::fixed, 0).ptr;
    if (!hasFraction) {
        return out;
    }
    // r written with exactly p digits, trailing zeros dropped: 0 < r < 10^p
    // here, so the zeros come off r itself and the rest goes out two digits a
    // step, from the last.
    auto fraction = static_cast<std::uint32_t>(r);
    int length = p;
    while (length > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --length;
    }
    *out++ = '.';
    char* const end = out + length;
    char* cursor = end;
    while (cursor - out >= 2) {
        cursor -= 2;
        std::memcpy(cursor, &kDigitPairs[std::size_t{2} * (fraction % 100)], 2);
        fraction /= 100;
    }
    if (cursor > out) {
        *--cursor = static_cast<char>('0' + fraction % 10);
    }
    return end;
}

} // namespace

void AppendNumber(std::string& out, double value, int precision) {
    char buffer[kNumberTextCapacity];
    out.append(buffer, WriteNumber(buffer, value, precision));
}

void AssignFields(std::string& out, const double* values, std::size_t count, int precision) {
    out.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out += ' ';
        }
        AppendNumber(out, values[i], precision);
    }
}

std::string FormatFields(const double* values, std::size_t count, int precision) {
    std::string text;
    AssignFields(text, values, count, precision);
    return text;
}

} // namespace numtext
