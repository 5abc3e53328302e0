#include "engine/RequestFields.h"

#include "values/RotationForms.h"

#include <climits>

std::optional<ReflectAxes> ParseAxes(std::string_view text) {
    ReflectAxes axes;
    for (char c : text) {
        switch (c) {
        case 'x':
            axes.x = true;
            break;
        case 'y':
            axes.y = true;
            break;
        case 'z':
            axes.z = true;
            break;
        default:
            return std::nullopt;
        }
    }
    return axes;
}

bool IsEulerOrder(std::string_view text) {
    return rotforms::ParseEulerSequence(text).has_value();
}

std::optional<int> ParsePrecision(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    long long magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (magnitude <= INT_MAX) {
            magnitude = magnitude * 10 + (c - '0');
        }
    }
    if (negative) {
        return magnitude > INT_MAX ? INT_MIN : -static_cast<int>(magnitude);
    }
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}
