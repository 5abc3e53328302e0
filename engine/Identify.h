// Which readings make two written values the same rotation. Each value is
// three, four or nine numbers; every way a tool may have meant them (Euler
// angles in any sequence and unit and in each named convention's written
// order, a quaternion w first or last, an axis and angle, a matrix row by row
// or column by column) gives a unit quaternion, and a pair of readings, one of
// each value, matches when the two rotations differ by at most a tolerance.
// Readings change no axes: a reading is how the numbers are written, not the
// frame they are written in.
#pragma once

#include "values/Quaternion.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The default largest turn (radians) between two rotations that count as one.
inline constexpr double kIdentifyDefaultTolerance = 1e-4;

// Unit quaternions of the readings of a four-number value count only within
// this of length 1, as a matrix counts as a rotation only within
// CheckRotationMatrix's tolerance: a tool prints its quaternions unit length.
inline constexpr double kIdentifyUnitLengthTolerance = 1e-3;

struct IdentifyReading {
    std::string label;      // "quaternion x y z w", "Euler z-x-y fixed axes in degrees", ...
    CQuaternion rotation;   // unit length
    std::uint32_t tools{0}; // bit i: the i-th of Conventions() writes this form
};

struct IdentifyMatch {
    std::size_t a = 0;      // index into the readings of A
    std::size_t b = 0;      // index into the readings of B
    double angle = 0.0;     // the turn between the two rotations, radians
    std::uint32_t tools{0}; // the named conventions that write both forms
};

struct Identification {
    std::vector<IdentifyReading> a;
    std::vector<IdentifyReading> b;
    // The named conventions' pairs first (by the first convention in the
    // table that writes both), then the rest, each in the order of A's
    // readings, then B's.
    std::vector<IdentifyMatch> matches;
};

// Reads an operand text of 3, 4 or 9 numbers separated by single spaces, as
// an operand box writes them; nullopt for any other count, or for a number
// beyond the range of a double.
std::optional<std::vector<double>> ReadIdentifyNumbers(std::string_view text);

// Every reading of 3, 4 or 9 finite numbers that gives a rotation; none for
// any other count.
std::vector<IdentifyReading> IdentifyReadingsOf(std::span<const double> numbers);

// The turn (radians, 0 to π) between the rotations of two unit quaternions:
// 2·acos(|a·b|), computed as 4·atan2(|a − b|, |a + b|) with b's sign taken
// toward a, which stays exact for the small angles a tolerance is about.
double TurnBetween(const CQuaternion& a, const CQuaternion& b);

// Every pair of readings of `a` and `b` within `tolerance` radians of turn.
Identification Identify(std::span<const double> a, std::span<const double> b, double tolerance);

// One line a match: "A: <reading>; B: <reading>", followed for a named
// conventions' pair by the names --convention takes ("  [unity]").
std::string IdentifyLine(const Identification& identification, const IdentifyMatch& match);

// Every match's line (IdentifyLine), in the order of the matches: what the
// command line prints and the window lists.
std::vector<std::string> IdentifyLines(const Identification& identification);

// The answer when no pair matches.
inline constexpr std::string_view kIdentifyNoMatch = "no reading makes them the same rotation";

// Identify on two operand texts as the window's boxes hold them.
struct IdentifyTextsAnswer {
    // Why A, or else B, is no value to identify, for a message box: what it
    // must be and what it holds. Empty when both read.
    std::string message;
    // The lines of the matches; none when no pair matches or a text does not read.
    std::vector<std::string> lines;
};
IdentifyTextsAnswer IdentifyTexts(std::string_view a, std::string_view b, double tolerance);
