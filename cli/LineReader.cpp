#include "cli/LineReader.h"

#include <cstring>

namespace {
constexpr std::size_t kChunk = 1 << 16;
}

LineReader::LineReader(ReadSome source, std::size_t maxLength)
    : source(std::move(source)), maxLength(maxLength), buffer(kChunk) {}

bool LineReader::Refill() {
    if (ended) {
        return false;
    }
    begin = 0;
    end = 0;
    const long count = beforeRead && !beforeRead() ? -1 : source(buffer.data(), buffer.size());
    if (count <= 0) {
        ended = true;
        stopped = count < 0;
        return false;
    }
    end = static_cast<std::size_t>(count);
    return true;
}

LineReader::Status LineReader::Next(std::string& line) {
    line.clear();
    bool overlong = false;
    bool readAnything = false;
    while (true) {
        if (begin == end && !Refill()) {
            if (stopped) {
                line.clear();
                return Status::Stopped;
            }
            if (!readAnything) {
                return Status::End;
            }
            break; // the last line has no line break
        }
        readAnything = true;
        const char* start = buffer.data() + begin;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end - begin));
        const std::size_t length =
            newline ? static_cast<std::size_t>(newline - start) : end - begin;
        if (!overlong) {
            if (line.size() + length > maxLength) {
                overlong = true;
                line.clear();
                line.shrink_to_fit();
            } else {
                line.append(start, length);
            }
        }
        begin += length;
        if (newline) {
            ++begin;
            break;
        }
    }
    return overlong ? Status::TooLong : Status::Line;
}
