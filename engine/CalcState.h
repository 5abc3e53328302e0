// The calculator's fields: the texts of the main window's boxes, the angle
// unit and the window's settings. Operations read them and write only
// `resultText`. The window converts the angle unit from and to its radio
// buttons' index (0 radians, any other value degrees) at its data exchange.
#pragma once

#include "engine/AngleUnits.h"

#include <string>
#include <string_view>

// The Euler sequence a calculator starts with.
inline constexpr std::string_view kDefaultEulerOrder = "xyz";

// The precisions the window's Precision box offers, in figures after the
// point. Formatting takes any int (above 9 as 9, below 0 as the integer part
// cut off); the history keeps and gives back precisions within these.
inline constexpr int kLowestPrecision = 0;
inline constexpr int kHighestPrecision = 9;

struct CalcState {
    std::string aText;                          // operand A as typed or placed
    std::string bText;                          // operand B
    std::string precisionText;                  // the Precision box's text; no operation reads it
    std::string resultText;                     // the text of the last successful result
    AngleUnit angleType = AngleUnit::Radians;   // of Angle, the scalar functions and Euler angles
    int onTop = 0;                              // 0 or 1; no operation reads it
    int precision = 2;                          // figures after the point in every result
    std::string eulerOrder{kDefaultEulerOrder}; // the Euler sequence of Euler and From Euler
    bool scalarLast = false;                    // quaternions written x y z w instead of w x y z
};
