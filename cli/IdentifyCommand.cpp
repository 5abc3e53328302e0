#include "cli/IdentifyCommand.h"

#include "cli/ExitStatus.h"
#include "engine/Identify.h"

int RunIdentifyCommand(const IdentifyRequest& request, std::ostream& out, std::ostream& err) {
    const Identification identification = Identify(request.a, request.b, request.tolerance);
    if (identification.matches.empty()) {
        err << "turnwise-calc: " << kIdentifyNoMatch << '\n';
        return kExitOperandError;
    }
    for (const std::string& line : IdentifyLines(identification)) {
        out << line << '\n';
    }
    return kExitSuccess;
}
