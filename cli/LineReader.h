// Splits an input stream into lines, reading whatever the source has ready
// (so an interactive line is answered at once, without waiting for a full
// buffer), and holding at most `maxLength` bytes of one line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LineReader {
public:
    // Reads up to `size` bytes into `buffer`; returns the count, 0 at the end
    // of input, or a negative number when reading stops short of the end (a
    // failed read, or a signal asking to stop).
    using ReadSome = std::function<long(char* buffer, std::size_t size)>;

    enum class Status {
        Line,    // `line` shows the next line, without its line break
        TooLong, // a line longer than maxLength was read and dropped
        End,     // no more input
        Stopped, // reading stopped short of the end; a partial last line is dropped
    };

    LineReader(ReadSome source, std::size_t maxLength);

    // The view stays valid until the next call: it points into the read
    // buffer when the line lies whole in it, which is the usual case, and
    // into a string the reader keeps when the line spans reads.
    Status Next(std::string_view& line);

    // Runs `hook` each time the reader is about to ask the source for more
    // input, which may block (batch mode flushes its answers there). When it
    // returns false, reading stops.
    void BeforeEachRead(std::function<bool()> hook) { m_beforeRead = std::move(hook); }

private:
    bool Refill();

    ReadSome m_source;
    std::function<bool()> m_beforeRead;
    std::size_t m_maxLength;
    std::vector<char> m_buffer;
    std::string m_spanning; // a line that spans reads
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_ended = false;
    bool m_stopped = false;
};
