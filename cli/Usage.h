// The texts turnwise-calc shows about its own use.
#pragma once

#include <string>

// The synopsis lines, for a usage error.
std::string ShortUsage();

// The full help: synopsis, every operation with the kinds it accepts, the
// operand forms, the options with the operations each one affects, the batch
// format and the exit statuses.
std::string FullUsage();

// "turnwise-calc 1.0" and a line break.
std::string VersionText();
