#include "cli/CalcRequest.h"

#include "values/NumbersInText.h"

std::optional<CalcError> Execute(const CalcRequest& request, CalcState& state) {
    static_cast<CalcSettings&>(state) = request.settings;
    OperationInputs inputs;
    inputs.inverse = request.inverse;
    if (request.op->reads.reflectAxes) {
        inputs.askReflectAxes = [axes = request.axes] { return axes; };
    }
    if (request.extract) {
        const std::string a = numtext::ExtractNumbers(request.a).text;
        const std::string b = numtext::ExtractNumbers(request.b).text;
        return RunOperationOnTexts(request.op->code, a, b, state, inputs);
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
