// Single-shot mode: one calculation from the command line.
#pragma once

#include "cli/CalcRequest.h"

#include <ostream>

// First writes to `err` one line for each option the command line gave that
// the operation does not read (UnreadOptionNotes), which changes neither the
// answer nor the status. Then writes the Result in the request's form and a
// line break to `out` and returns 0, or writes the operation's message to
// `err` as one line, "turnwise-calc: " and the message with its line breaks
// as spaces, and returns 1. A result the form refuses (inf in JSON, five numbers in GLSL)
// is an error too: its reason goes to `err` and the status is 1.
int RunSingleShot(const CalcRequest& request, std::ostream& out, std::ostream& err);
