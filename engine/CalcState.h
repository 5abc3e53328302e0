// The calculator's fields: the texts of the operands and the Result, and the
// settings. Operations read them and write only `resultText`. The window
// converts the angle unit from and to its radio buttons' index (0 radians,
// any other value degrees) at its data exchange.
#pragma once

#include "engine/CalcSettings.h"

#include <string>

struct CalcState : CalcSettings {
    std::string aText;      // operand A as typed or placed
    std::string bText;      // operand B
    std::string resultText; // the text of the last successful result
};
