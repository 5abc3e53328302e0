// The numbers of a Result text, one field at a time, and the literals code
// writes them as. Shared by the forms of "Copy as" and --format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// One number of the text, in parts: [-] digits [. digits] [e [+-] digits],
// or inf or nan with an optional sign.
struct NumberParts {
    bool negative = false;
    bool finite = true;
    std::string_view integer;  // may be empty (".5"); leading zeros kept
    std::string_view fraction; // may be empty ("1", "1.")
    std::string_view exponent; // after the 'e', with its sign; empty when none
    std::string_view text;     // the number as written
};

// The parts of one field, or nullopt when it is no number.
std::optional<NumberParts> ReadNumberParts(std::string_view text);

// A JSON number, which Python and JavaScript read as the same value: no
// leading zeros, no point without digits after it.
void AppendJsonNumber(std::string& out, const NumberParts& parts);

// A floating literal of C, C#, GLSL and Python: digits, a point, digits
// (3 -> 3.0, -0 -> -0.0, 1e+20 -> 1.0e+20), so it is never read as an integer.
void AppendFloatLiteral(std::string& out, const NumberParts& parts);

// The number as written.
void AppendAsWritten(std::string& out, const NumberParts& parts);

// The value of a finite number's text (locale-independent).
double ValueOf(const NumberParts& parts);
