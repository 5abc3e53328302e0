// A single real number operand or result. Its one field, `value`, is public
// and read and written directly; there are no accessors.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CScalar {
public:
    // Positive zero.
    CScalar() = default;
    // Holds `value`.
    explicit CScalar(const double& value) : value(value) {}

    // Reads one number; true when `text` is a scalar. `stop` receives the
    // number of characters scanned.
    bool Parse(std::string_view text, std::size_t* stop = nullptr);
    // The text of the number at `precision` figures after the point.
    std::string Format(int precision) const;

    double value = 0.0;
};
