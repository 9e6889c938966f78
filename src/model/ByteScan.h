#pragma once
// Whether a text holds one of a few bytes: the checks ask it of nearly every stored text (a line
// break, a quote, a backslash, a blank). Most of those texts are a few bytes long, where a library
// search per byte costs more in its call than in its search. This looks at sixteen bytes at a time
// for all the bytes at once, inline, and never reads a byte outside the text.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ByteScan {

#if defined(__SSE2__)
namespace Detail {

// The lanes of block that equal one of the bytes, one bit a lane.
template <char... Bytes>
inline unsigned Hits(__m128i block) noexcept
{
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)))), ...);
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
}

template <class Word>
inline Word Load(const char* at) noexcept
{
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace Detail
#endif

// Whether text holds any of Bytes. None of them may be the NUL byte: a text shorter than sixteen
// bytes is looked at in one block filled up with NUL bytes.
template <char... Bytes>
inline bool HoldsAny(std::string_view text) noexcept
{
    static_assert(sizeof...(Bytes) > 0 && ((Bytes != '\0') && ...));
#if defined(__SSE2__)
    using Detail::Hits;
    using Detail::Load;
    const char* at = text.data();
    size_t size = text.size();
    if (size >= 16) {
        for (; size > 16; at += 16, size -= 16)
            if (Hits<Bytes...>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at))) != 0)
                return true;
        // The last sixteen bytes, which may overlap the block before them.
        return Hits<Bytes...>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + size - 16))) != 0;
    }
    // Two loads that overlap in the middle cover every byte of the text between them.
    __m128i block;
    if (size >= 8) {
        block = _mm_set_epi64x(static_cast<long long>(Load<uint64_t>(at)),
                               static_cast<long long>(Load<uint64_t>(at + size - 8)));
    } else if (size >= 4) {
        block = _mm_set_epi32(0, 0, static_cast<int>(Load<uint32_t>(at)), static_cast<int>(Load<uint32_t>(at + size - 4)));
    } else if (size > 0) {
        // The first, middle and last byte: every byte of one to three.
        const auto byte = [at](size_t i) { return static_cast<int>(static_cast<unsigned char>(at[i])); };
        block = _mm_cvtsi32_si128(byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16);
    } else {
        return false;
    }
    return Hits<Bytes...>(block) != 0;
#else
    for (char c : text)
        if (((c == Bytes) || ...))
            return true;
    return false;
#endif
}

// The place of the first of Bytes in text at or after pos, or the size of text when there is
// none (pos at most that size). A search that starts near the end looks at the last sixteen bytes
// of the text and passes over those before pos; a text shorter than sixteen bytes is searched
// byte by byte.
template <char... Bytes>
inline size_t FindFirstOf(std::string_view text, size_t pos) noexcept
{
    static_assert(sizeof...(Bytes) > 0);
    const char* data = text.data();
    const size_t size = text.size();
#if defined(__SSE2__)
    using Detail::Hits;
    if (size >= 16) {
        const auto hits = [data](size_t at) { return Hits<Bytes...>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at))); };
        for (; pos + 16 <= size; pos += 16)
            if (const unsigned mask = hits(pos))
                return pos + static_cast<size_t>(std::countr_zero(mask));
        if (pos < size) {
            const size_t last = size - 16;
            if (const unsigned mask = hits(last) >> (pos - last))
                return pos + static_cast<size_t>(std::countr_zero(mask));
        }
        return size;
    }
#endif
    for (; pos < size; ++pos)
        if (((data[pos] == Bytes) || ...))
            return pos;
    return size;
}

}  // namespace ByteScan
