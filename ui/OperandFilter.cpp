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
        selectionLength_ = static_cast<std::ptrdiff_t>(selection.size());
        selectionMarks_ = MarksOf(selection);

        const std::string_view right = text.substr(end);
        next_ = right.empty() ? ' ' : right.front();
        rightSpaces_ = static_cast<std::size_t>(std::count(right.begin(), right.end(), ' '));
        rightMarks_ = MarksOf(right);
        rightValueMarks_ = MarksOf(right.substr(0, right.find(' ')));
    }

    bool Allows(char32_t ch, int maxValues) const {
        if (IsDigit(ch) || ch == 3 || ch == 8 || ch == 22 || ch == 24) {
            return true;
        }
        return maxValues == 1 ? AllowsInOneValue(ch) : AllowsInSeveralValues(ch, maxValues);
    }

    // Puts `ch` in at the caret, replacing the selection if there still is one.
    void Insert(char ch) {
        selectionLength_ = 0;
        selectionMarks_ = {};
        Append(ch);
    }

private:
    // The current value: from the last space left of the caret (that space
    // included) or the start of the text, up to the first space right of the
    // caret or the end of the text.
    bool AllowsInSeveralValues(char32_t ch, int maxValues) const {
        const std::ptrdiff_t offset = leftLength_ - valueStart_;
        const Marks value = leftValueMarks_.Then(rightValueMarks_, offset);
        switch (ch) {
        case U'e':
        case U'E':
            return IsDigit(static_cast<unsigned char>(prev_)) && !value.HasExponent() &&
                   (value.dot == kAbsent || value.dot < offset);
        case U'.':
            return value.dot == kAbsent &&
                   (!value.HasExponent() || value.AtOrBeforeAnExponent(offset));
        case U'-':
            return (prev_ == ' ' || IsExponentLetter(prev_)) && next_ != '-';
        case U' ':
            if (prev_ == '-' || prev_ == '.' || prev_ == ' ' || IsExponentLetter(prev_)) {
                return false;
            }
            // In 64 bits: maxValues - 1 must not overflow for the lowest count.
            return static_cast<std::int64_t>(leftSpaces_ + rightSpaces_) <
                   static_cast<std::int64_t>(maxValues) - 1;
        default:
            return false;
        }
    }

    // The "." and exponent tests see the whole text with the selection still
    // in it.
    bool AllowsInOneValue(char32_t ch) const {
        const std::ptrdiff_t caret = leftLength_;
        switch (ch) {
        case U'-':
            return (caret == 0 || IsExponentLetter(prev_)) && next_ != '-';
        case U'e':
        case U'E': {
            const Marks whole = WholeTextMarks();
            return IsDigit(static_cast<unsigned char>(prev_)) && !whole.HasExponent() &&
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
        return leftMarks_.Then(selectionMarks_.Then(rightMarks_, selectionLength_), leftLength_);
    }

    void Append(char ch) {
        if (ch == ' ') {
            ++leftSpaces_;
            valueStart_ = leftLength_;
            leftValueMarks_ = {};
        } else {
            leftValueMarks_.Note(ch, leftLength_ - valueStart_);
        }
        leftMarks_.Note(ch, leftLength_);
        prev_ = ch;
        ++leftLength_;
    }

    // Left of the caret.
    std::ptrdiff_t leftLength_ = 0;
    char prev_ = ' '; // a space at the start of the text
    std::size_t leftSpaces_ = 0;
    Marks leftMarks_;
    std::ptrdiff_t valueStart_ = 0; // where the current value starts
    Marks leftValueMarks_;          // from valueStart_ to the caret
    // The selection, until the first insertion replaces it.
    std::ptrdiff_t selectionLength_ = 0;
    Marks selectionMarks_;
    // Right of the selection.
    char next_ = ' '; // a space at the end of the text
    std::size_t rightSpaces_ = 0;
    Marks rightMarks_;
    Marks rightValueMarks_; // up to the first space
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
