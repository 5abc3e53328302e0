#include "ui/OperandFilter.h"

#include <algorithm>
#include <cstdint>

namespace operandfilter {
namespace {

constexpr std::ptrdiff_t kAbsent = -1;

bool IsDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

bool IsExponentLetter(char ch) {
    return ch == 'e' || ch == 'E';
}

// Where the first ".", "e" and "E" of a stretch of text stand, counted from
// the stretch's start; kAbsent when the stretch holds none.
struct Marks {
    std::ptrdiff_t dot = kAbsent;
    std::ptrdiff_t lowerE = kAbsent;
    std::ptrdiff_t upperE = kAbsent;

    void Note(char ch, std::ptrdiff_t place) {
        std::ptrdiff_t* first = ch == '.'   ? &dot
                                : ch == 'e' ? &lowerE
                                : ch == 'E' ? &upperE
                                            : nullptr;
        if (first != nullptr && *first == kAbsent) {
            *first = place;
        }
    }

    bool HasExponent() const { return lowerE != kAbsent || upperE != kAbsent; }

    // Whether `place` is at most the place of the first "e" or of the first "E".
    bool AtOrBeforeAnExponent(std::ptrdiff_t place) const {
        return (lowerE != kAbsent && place <= lowerE) || (upperE != kAbsent && place <= upperE);
    }

    // The marks of this stretch followed by `after`, which starts `shift`
    // places after this stretch's start.
    Marks Then(const Marks& after, std::ptrdiff_t shift) const {
        auto pick = [shift](std::ptrdiff_t mine, std::ptrdiff_t theirs) {
            return mine != kAbsent ? mine : theirs != kAbsent ? theirs + shift : kAbsent;
        };
        return {pick(dot, after.dot), pick(lowerE, after.lowerE), pick(upperE, after.upperE)};
    }
};

Marks MarksOf(std::string_view stretch) {
    Marks marks;
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        marks.Note(stretch[i], static_cast<std::ptrdiff_t>(i));
    }
    return marks;
}

// A box's text around its selection, summed up so that the character test and
// an insertion at the caret take constant time. The text splits into three
// stretches: left of the selection (which grows as characters go in), the
// selection (gone after the first insertion) and right of it (fixed).
class CaretText {
public:
    CaretText(std::string_view text, std::size_t selectionStart, std::size_t selectionEnd) {
        std::size_t end = std::min(selectionEnd, text.size());
        std::size_t start = std::min(selectionStart, text.size());
        if (start > end) {
            std::swap(start, end);
        }
        for (char ch : text.substr(0, start)) {
            Append(ch);
        }
        const std::string_view selection = text.substr(start, end - start);
        m_selectionLength = static_cast<std::ptrdiff_t>(selection.size());
        m_selectionMarks = MarksOf(selection);

        const std::string_view right = text.substr(end);
        m_next = right.empty() ? ' ' : right.front();
        m_rightSpaces = static_cast<std::size_t>(std::count(right.begin(), right.end(), ' '));
        m_rightMarks = MarksOf(right);
        m_rightValueMarks = MarksOf(right.substr(0, right.find(' ')));
    }

    bool Allows(char32_t ch, int maxValues) const {
        if (IsDigit(ch) || ch == 3 || ch == 8 || ch == 22 || ch == 24) {
            return true;
        }
        return maxValues == 1 ? AllowsInOneValue(ch) : AllowsInSeveralValues(ch, maxValues);
    }

    // Puts `ch` in at the caret, replacing the selection if there still is one.
    void Insert(char ch) {
        m_selectionLength = 0;
        m_selectionMarks = {};
        Append(ch);
    }

private:
    // The current value: from the last space left of the caret (that space
    // included) or the start of the text, up to the first space right of the
    // caret or the end of the text.
    bool AllowsInSeveralValues(char32_t ch, int maxValues) const {
        const std::ptrdiff_t offset = m_leftLength - m_valueStart;
        const Marks value = m_leftValueMarks.Then(m_rightValueMarks, offset);
        switch (ch) {
        case U'e':
        case U'E':
            return IsDigit(static_cast<unsigned char>(m_prev)) && !value.HasExponent() &&
                   (value.dot == kAbsent || value.dot < offset);
        case U'.':
            return value.dot == kAbsent &&
                   (!value.HasExponent() || value.AtOrBeforeAnExponent(offset));
        case U'-':
            return (m_prev == ' ' || IsExponentLetter(m_prev)) && m_next != '-';
        case U' ':
            if (m_prev == '-' || m_prev == '.' || m_prev == ' ' || IsExponentLetter(m_prev)) {
                return false;
            }
            // In 64 bits: maxValues - 1 must not overflow for the lowest count.
            return static_cast<std::int64_t>(m_leftSpaces + m_rightSpaces) <
                   static_cast<std::int64_t>(maxValues) - 1;
        default:
            return false;
        }
    }

    // The "." and exponent tests see the whole text with the selection still
    // in it.
    bool AllowsInOneValue(char32_t ch) const {
        const std::ptrdiff_t caret = m_leftLength;
        switch (ch) {
        case U'-':
            return (caret == 0 || IsExponentLetter(m_prev)) && m_next != '-';
        case U'e':
        case U'E': {
            const Marks whole = WholeTextMarks();
            return IsDigit(static_cast<unsigned char>(m_prev)) && !whole.HasExponent() &&
                   (whole.dot == kAbsent || whole.dot < caret);
        }
        case U'.': {
            const Marks whole = WholeTextMarks();
            return whole.dot == kAbsent &&
                   (!whole.HasExponent() || whole.AtOrBeforeAnExponent(caret));
        }
        default:
            return false;
        }
    }

    Marks WholeTextMarks() const {
        return m_leftMarks.Then(m_selectionMarks.Then(m_rightMarks, m_selectionLength),
                                m_leftLength);
    }

    void Append(char ch) {
        if (ch == ' ') {
            ++m_leftSpaces;
            m_valueStart = m_leftLength;
            m_leftValueMarks = {};
        } else {
            m_leftValueMarks.Note(ch, m_leftLength - m_valueStart);
        }
        m_leftMarks.Note(ch, m_leftLength);
        m_prev = ch;
        ++m_leftLength;
    }

    // Left of the caret.
    std::ptrdiff_t m_leftLength = 0;
    char m_prev = ' '; // a space at the start of the text
    std::size_t m_leftSpaces = 0;
    Marks m_leftMarks;
    std::ptrdiff_t m_valueStart = 0; // where the current value starts
    Marks m_leftValueMarks;          // from valueStart_ to the caret
    // The selection, until the first insertion replaces it.
    std::ptrdiff_t m_selectionLength = 0;
    Marks m_selectionMarks;
    // Right of the selection.
    char m_next = ' '; // a space at the end of the text
    std::size_t m_rightSpaces = 0;
    Marks m_rightMarks;
    Marks m_rightValueMarks; // up to the first space
};

} // namespace

bool IsCharAllowed(std::string_view text, std::size_t selectionStart, std::size_t selectionEnd,
                   char32_t ch, int maxValues) {
    return CaretText(text, selectionStart, selectionEnd).Allows(ch, maxValues);
}

std::string FilterPastedText(std::string_view text, std::size_t selectionStart,
                             std::size_t selectionEnd, std::string_view pasted, int maxValues) {
    pasted = pasted.substr(0, pasted.find('\0'));
    CaretText caret(text, selectionStart, selectionEnd);
    std::string inserted;
    for (char ch : pasted) {
        const auto code = static_cast<unsigned char>(ch);
        if (code < 0x20 || code == 0x7f) {
            continue; // control characters are not text
        }
        if (caret.Allows(code, maxValues)) {
            caret.Insert(ch);
            inserted.push_back(ch);
        }
    }
    return inserted;
}

} // namespace operandfilter
