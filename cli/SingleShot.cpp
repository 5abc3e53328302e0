#include "cli/SingleShot.h"

#include "cli/ExitStatus.h"

#include <algorithm>

int RunSingleShot(const CalcRequest& request, std::ostream& out, std::ostream& err) {
    const CalcOutcome outcome = Execute(request);
    if (outcome.error) {
        std::string message(outcome.error->message);
        std::replace(message.begin(), message.end(), '\n', ' ');
        err << "turnwise-calc: " << message << '\n';
        return kExitOperandError;
    }
    out << outcome.result << '\n';
    return kExitSuccess;
}
