#pragma once
// Whether a short text just appended to a buffer holds either of two bytes. The writers compose
// lines of a few dozen bytes each, and a call of memchr per byte and line costs more than looking
// at them: the text is looked at 16 bytes at a time, the last 16 ending where the buffer ends, so
// that a text shorter than that is looked at in one load that takes in bytes written before it
// (which do not count).

#include <algorithm>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whether buffer from `from` to its end holds a or b.
inline bool HasEitherByteFrom(std::string_view buffer, size_t from, char a, char b)
{
    const char* begin = buffer.data() + from;
    const char* end = buffer.data() + buffer.size();
#if defined(__SSE2__)
    constexpr size_t kChunk = 16;
    if (buffer.size() >= kChunk) {
        const __m128i first = _mm_set1_epi8(a);
        const __m128i second = _mm_set1_epi8(b);
        auto found = [&](const char* at) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            return static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second))));
        };
        const char* at = begin;
        for (; static_cast<size_t>(end - at) > kChunk; at += kChunk)
            if (found(at) != 0)
                return true;
        // The last (or only) chunk ends where the buffer ends; of the bytes before `from` in it
        // none counts.
        const auto counted = static_cast<unsigned>(end - at);
        return (found(end - kChunk) >> (kChunk - counted)) != 0;
    }
#endif
    return std::find_if(begin, end, [a, b](char c) { return c == a || c == b; }) != end;
}
