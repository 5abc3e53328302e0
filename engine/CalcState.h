// The calculator's fields as the main window exchanges them with its controls.
// Operations read them and write only `resultText`.
#pragma once

#include <string>

struct CalcState {
    std::string aText;         // operand A as typed or placed
    std::string bText;         // operand B
    std::string precisionText; // the Precision box's text; no operation reads it
    std::string resultText;    // the text of the last successful result
    int angleType = 0;         // 0 radians, any other value degrees
    int onTop = 0;             // 0 or 1; no operation reads it
    int precision = 2;         // figures after the point in every result
};
