// Batch mode: answers every non-blank input line with one output line, in
// order, until the input ends.
#pragma once

#include "cli/LineReader.h"

#include <cstddef>
#include <ostream>

// Lines longer than this are answered as invalid without being kept whole.
inline constexpr std::size_t kMaxBatchLineLength = std::size_t{64} << 20;

// How the loop ended. Every answer computed has been written and flushed,
// unless writing is what failed.
enum class BatchEnd {
    InputEnded,   // every line was answered
    InputStopped, // reading stopped short of the end (a failed read or a stop signal)
    OutputFailed, // `out` went bad
};

// The answers written so far are flushed whenever more input is to be read,
// so every answer is out before the loop can wait (a program driving it line
// by line gets each answer at once), while lines that arrive together are
// answered in one write.
BatchEnd RunBatchLoop(LineReader& input, std::ostream& out);
