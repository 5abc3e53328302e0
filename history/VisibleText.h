// Text from the history file made safe to show on a terminal or in a list:
// every character that would act instead of being seen is written as an
// escape a reader recognises, and everything else is left as it is.
//
//   line feed, carriage return, tab   \n  \r  \t
//   other C0 controls and DEL         \x1b  \x00  \x7f
//   C1 controls                       \u0085  \u009b
//   direction marks and overrides     \u200e \u200f \u061c \u202a-\u202e \u2066-\u2069
//   line and paragraph separators     \u2028  \u2029
//   a byte that is not UTF-8          \xff  (each such byte)
//   the backslash itself              \\  (so an escape is never ambiguous)
//
// Letters, digits, punctuation and spaces of any script pass unchanged, so
// the result of ordinary text is the text itself. The result is valid UTF-8.
#pragma once

#include <string>
#include <string_view>

std::string VisibleText(std::string_view text);
