// Finds the bytes that keep text from being plain for JSON: control
// characters, DEL, every byte of a multi-byte UTF-8 sequence or of invalid
// UTF-8, '\' and (where asked) '"'. Plain text is written inside a JSON
// string unchanged and read from one unchanged. Sixteen bytes are tested at a
// time where SSE2 is there, since batch mode runs this over every line and
// every answer.
#pragma once

#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <bit>
#include <emmintrin.h>
#endif

namespace jsonplain {

enum class Quote { Plain, Special };

#if defined(__SSE2__)
// Bit i is set where byte i of the sixteen at `at` is special. Signed bytes:
// below 0x20 is below ' ' or 0x80 and above.
template <Quote quote> unsigned SpecialBytes(__m128i v) {
    __m128i special = _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(' ')),
                                   _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x7f)),
                                                _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
    if constexpr (quote == Quote::Special) {
        special = _mm_or_si128(special, _mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
    }
    return static_cast<unsigned>(_mm_movemask_epi8(special));
}

inline __m128i Load16(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
#endif

template <Quote quote> bool IsSpecial(unsigned char c) {
    return c < 0x20 || c >= 0x7f || c == '\\' || (quote == Quote::Special && c == '"');
}

// The length of the longest prefix of `text` with no special byte.
template <Quote quote> std::size_t PlainPrefix(std::string_view text) {
    const char* data = text.data();
    std::size_t i = 0;
#if defined(__SSE2__)
    if (text.size() >= 16) {
        for (; i + 16 <= text.size(); i += 16) {
            if (const unsigned mask = SpecialBytes<quote>(Load16(data + i)); mask != 0) {
                return i + static_cast<std::size_t>(std::countr_zero(mask));
            }
        }
        // The last bytes, in a block that ends with the text and overlaps
        // bytes already found plain.
        const std::size_t last = text.size() - 16;
        if (const unsigned mask = SpecialBytes<quote>(Load16(data + last)); mask != 0) {
            return last + static_cast<std::size_t>(std::countr_zero(mask));
        }
        return text.size();
    }
#endif
    for (; i < text.size(); ++i) {
        if (IsSpecial<quote>(static_cast<unsigned char>(data[i]))) {
            return i;
        }
    }
    return i;
}

} // namespace jsonplain
