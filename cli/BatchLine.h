// One line of batch mode: a JSON object asking for one calculation, answered
// by one JSON object.
#pragma once

#include "cli/BatchRequestFields.h"
#include "engine/CalcState.h"

#include <string>
#include <string_view>

// Answers lines one after another. It keeps its buffers from line to line,
// so a line in the plain form costs no allocation beyond the engine's own.
class BatchLineAnswerer {
public:
    // Appends the answer to a non-blank input line, without a line break, to
    // `out`: {"result":TEXT}, {"error":MESSAGE,"help_id":N}, or
    // {"invalid":REASON} when the line is not a JSON object, names no known
    // op or has a field of the wrong type. Any bytes at all are safe,
    // including NULs and invalid UTF-8; nothing nested is ever built, so deep
    // nesting costs no stack.
    void Answer(std::string_view line, std::string& out);

private:
    BatchRequestFields m_fields;
    CalcState m_state;
};

// The answer to one line, as BatchLineAnswerer::Answer gives it.
std::string AnswerBatchLine(std::string_view line);

// The answer to a line that was dropped for being longer than the reader keeps.
std::string AnswerOverlongLine();
