#include "cli/SingleShot.h"

#include "cli/ExitStatus.h"
#include "cli/UnreadOptions.h"

#include <algorithm>

int RunSingleShot(const CalcRequest& request, std::ostream& out, std::ostream& err) {
    for (const std::string& note : UnreadOptionNotes(request)) {
        err << note << '\n';
    }
    const CalcOutcome outcome = Execute(request);
    if (outcome.error) {
        std::string message(outcome.error->message);
        std::replace(message.begin(), message.end(), '\n', ' ');
        err << "turnwise-calc: " << message << '\n';
        return kExitOperandError;
    }
    const ResultCode code = FormatResultAs(
        outcome.result, request.format,
        ShapeOfResult(request.op->code, request.settings, std::string_view(outcome.result)));
    if (!code.Ok()) {
        // The operands gave a result, but not one the form can hold: nothing
        // goes to stdout, so a script never reads half an answer.
        err << "turnwise-calc: cannot write the result '" << outcome.result << "' as "
            << NameOfForm(request.format) << ": " << code.refusal << '\n';
        return kExitOperandError;
    }
    out << code.text << '\n';
    return kExitSuccess;
}
