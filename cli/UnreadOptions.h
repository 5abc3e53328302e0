// The options that only some operations read, and the note a single shot
// writes when one is given to an operation that does not read it: the
// answer is the same as without it, so the user should know it did nothing.
#pragma once

#include "cli/CalcRequest.h"

#include <string>
#include <vector>

// One line for each option in request.given that request.op does not read,
// in the order the usage lists them: "turnwise-calc: rotate does not read --degrees:
// rotation angles are radians". Which operation reads which option is the
// operation table's `reads`, the one place that says what each result
// depends on.
std::vector<std::string> UnreadOptionNotes(const CalcRequest& request);
