#include "cli/PlainRequestReader.h"

#include "cli/JsonPlainText.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kMaxIntegerDigits = 18; // always within 64 bits

// Longer lines are left to the library: they are rare, and mapping their
// quotes would need more than a small fixed map.
constexpr std::size_t kMaxPlainLine = 4096;

// Where the quotes of a plain line are, found in the same pass that finds the
// line plain: bit i % 64 of word i / 64 is set when byte i is '"'. With no
// escapes in the line, a string ends at the first quote after its opening one.
class QuoteMap {
public:
    // Maps `line`; false when it is too long or not plain (escapes, UTF-8 to
    // check, control characters, a NUL anywhere, white space other than
    // spaces), all of which are left to the library.
    bool Map(std::string_view line) {
        const std::size_t size = line.size();
        if (size > kMaxPlainLine) {
            return false;
        }
        m_wordCount = size / 64 + 1;
        std::memset(m_words, 0, m_wordCount * sizeof m_words[0]);
        const char* data = line.data();
#if defined(__SSE2__)
        if (size >= 16) {
            std::size_t i = 0;
            for (; i + 16 <= size; i += 16) {
                if (!MapBlock(data, i)) {
                    return false;
                }
            }
            // The last bytes, in a block that ends with the line and overlaps
            // bytes already mapped (their bits are set again, unchanged).
            return i == size || MapBlock(data, size - 16);
        }
#endif
        for (std::size_t i = 0; i < size; ++i) {
            const auto c = static_cast<unsigned char>(data[i]);
            if (jsonplain::IsSpecial<jsonplain::Quote::Plain>(c)) {
                return false;
            }
            if (c == '"') {
                m_words[i / 64] |= std::uint64_t{1} << (i % 64);
            }
        }
        return true;
    }

    // The offset of the first quote at or after `from`, or npos.
    std::size_t Next(std::size_t from) const {
        std::size_t word = from / 64;
        if (word >= m_wordCount) {
            return std::string_view::npos;
        }
        std::uint64_t bits = m_words[word] & (~std::uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++word == m_wordCount) {
                return std::string_view::npos;
            }
            bits = m_words[word];
        }
        return word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
    }

private:
#if defined(__SSE2__)
    // The sixteen bytes at `at`: false when one is special, else their quotes
    // are marked.
    bool MapBlock(const char* data, std::size_t at) {
        const __m128i v = jsonplain::Load16(data + at);
        if (jsonplain::SpecialBytes<jsonplain::Quote::Plain>(v) != 0) {
            return false;
        }
        const auto quotes = static_cast<std::uint64_t>(
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')))));
        const std::size_t shift = at % 64;
        m_words[at / 64] |= quotes << shift;
        if (shift > 48) {
            m_words[at / 64 + 1] |= quotes >> (64 - shift);
        }
        return true;
    }
#endif

    std::uint64_t m_words[kMaxPlainLine / 64 + 1];
    std::size_t m_wordCount = 0;
};

// Reads the inside of an object whose closing brace is at `close`. That brace
// stops every loop (it is no space, digit or quote), so the scanner never
// looks past it and needs no other test of the end.
class Scanner {
public:
    Scanner(const char* lineStart, const char* from, const char* close, const QuoteMap& quotes)
        : m_lineStart(lineStart), m_p(from), m_close(close), m_quotes(quotes) {}

    bool AtClose() const { return m_p == m_close; }
    char Peek() const { return *m_p; }

    // The only white space a plain line holds.
    void SkipSpace() {
        while (*m_p == ' ') {
            ++m_p;
        }
    }

    bool Take(char c) {
        if (*m_p != c) {
            return false;
        }
        ++m_p;
        return true;
    }

    bool TakeWord(std::string_view word) {
        if (static_cast<std::size_t>(m_close - m_p) < word.size() ||
            std::memcmp(m_p, word.data(), word.size()) != 0) {
            return false;
        }
        m_p += word.size();
        return true;
    }

    // A string, from its opening quote, to the next quote, which must come
    // before the closing brace.
    bool String(std::string_view& value) {
        if (*m_p != '"') {
            return false;
        }
        const auto open = static_cast<std::size_t>(m_p - m_lineStart);
        const std::size_t closing = m_quotes.Next(open + 1);
        if (closing >= static_cast<std::size_t>(m_close - m_lineStart)) {
            return false; // npos too
        }
        value = std::string_view(m_p + 1, closing - open - 1);
        m_p = m_lineStart + closing + 1;
        return true;
    }

    // -?(0|[1-9][0-9]*) with at most 18 digits, and not the start of a
    // fraction, an exponent or more digits after a leading 0, all of which
    // the library reads differently.
    bool Integer(std::int64_t& value, bool& negative) {
        negative = Take('-');
        const char* start = m_p;
        std::int64_t magnitude = 0;
        while (*m_p >= '0' && *m_p <= '9') {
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
        const char next = *m_p;
        if (next == '.' || next == 'e' || next == 'E') {
            return false;
        }
        value = negative ? -magnitude : magnitude;
        return true;
    }

private:
    const char* m_lineStart; // offset 0 of the quote map
    const char* m_p;
    const char* m_close;
    const QuoteMap& m_quotes;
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
    QuoteMap quotes;
    if (!quotes.Map(line)) {
        return false;
    }
    // The object, without the spaces around it, from '{' to its '}'.
    const char* first = line.data();
    const char* last = line.data() + line.size();
    while (first != last && *first == ' ') {
        ++first;
    }
    while (last != first && last[-1] == ' ') {
        --last;
    }
    if (last - first < 2 || *first != '{' || last[-1] != '}') {
        return false;
    }
    fields.Reset();
    Scanner scan(line.data(), first + 1, last - 1, quotes);
    scan.SkipSpace();
    if (scan.AtClose()) {
        return true;
    }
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
        if (scan.AtClose()) {
            return true;
        }
        if (!scan.Take(',')) {
            return false;
        }
        scan.SkipSpace();
    }
}
