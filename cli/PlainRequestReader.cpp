#include "cli/PlainRequestReader.h"

#include "cli/JsonPlainText.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int kMaxIntegerDigits = 18; // always within 64 bits

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    bool AtEnd() const { return m_p == m_end; }
    char Peek() const { return m_p == m_end ? '\0' : *m_p; }

    // The only white space a plain line holds.
    void SkipSpace() {
        while (m_p != m_end && *m_p == ' ') {
            ++m_p;
        }
    }

    bool Take(char c) {
        if (m_p == m_end || *m_p != c) {
            return false;
        }
        ++m_p;
        return true;
    }

    bool TakeWord(std::string_view word) {
        if (static_cast<std::size_t>(m_end - m_p) < word.size() ||
            std::memcmp(m_p, word.data(), word.size()) != 0) {
            return false;
        }
        m_p += word.size();
        return true;
    }

    // A string, from its opening quote. The line was found plain (no
    // escapes, no control characters, no UTF-8 to check), so the string ends
    // at the next quote.
    bool String(std::string_view& value) {
        if (!Take('"')) {
            return false;
        }
        const auto* closing =
            static_cast<const char*>(std::memchr(m_p, '"', static_cast<std::size_t>(m_end - m_p)));
        if (closing == nullptr) {
            return false;
        }
        value = std::string_view(m_p, static_cast<std::size_t>(closing - m_p));
        m_p = closing + 1;
        return true;
    }

    // -?(0|[1-9][0-9]*) with at most 18 digits, and not the start of a
    // fraction, an exponent or more digits after a leading 0, all of which
    // the library reads differently.
    bool Integer(std::int64_t& value, bool& negative) {
        negative = Take('-');
        const char* start = m_p;
        std::int64_t magnitude = 0;
        while (m_p != m_end && *m_p >= '0' && *m_p <= '9') {
            if (m_p - start == kMaxIntegerDigits) {
                return false;
            }
            magnitude = magnitude * 10 + (*m_p - '0');
            ++m_p;
        }
        const std::ptrdiff_t digits = m_p - start;
        if (digits == 0 || (digits > 1 && *start == '0')) {
            return false;
        }
        const char next = Peek();
        if (next == '.' || next == 'e' || next == 'E' || (next >= '0' && next <= '9')) {
            return false;
        }
        value = negative ? -magnitude : magnitude;
        return true;
    }

private:
    const char* m_p;
    const char* m_end;
};

enum class Step { Next, Stop, NotPlain };

// One value, handed to `fields`: Stop when the fields found the line invalid.
Step ReadValue(Scanner& scan, BatchRequestFields& fields) {
    bool accepted = false;
    switch (scan.Peek()) {
    case '"': {
        std::string_view text;
        if (!scan.String(text)) {
            return Step::NotPlain;
        }
        accepted = fields.String(text);
        break;
    }
    case 't':
    case 'f':
    case 'n':
        if (scan.TakeWord("true")) {
            accepted = fields.Boolean(true);
        } else if (scan.TakeWord("false")) {
            accepted = fields.Boolean(false);
        } else if (scan.TakeWord("null")) {
            accepted = fields.Null();
        } else {
            return Step::NotPlain;
        }
        break;
    default: {
        std::int64_t number = 0;
        bool negative = false;
        if (!scan.Integer(number, negative)) {
            return Step::NotPlain;
        }
        // The library reports an integer written without '-' as unsigned.
        accepted =
            negative ? fields.Integer(number) : fields.Unsigned(static_cast<std::uint64_t>(number));
        break;
    }
    }
    return accepted ? Step::Next : Step::Stop;
}

} // namespace

bool ReadPlainRequest(std::string_view line, BatchRequestFields& fields) {
    // Escapes, UTF-8 to check, control characters (a NUL anywhere decides
    // the answer before anything is read) and white space other than spaces
    // are left to the library: no string then needs more than finding its
    // closing quote.
    if (jsonplain::PlainPrefix<jsonplain::Quote::Plain>(line) != line.size()) {
        return false;
    }
    fields.Reset();
    Scanner scan(line);
    scan.SkipSpace();
    if (!scan.Take('{')) {
        return false;
    }
    scan.SkipSpace();
    if (!scan.Take('}')) {
        while (true) {
            std::string_view name;
            if (!scan.String(name)) {
                return false;
            }
            scan.SkipSpace();
            if (!scan.Take(':')) {
                return false;
            }
            scan.SkipSpace();
            fields.Key(name);
            const Step step = ReadValue(scan, fields);
            if (step != Step::Next) {
                return step == Step::Stop;
            }
            scan.SkipSpace();
            if (scan.Take('}')) {
                break;
            }
            if (!scan.Take(',')) {
                return false;
            }
            scan.SkipSpace();
        }
    }
    scan.SkipSpace();
    return scan.AtEnd();
}
