// The texts turnwise-calc shows about its own use.
#pragma once

#include <string>

// The synopsis lines, for a usage error.
std::string ShortUsage();

// The full help: synopsis, every operation with the kinds it accepts, the
// operand forms, the options and the batch format.
std::string FullUsage();
