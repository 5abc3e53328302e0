#include "cli/BatchLoop.h"

#include "cli/BatchLine.h"

#include <string>
#include <string_view>

namespace {

// Answers are gathered here and handed to the stream in pieces of about this
// size, or sooner when input is to be read.
constexpr std::size_t kPendingSize = std::size_t{1} << 16;

// Blank lines (nothing but spaces, tabs or a carriage return) are skipped.
bool IsBlank(std::string_view line) {
    for (const char c : line) {
        if (c != ' ' && c != '\t' && c != '\r') {
            return false; // at once, for a line that starts with its request
        }
    }
    return true;
}

// Hands `pending` to `out` and empties it; false once `out` went bad.
bool Hand(std::string& pending, std::ostream& out) {
    out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
    pending.clear();
    return static_cast<bool>(out);
}

} // namespace

BatchEnd RunBatchLoop(LineReader& input, std::ostream& out) {
    std::string pending;
    pending.reserve(kPendingSize + 256);
    input.BeforeEachRead([&] { return Hand(pending, out) && out.flush(); });
    BatchLineAnswerer answerer;
    std::string_view line;
    while (true) {
        const LineReader::Status status = input.Next(line);
        if (status == LineReader::Status::End || status == LineReader::Status::Stopped) {
            if (!Hand(pending, out) || !out.flush()) {
                break;
            }
            return status == LineReader::Status::End ? BatchEnd::InputEnded
                                                     : BatchEnd::InputStopped;
        }
        if (status == LineReader::Status::TooLong) {
            pending += AnswerOverlongLine();
            pending += '\n';
        } else if (!IsBlank(line)) {
            answerer.Answer(line, pending);
            pending += '\n';
        }
        if (pending.size() >= kPendingSize && !Hand(pending, out)) {
            break;
        }
    }
    return BatchEnd::OutputFailed;
}
