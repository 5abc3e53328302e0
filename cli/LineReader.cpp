#include "cli/LineReader.h"

#include <cstring>

namespace {
constexpr std::size_t kChunk = 1 << 16;
}

LineReader::LineReader(ReadSome source, std::size_t maxLength)
    : m_source(std::move(source)), m_maxLength(maxLength), m_buffer(kChunk) {}

bool LineReader::Refill() {
    if (m_ended) {
        return false;
    }
    m_begin = 0;
    m_end = 0;
    const long count =
        m_beforeRead && !m_beforeRead() ? -1 : m_source(m_buffer.data(), m_buffer.size());
    if (count <= 0) {
        m_ended = true;
        m_stopped = count < 0;
        return false;
    }
    m_end = static_cast<std::size_t>(count);
    return true;
}

LineReader::Status LineReader::Next(std::string& line) {
    line.clear();
    bool overlong = false;
    bool readAnything = false;
    while (true) {
        if (m_begin == m_end && !Refill()) {
            if (m_stopped) {
                line.clear();
                return Status::Stopped;
            }
            if (!readAnything) {
                return Status::End;
            }
            break; // the last line has no line break
        }
        readAnything = true;
        const char* start = m_buffer.data() + m_begin;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', m_end - m_begin));
        const std::size_t length =
            newline ? static_cast<std::size_t>(newline - start) : m_end - m_begin;
        if (!overlong) {
            if (line.size() + length > m_maxLength) {
                overlong = true;
                line.clear();
                line.shrink_to_fit();
            } else {
                line.append(start, length);
            }
        }
        m_begin += length;
        if (newline) {
            ++m_begin;
            break;
        }
    }
    return overlong ? Status::TooLong : Status::Line;
}
