// `turnwise-calc identify A B`: the readings that make two values the same
// rotation.
#pragma once

#include "cli/Arguments.h"

#include <ostream>

// Prints one line for each pair of readings of A and B within the request's
// tolerance, the named conventions' pairs first. Returns success, or
// kExitOperandError with a line on `err` when no pair matches.
int RunIdentifyCommand(const IdentifyRequest& request, std::ostream& out, std::ostream& err);
