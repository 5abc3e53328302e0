#include "cli/BatchLoop.h"

#include "cli/BatchLine.h"

#include <string>

namespace {

// Blank lines (nothing but spaces, tabs or a carriage return) are skipped.
bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace

BatchEnd RunBatchLoop(LineReader& input, std::ostream& out) {
    input.BeforeEachRead([&out] { return static_cast<bool>(out.flush()); });
    std::string line;
    while (out) {
        const LineReader::Status status = input.Next(line);
        if (status == LineReader::Status::End || status == LineReader::Status::Stopped) {
            if (!out.flush()) {
                break;
            }
            return status == LineReader::Status::End ? BatchEnd::InputEnded
                                                     : BatchEnd::InputStopped;
        }
        if (status == LineReader::Status::TooLong) {
            out << AnswerOverlongLine() << '\n';
        } else if (!IsBlank(line)) {
            out << AnswerBatchLine(line) << '\n';
        }
    }
    return BatchEnd::OutputFailed;
}
