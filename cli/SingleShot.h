// Single-shot mode: one calculation from the command line.
#pragma once

#include "cli/CalcRequest.h"

#include <ostream>

// Writes the Result and a line break to `out` and returns 0, or writes the
// operation's message (its line break as a newline) to `err` and returns 1.
int RunSingleShot(const CalcRequest& request, std::ostream& out, std::ostream& err);
