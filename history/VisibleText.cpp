#include "history/VisibleText.h"

#include <cstddef>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` and
// its code point; a length of 0 when the first byte starts none (a stray
// continuation byte, an overlong form, a surrogate, past U+10FFFF, cut off).
struct Decoded {
    std::size_t length = 0;
    char32_t code = 0;
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

Decoded DecodeAt(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80U) {
        return {1, lead};
    }
    std::size_t length = 0;
    char32_t code = 0;
    // The range the second byte must lie in, which rules out overlong forms,
    // surrogates and code points past U+10FFFF.
    unsigned char low = 0x80U;
    unsigned char high = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        code = lead & 0x1FU;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        code = lead & 0x0FU;
        low = lead == 0xE0U ? 0xA0U : low;
        high = lead == 0xEDU ? 0x9FU : high;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        code = lead & 0x07U;
        low = lead == 0xF0U ? 0x90U : low;
        high = lead == 0xF4U ? 0x8FU : high;
    } else {
        return {};
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) {
            return {};
        }
        code = (code << 6U) | (byte(i) & 0x3FU);
    }
    return {length, code};
}

// Whether `code` (not ASCII) steers or breaks the text rather than being seen.
bool IsActing(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) ||                     // C1 controls
           code == 0x061C || code == 0x200E || code == 0x200F || // direction marks
           (code >= 0x202A && code <= 0x202E) ||                 // embeddings, overrides
           (code >= 0x2066 && code <= 0x2069) ||                 // isolates
           code == 0x2028 || code == 0x2029;                     // line, paragraph separators
}

void AppendHex(std::string& out, const char* format, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

void AppendAscii(std::string& out, char c) {
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\\':
        out += "\\\\";
        return;
    default:
        break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20U || byte == 0x7FU) {
        AppendHex(out, "\\x%02x", byte);
    } else {
        out += c;
    }
}

} // namespace

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Decoded decoded = DecodeAt(text);
        if (decoded.length == 0) {
            AppendHex(out, "\\x%02x", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        if (decoded.length == 1) {
            AppendAscii(out, text[0]);
        } else if (IsActing(decoded.code)) {
            AppendHex(out, "\\u%04x", static_cast<unsigned>(decoded.code));
        } else {
            out.append(text.substr(0, decoded.length));
        }
        text.remove_prefix(decoded.length);
    }
    return out;
}
