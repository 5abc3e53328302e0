#include "cli/BatchLoop.h"

#include "cli/BatchLine.h"

#include <string>

namespace {

// Blank lines (nothing but spaces, tabs or a carriage return) are skipped.
bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace

void RunBatchLoop(LineReader& input, std::ostream& out, bool flushBeforeWaiting) {
    if (flushBeforeWaiting) {
        input.BeforeEachRead([&out] { out.flush(); });
    }
    std::string line;
    while (true) {
        const LineReader::Status status = input.Next(line);
        if (status == LineReader::Status::End) {
            break;
        }
        if (status == LineReader::Status::TooLong) {
            out << AnswerOverlongLine() << '\n';
        } else if (IsBlank(line)) {
            continue;
        } else {
            out << AnswerBatchLine(line) << '\n';
        }
    }
    out.flush();
}
