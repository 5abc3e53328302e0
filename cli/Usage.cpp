#include "cli/Usage.h"

#include "engine/OperationTable.h"

#ifndef TURNWISE_VERSION
#error "TURNWISE_VERSION must give the project's version"
#endif

std::string ShortUsage() {
    return "Usage: turnwise-calc [--precision N] [--degrees] [--inverse] [--axes AXES] OP [A [B]]\n"
           "       turnwise-calc --batch\n"
           "       turnwise-calc --help | --version\n";
}

std::string FullUsage() {
    std::string text = ShortUsage();
    text += "\nOperations, with the kinds of A and B each accepts, in the order tried:\n";
    for (const OperationSpec& op : Operations()) {
        std::string line = "  " + std::string(op.name);
        line.resize(13, ' ');
        text += line + AcceptedKindsText(op) + "\n";
    }
    text +=
        "\nOperands: a scalar is one number, a vector three (x y z), a rotation four\n"
        "(axis x y z, then the angle in radians), separated by single spaces.\n"
        "\nOptions:\n"
        "  --precision N  most figures shown after the decimal point (default 2;\n"
        "                 above 9 is taken as 9, below 0 shows integer parts)\n"
        "  --degrees      angle, sin, cos, tan and convert work in degrees\n"
        "                 (rotation angles are always radians)\n"
        "  --inverse      sin, cos and tan give the arc sine, cosine or tangent\n"
        "  --axes AXES    letters from xyz: the components reflect negates\n"
        "  --batch        read JSON Lines on stdin, one calculation an object:\n"
        "                 {\"op\": OP, \"a\": A, \"b\": B, \"precision\": N, \"degrees\": BOOL,\n"
        "                  \"inverse\": BOOL, \"axes\": AXES}, all but op optional; write\n"
        "                 {\"result\": TEXT}, {\"error\": MESSAGE, \"help_id\": N} or\n"
        "                 {\"invalid\": REASON} for each, in order\n"
        "  --help         show this text\n"
        "  --version      show the version\n"
        "\nExit status: 0 success, 1 operands of no accepted kind, 2 usage error,\n"
        "3 input could not be read or output written; a batch stopped by SIGINT or\n"
        "SIGTERM writes every answer computed and exits 128 + the signal number.\n";
    return text;
}

std::string VersionText() {
    return "turnwise-calc " TURNWISE_VERSION "\n";
}
