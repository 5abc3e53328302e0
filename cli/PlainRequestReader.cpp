#include "cli/PlainRequestReader.h"

#include "cli/JsonPlainText.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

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
        m_words[size / 64] = 0; // the only word that may hold no whole block
        const char* data = line.data();
#if defined(__SSE2__)
        if (size >= 16) {
            for (std::size_t at = 0; at + 16 <= size; at += 16) {
                const std::optional<std::uint64_t> quotes = QuotesIn(data + at);
                if (!quotes) {
                    return false;
                }
                if (at % 64 == 0) {
                    m_words[at / 64] = *quotes;
                } else {
                    m_words[at / 64] |= *quotes << (at % 64);
                }
            }
            // The last bytes, in a block that ends with the line and overlaps
            // bytes already mapped (their bits are set again, unchanged).
            if (size % 16 != 0) {
                const std::size_t at = size - 16;
                const std::optional<std::uint64_t> quotes = QuotesIn(data + at);
                if (!quotes) {
                    return false;
                }
                m_words[at / 64] |= *quotes << (at % 64);
                if (at % 64 > 48) {
                    m_words[at / 64 + 1] |= *quotes >> (64 - at % 64);
                }
            }
            return true;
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

    // Starts NextQuote at the line's first quote.
    void Rewind() {
        m_word = 0;
        m_bits = m_words[0];
    }

    // The offset of the next quote, taking the quotes in order from the
    // line's first, or npos after the last.
    std::size_t NextQuote() {
        while (m_bits == 0) {
            if (++m_word >= m_wordCount) {
                return std::string_view::npos;
            }
            m_bits = m_words[m_word];
        }
        const std::size_t at = m_word * 64 + static_cast<std::size_t>(std::countr_zero(m_bits));
        m_bits &= m_bits - 1;
        return at;
    }

private:
#if defined(__SSE2__)
    // The quotes of the sixteen bytes at `at`, one bit each, or nothing when
    // one of the bytes is special.
    static std::optional<std::uint64_t> QuotesIn(const char* at) {
        const __m128i v = jsonplain::Load16(at);
        if (jsonplain::SpecialBytes<jsonplain::Quote::Plain>(v) != 0) {
            return std::nullopt;
        }
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
    }
#endif

    std::uint64_t m_words[kMaxPlainLine / 64 + 1];
    std::size_t m_wordCount = 0;
    // Where NextQuote is: the word, and its quotes not taken yet.
    std::size_t m_word = 0;
    std::uint64_t m_bits = 0;
};

// Reads the inside of an object whose closing brace is at `close`. That brace
// stops every loop (it is no space, digit or quote), so the scanner never
// looks past it and needs no other test of the end.
class Scanner {
public:
    Scanner(const char* lineStart, const char* from, const char* close, QuoteMap& quotes)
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
    // before the closing brace. Every quote before the scanner was taken by
    // an earlier string (nothing else reads past one), so the opening quote
    // is the next in the map.
    bool String(std::string_view& value) {
        if (*m_p != '"') {
            return false;
        }
        const std::size_t open = m_quotes.NextQuote();
        const std::size_t closing = m_quotes.NextQuote();
        if (open != static_cast<std::size_t>(m_p - m_lineStart) ||
            closing >= static_cast<std::size_t>(m_close - m_lineStart)) {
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
    QuoteMap& m_quotes;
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
        accepted = fields.String(text, BatchRequestFields::Lasting::Line);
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
    quotes.Rewind();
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
