// The text form shared by scalars, vectors and rotations: fields of decimal
// numbers separated by single spaces. Locale-independent.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numtext {

// Reads `text` as exactly `count` space-separated numbers into `out`.
// Returns true when the text is of that kind; `out` is unspecified otherwise.
// `stop`, when given, receives the number of characters the scan visited.
bool ParseFields(std::string_view text, std::size_t count, double* out, std::size_t* stop);

// Appends one number at `precision` figures after the decimal point (above 9
// is taken as 9; a negative precision gives the integer part, cut off).
void AppendNumber(std::string& out, double value, int precision);

// Replaces `out` with `count` numbers joined by single spaces; keeps the
// capacity `out` already has, so a caller that reuses its string allocates
// nothing once it is large enough.
void AssignFields(std::string& out, const double* values, std::size_t count, int precision);

// Writes `count` numbers joined by single spaces.
std::string FormatFields(const double* values, std::size_t count, int precision);

} // namespace numtext
