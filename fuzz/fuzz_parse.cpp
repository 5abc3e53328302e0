// Parse of every kind on arbitrary bytes, then Format of what was read at every
// precision from -2 to 12; for finite values within the integer range of the
// text form, the text reads back as the same kind and, at precision 9, formats
// to the same text (a number shown as '-0' reads back as zero, shown '0').
// The scan never reports stopping past the end of the text.
#include "values/Rotation.h"
#include "values/Scalar.h"
#include "values/Vector3.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::array<double, 1> Fields(const CScalar& s) {
    return {s.value};
}
std::array<double, 3> Fields(const CVector3& v) {
    return {v.x, v.y, v.z};
}
std::array<double, 4> Fields(const CRotation& r) {
    return {r.axis.x, r.axis.y, r.axis.z, r.angle};
}

template <typename Value> bool WithinTextRange(const Value& value) {
    for (double field : Fields(value)) {
        if (!std::isfinite(field) || std::fabs(field) >= 4294967296.0) {
            return false;
        }
    }
    return true;
}

// The text with every field shown as "-0" shown as "0": a number that rounds
// to zero keeps its sign in the text, but reads back as a zero that has none
// to show.
std::string WithoutNegativeZeros(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view field(text.data() + start, end - start);
        if (!out.empty()) {
            out += ' ';
        }
        out += field == "-0" ? std::string_view("0") : field;
        start = end + 1;
    }
    return out;
}

template <typename Value> void Check(std::string_view text) {
    Value value;
    std::size_t stop = text.size() + 1;
    if (!value.Parse(text, &stop)) {
        if (stop > text.size()) {
            std::abort(); // the scan went past the text
        }
        return;
    }
    if (stop > text.size()) {
        std::abort();
    }
    for (int precision = -2; precision <= 12; ++precision) {
        if (value.Format(precision).empty()) {
            std::abort();
        }
    }
    if (!WithinTextRange(value)) {
        return;
    }
    const std::string nine = value.Format(9);
    Value again;
    if (!again.Parse(nine)) {
        std::abort(); // a formatted text must read back as its own kind
    }
    if (again.Format(9) != WithoutNegativeZeros(nine)) {
        std::abort(); // the text read back formats differently
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<CScalar>(text);
    Check<CVector3>(text);
    Check<CRotation>(text);
    return 0;
}
