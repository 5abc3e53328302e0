// One line of batch mode: a JSON object asking for one calculation, answered
// by one JSON object.
#pragma once

#include <string>
#include <string_view>

// The answer to a non-blank input line, without its line break:
// {"result":TEXT}, {"error":MESSAGE,"help_id":N}, or {"invalid":REASON} when
// the line is not a JSON object, names no known op or has a field of the wrong
// type. Any bytes at all are safe, including NULs and invalid UTF-8; nothing
// nested is ever built, so deep nesting costs no stack.
std::string AnswerBatchLine(std::string_view line);

// The answer to a line that was dropped for being longer than the reader keeps.
std::string AnswerOverlongLine();
