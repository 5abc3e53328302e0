// What the command line asks of the program. Turnwise has no arguments of
// its own beyond --help and --version; Qt's standard options (-platform,
// -display, -style and the rest) are let through for QApplication to take,
// with one dash or two as Qt accepts them. Anything else is a usage error.
// Plain C++: it is read before any part of Qt is set up.
#pragma once

#include <string>

struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    std::string error;         // UsageError: what was wrong, for one line
    std::string platform;      // the value of -platform, when given
    bool displayGiven = false; // -display was given
};

// Reads the arguments after argv[0]. --help or --version anywhere wins over
// an error elsewhere.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// The text --help prints: what the program is, its options, where its
// settings live and where to look further.
std::string UsageText();
// The text --version prints.
std::string VersionText();
