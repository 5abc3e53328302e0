// Parse of every kind on arbitrary bytes, then Format of what was read at every
// precision from -2 to 12; for finite values within the integer range of the
// text form, the text reads back as the same kind and, at precision 9, formats
// to the same text (a number shown as '-0' reads back as zero, shown '0').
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

std::array<double, 1> Fields(const CScalar& s) { return {s.value}; }
std::array<double, 3> Fields(const CVector3& v) { return {v.x, v.y, v.z}; }
std::array<double, 4> Fields(const CRotation& r) {
    return {r.axis.x, r.axis.y, r.axis.z, r.angle};
}

template <typename Value>
bool WithinTextRange(const Value& value) {
    for (double field : Fields(value)) {
        if (!std::isfinite(field) || std::fabs(field) >= 4294967296.0) {
            return false;
        }
    }
    return true;
}

bool ShowsNegativeZero(const std::string& text) {
    return (" " + text + " ").find(" -0 ") != std::string::npos;
}

template <typename Value>
void Check(std::string_view text) {
    Value value;
    if (!value.Parse(text)) {
        return;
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
    if (!ShowsNegativeZero(nine) && again.Format(9) != nine) {
        std::abort();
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
