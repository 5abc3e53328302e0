#include "cli/SingleShot.h"

int RunSingleShot(const CalcRequest& request, std::ostream& out, std::ostream& err) {
    const CalcOutcome outcome = Execute(request);
    if (outcome.error) {
        err << outcome.error->message << '\n';
        return 1;
    }
    out << outcome.result << '\n';
    return 0;
}
