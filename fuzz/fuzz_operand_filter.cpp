// The operand boxes' character filter on arbitrary text, selection and pasted
// text, for a single-value box and for boxes of several values. No crash or
// UB; a typed digit or copy/backspace/paste/cut key is always allowed, any
// other character outside ASCII never, and a space never in a single-value
// box; the paste keeps only printable ASCII and, on small inputs, equals
// inserting the pasted characters one at a time through IsCharAllowed (the
// rule the linear paste must keep).
#include "ui/OperandFilter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The paste done the slow way: rebuild the text after every character and ask
// IsCharAllowed at the caret.
std::string PasteOneByOne(std::string text, std::size_t selectionStart, std::size_t selectionEnd,
                          std::string_view pasted, int maxValues) {
    std::size_t start = std::min(selectionStart, text.size());
    std::size_t end = std::min(selectionEnd, text.size());
    if (start > end) {
        std::swap(start, end);
    }
    pasted = pasted.substr(0, pasted.find('\0'));
    std::string inserted;
    for (char ch : pasted) {
        const auto code = static_cast<unsigned char>(ch);
        if (code < 0x20 || code == 0x7f) {
            continue;
        }
        if (operandfilter::IsCharAllowed(text, start, end, code, maxValues)) {
            text.replace(start, end - start, 1, ch);
            ++start;
            end = start;
            inserted.push_back(ch);
        }
    }
    return inserted;
}

int PickMaxValues(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 4;
    default:
        return data.ConsumeIntegral<int>();
    }
}

// Mostly ASCII, sometimes any code point or none at all.
char32_t PickTyped(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) {
        return data.ConsumeIntegral<char32_t>();
    }
    return data.ConsumeIntegralInRange<char32_t>(0, 0x7f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int maxValues = PickMaxValues(data);
    const auto selectionStart = data.ConsumeIntegralInRange<std::size_t>(0, 80);
    const auto selectionEnd = data.ConsumeIntegralInRange<std::size_t>(0, 80);
    const char32_t typed = PickTyped(data);
    const std::string text = data.ConsumeRandomLengthString(64);
    const std::string pasted = data.ConsumeRemainingBytesAsString();

    const bool allowed =
        operandfilter::IsCharAllowed(text, selectionStart, selectionEnd, typed, maxValues);
    const bool alwaysAllowed =
        (typed >= U'0' && typed <= U'9') || typed == 3 || typed == 8 || typed == 22 || typed == 24;
    if (alwaysAllowed && !allowed) {
        std::abort(); // a digit or an editing key was refused
    }
    if ((typed >= 0x80 || (maxValues == 1 && typed == U' ')) && allowed) {
        std::abort(); // a character outside ASCII, or a space in a one-value box, went in
    }

    const std::string inserted =
        operandfilter::FilterPastedText(text, selectionStart, selectionEnd, pasted, maxValues);
    if (inserted.size() > pasted.size()) {
        std::abort();
    }
    for (char ch : inserted) {
        const auto code = static_cast<unsigned char>(ch);
        if (code < 0x20 || code >= 0x7f) {
            std::abort(); // only printable ASCII ever goes in
        }
    }
    if (pasted.size() <= 256 &&
        inserted != PasteOneByOne(text, selectionStart, selectionEnd, pasted, maxValues)) {
        std::abort();
    }
    return 0;
}
