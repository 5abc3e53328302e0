#include "engine/ResultNumbers.h"

#include <charconv>

namespace {

bool IsDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The integer digits without leading zeros, "0" when nothing is left: JSON
// allows no leading zero, and "007" or "" reads no better in C.
std::string_view IntegerDigits(const NumberParts& parts) {
    const std::size_t first = parts.integer.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : parts.integer.substr(first);
}

void AppendExponent(std::string& out, const NumberParts& parts) {
    if (!parts.exponent.empty()) {
        out += 'e';
        out += parts.exponent;
    }
}

} // namespace

std::optional<NumberParts> ReadNumberParts(std::string_view text) {
    NumberParts parts;
    parts.text = text;
    if (text.starts_with('-')) {
        parts.negative = true;
        text.remove_prefix(1);
    }
    if (text == "inf" || text == "nan") {
        parts.finite = false;
        return parts;
    }
    const std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        parts.exponent = text.substr(e + 1);
        text = text.substr(0, e);
        const std::string_view expDigits =
            parts.exponent.starts_with('+') || parts.exponent.starts_with('-')
                ? parts.exponent.substr(1)
                : parts.exponent;
        if (expDigits.empty() || !IsDigits(expDigits)) {
            return std::nullopt;
        }
    }
    const std::size_t point = text.find('.');
    parts.integer = text.substr(0, point);
    if (point != std::string_view::npos) {
        parts.fraction = text.substr(point + 1);
    }
    if (!IsDigits(parts.integer) || !IsDigits(parts.fraction) ||
        (parts.integer.empty() && parts.fraction.empty())) {
        return std::nullopt;
    }
    return parts;
}

void AppendJsonNumber(std::string& out, const NumberParts& parts) {
    if (parts.negative) {
        out += '-';
    }
    out += IntegerDigits(parts);
    if (!parts.fraction.empty()) {
        out += '.';
        out += parts.fraction;
    }
    AppendExponent(out, parts);
}

void AppendFloatLiteral(std::string& out, const NumberParts& parts) {
    if (parts.negative) {
        out += '-';
    }
    out += IntegerDigits(parts);
    out += '.';
    out += parts.fraction.empty() ? std::string_view("0") : parts.fraction;
    AppendExponent(out, parts);
}

void AppendAsWritten(std::string& out, const NumberParts& parts) {
    out += parts.text;
}

double ValueOf(const NumberParts& parts) {
    std::string digits;
    AppendJsonNumber(digits, parts);
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}
