// What an operation reports when its operands fit none of the kinds it
// accepts: a fixed message (with real line breaks) and the help topic's id.
#pragma once

#include <string>

struct CalcError {
    std::string message;
    int helpId = 0;

    friend bool operator==(const CalcError&, const CalcError&) = default;
};
