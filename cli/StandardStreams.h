// The process's own standard input and output, for batch mode.
#pragma once

#include "cli/LineReader.h"

// Reads standard input with read(2), as much as is ready at each call.
LineReader::ReadSome ReadStandardInput();

// True when standard output is a terminal, pipe or socket: someone may be
// waiting on each answer, so every line is flushed as it is written.
bool StandardOutputIsInteractive();
