// Texts with their selection marked inline, for readable case tables:
// "1.5|" is '1.5' with the caret at the end, "[1.5] 2" is '1.5 2' with
// '1.5' selected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct MarkedText {
    std::string text;
    std::size_t start = 0;
    std::size_t end = 0;
};

inline MarkedText Unmark(std::string_view marked) {
    MarkedText out;
    for (char ch : marked) {
        if (ch == '|') {
            out.start = out.end = out.text.size();
        } else if (ch == '[') {
            out.start = out.text.size();
        } else if (ch == ']') {
            out.end = out.text.size();
        } else {
            out.text.push_back(ch);
        }
    }
    return out;
}
