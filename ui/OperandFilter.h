// The character test of the operand boxes: which characters may stand where in
// operand text (digits, minus signs, decimal points and exponent letters
// within each value, single spaces between values, up to a number of values),
// and the insertion of pasted text one character at a time through that test.
// Plain C++ with no Qt, so it can be tested and fuzzed on its own.
//
// Texts are indexed by character position, one char per position. Operand
// characters are ASCII; a char at or above 0x80 stands for (a piece of) a
// character outside ASCII and matches none of the operand characters. UTF-8
// text may therefore be passed as it is: every byte of a multi-byte character
// is refused, so such a character is dropped whole and never half inserted.
//
// A selection runs from `selectionStart` to `selectionEnd` (equal when there is
// only a caret). Positions past the end of the text are taken as its end, and
// a start after the end is swapped with it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace operandfilter {

// Every character operand text can hold: the digits, the minus sign, the
// decimal point, the exponent letters and the space between values.
inline constexpr std::string_view kOperandCharacters = "0123456789-.eE ";

// Whether `ch` (a Unicode code point) may be inserted at the selection of
// `text` in a box that holds at most `maxValues` values. With `maxValues` 1 the
// box holds a single value and refuses spaces; any other count allows that many
// values separated by single spaces. Digits "0" to "9" and the control
// characters 3 (copy), 8 (backspace), 22 (paste) and 24 (cut) are always
// allowed; every other character outside ASCII is refused.
bool IsCharAllowed(std::string_view text, std::size_t selectionStart, std::size_t selectionEnd,
                   char32_t ch, int maxValues);

// Pastes `pasted` at the selection of `text`: each character in turn is tested
// with IsCharAllowed against the text as built so far and, when allowed,
// replaces the selection (the first time) or goes in at the caret (after
// that). Returns the characters that went in, in order. Runs in time linear in
// the lengths of `text` and `pasted`.
//
// The caller applies the result as one edit:
// - when it is not empty, the selection is replaced by it and the caret stands
//   right after it, with nothing selected;
// - when it is empty, the text, the selection and the caret stay as they were.
//
// The pasted text ends at its first zero char. Control characters in it are
// skipped: the copy, backspace, paste and cut characters that the test lets
// through are keys with a meaning when typed, and pasted text is inserted,
// never obeyed; inserted, they would be invisible characters no operand can
// hold.
std::string FilterPastedText(std::string_view text, std::size_t selectionStart,
                             std::size_t selectionEnd, std::string_view pasted, int maxValues);

} // namespace operandfilter
