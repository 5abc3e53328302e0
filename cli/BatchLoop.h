// Batch mode: answers every non-blank input line with one output line, in
// order, until the input ends.
#pragma once

#include "cli/LineReader.h"

#include <cstddef>
#include <ostream>

// Lines longer than this are answered as invalid without being kept whole.
inline constexpr std::size_t kMaxBatchLineLength = std::size_t{64} << 20;

// `flushBeforeWaiting`: for a reader on the other end of a terminal or pipe,
// flush the answers written so far whenever more input is to be read, so
// every answer is out before the loop can block; lines that arrive together
// are answered in one write.
void RunBatchLoop(LineReader& input, std::ostream& out, bool flushBeforeWaiting);
