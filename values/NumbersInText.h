// The numbers written in any text, such as a tool's printout or a line of
// code ("new Quaternion(0.2f, 0.3f, 0.1f, 0.927f)", "P=10.000000 Y=20.000000",
// "array([1., 2., 3.])"), as operand text: each number as it was written,
// joined by single spaces. Locale-independent.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numtext {

struct NumbersInText {
    std::string text;      // the numbers joined by single spaces; empty when none
    std::size_t count = 0; // how many there are
};

// Every number in `text`, in order, whatever stands between them. A number is
// an optional sign ('-', '+' or the Unicode minus), digits with an optional
// point ("1.", ".5") and an optional exponent ("e-05", "E+3"), as the operand
// reader takes one; it starts only where the character before it is not a
// letter, digit, '_' or '.', so digits inside a name ("vec3", "Vector3d",
// "x1") are not numbers. A suffix of up to three of the letters f, d, l and u
// in either case ("0.5f", "2.0d", "1u") is dropped. Written into the text
// without a '+' (the reader takes none), with a Unicode minus as '-', without
// a point that has no digits after it ("1." as "1", the same number), and
// otherwise as it stood. A number followed by any other letter, a digit or a
// '_' ("0x1F", "2nd", "10px") is part of a name and is left out.
NumbersInText ExtractNumbers(std::string_view text);

} // namespace numtext
