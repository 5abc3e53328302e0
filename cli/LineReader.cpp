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

LineReader::Status LineReader::Next(std::string_view& line) {
    // The usual case: the next line lies whole in the buffer.
    if (m_begin != m_end) {
        const char* start = m_buffer.data() + m_begin;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', m_end - m_begin));
        if (newline != nullptr && static_cast<std::size_t>(newline - start) <= m_maxLength) {
            line = std::string_view(start, static_cast<std::size_t>(newline - start));
            m_begin += line.size() + 1;
            return Status::Line;
        }
    }
    line = {};
    m_spanning.clear();
    bool overlong = false;
    bool readAnything = false;
    bool spans = false; // the line is gathered in m_spanning
    while (true) {
        if (m_begin == m_end && !Refill()) {
            if (m_stopped) {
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
            const std::size_t held = spans ? m_spanning.size() : 0;
            if (held + length > m_maxLength) {
                overlong = true;
                m_spanning.clear();
                m_spanning.shrink_to_fit();
            } else if (newline != nullptr && !spans) {
                line = std::string_view(start, length); // whole in the buffer
            } else {
                // The buffer is refilled before the line ends: keep its start.
                m_spanning.append(start, length);
                spans = true;
            }
        }
        m_begin += length;
        if (newline) {
            ++m_begin;
            break;
        }
    }
    if (overlong) {
        line = {};
        return Status::TooLong;
    }
    if (spans) {
        line = m_spanning;
    }
    return Status::Line;
}
