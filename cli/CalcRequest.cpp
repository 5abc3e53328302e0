#include "cli/CalcRequest.h"

#include "values/RotationForms.h"

#include <climits>

std::optional<CalcError> Execute(const CalcRequest& request, CalcState& state) {
    state.precision = request.precision;
    state.angleType = request.degrees ? AngleUnit::Degrees : AngleUnit::Radians;
    state.eulerOrder = request.order;
    state.scalarLast = request.scalarLast;
    OperationInputs inputs;
    inputs.inverse = request.inverse;
    if (request.op->code == CalcOp::Reflect) {
        inputs.askReflectAxes = [axes = request.axes] { return axes; };
    }
    return RunOperationOnTexts(request.op->code, request.a, request.b, state, inputs);
}

CalcOutcome Execute(const CalcRequest& request) {
    CalcState state;
    CalcOutcome outcome;
    outcome.error = Execute(request, state);
    if (!outcome.error) {
        outcome.result = std::move(state.resultText);
    }
    return outcome;
}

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
