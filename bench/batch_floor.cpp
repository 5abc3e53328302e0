// The floor for batch cross products: the least text work one cross product a
// line can cost. Reads lines of six space-separated numbers (A's components,
// then B's) from standard input with std::from_chars, and writes A × B as
// three numbers with the number formatter turnwise-calc uses, at precision
// (line number mod 10), as the throughput script's requests ask. No JSON and
// no engine: what is left is reading, formatting and the system calls.
// Output is written whenever the buffer fills and before each read of input,
// as turnwise-calc flushes before it can wait.
//
//   batch_floor < numbers.txt > answers.txt
#include "values/NumberText.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

bool WriteAll(std::string& out) {
    const char* data = out.data();
    std::size_t size = out.size();
    while (size > 0) {
        const ssize_t count = ::write(STDOUT_FILENO, data, size);
        if (count <= 0) {
            return false;
        }
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    out.clear();
    return true;
}

// Reads six numbers; false when the line holds anything else.
bool ReadSix(std::string_view line, double* values) {
    const char* p = line.data();
    const char* end = p + line.size();
    for (int i = 0; i < 6; ++i) {
        while (p < end && *p == ' ') {
            ++p;
        }
        const auto [next, ec] = std::from_chars(p, end, values[i]);
        if (ec != std::errc()) {
            return false;
        }
        p = next;
    }
    return p == end;
}

void Answer(std::string_view line, long number, std::string& out) {
    double v[6];
    if (!ReadSix(line, v)) {
        out += "invalid\n";
        return;
    }
    // A × B in the order of evaluation the engine's cross product uses.
    const double product[3] = {v[1] * v[5] - v[4] * v[2], v[3] * v[2] - v[0] * v[5],
                               v[0] * v[4] - v[3] * v[1]};
    const int precision = static_cast<int>(number % 10);
    numtext::AppendNumber(out, product[0], precision);
    out += ' ';
    numtext::AppendNumber(out, product[1], precision);
    out += ' ';
    numtext::AppendNumber(out, product[2], precision);
    out += '\n';
}

} // namespace

int main() {
    std::vector<char> input(kChunk);
    std::string pending; // a line split across reads
    std::string out;
    out.reserve(kChunk + 256);
    long number = 0;
    while (true) {
        if (!WriteAll(out)) {
            return 1;
        }
        const ssize_t count = ::read(STDIN_FILENO, input.data(), input.size());
        if (count <= 0) {
            break;
        }
        std::string_view data(input.data(), static_cast<std::size_t>(count));
        while (!data.empty()) {
            const std::size_t newline = data.find('\n');
            if (newline == std::string_view::npos) {
                pending.append(data);
                break;
            }
            std::string_view line = data.substr(0, newline);
            if (!pending.empty()) {
                pending.append(line);
                line = pending;
            }
            Answer(line, number++, out);
            pending.clear();
            data.remove_prefix(newline + 1);
            if (out.size() >= kChunk && !WriteAll(out)) {
                return 1;
            }
        }
    }
    if (!pending.empty()) {
        Answer(pending, number, out);
    }
    return WriteAll(out) ? 0 : 1;
}
