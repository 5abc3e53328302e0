#include "cli/CalcRequest.h"

std::optional<CalcError> Execute(const CalcRequest& request, CalcState& state) {
    static_cast<CalcSettings&>(state) = request.settings;
    OperationInputs inputs;
    inputs.inverse = request.inverse;
    if (request.op->reads.reflectAxes) {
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
