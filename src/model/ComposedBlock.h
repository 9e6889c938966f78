#pragma once
// Blocks of whole lines that a section writer composes apart from its file and hands to it at
// once (TextWriter::WriteUnbroken), where nothing on them asks for the layout of a line at a
// time: no comment, and no line break in a stored text. The writer puts the line ends (CR LF)
// between the lines itself; a stored text that holds a carriage return or a line feed is
// written line by line instead, where the return is dropped and the feed ends a line.
//
// Included only by the writers.

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ComposedBlock {

// How many bytes of text are a carriage return or a line feed.
inline size_t CountLineBreakBytes(std::string_view text) noexcept
{
    const char* at = text.data();
    size_t size = text.size();
#if defined(__SSE2__)
    if (size >= 16) {
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        // A hit is the byte 1 in its lane; the lanes of a block are summed in two words.
        auto hits = [cr, lf](__m128i block, __m128i lanes) {
            const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf));
            return _mm_sad_epu8(_mm_and_si128(breaks, lanes), _mm_setzero_si128());
        };
        // Byte 1 in the lanes from 16 - n on: the last n lanes of a block.
        alignas(16) static constexpr uint8_t kLastLanes[32] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                               1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        const __m128i all = _mm_set1_epi8(1);
        __m128i sums = _mm_setzero_si128();
        for (; size >= 16; at += 16, size -= 16)
            sums = _mm_add_epi64(sums, hits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), all));
        if (size != 0) {
            // The last sixteen bytes of the text, of which those looked at already do not count.
            const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + size - 16));
            sums = _mm_add_epi64(sums, hits(last, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLastLanes + size))));
        }
        return static_cast<size_t>(_mm_cvtsi128_si64(sums)) +
               static_cast<size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    size_t count = 0;
    for (; size != 0; ++at, --size)
        count += *at == '\r' || *at == '\n' ? 1 : 0;
    return count;
}

// How many empty lines a comment is, when it is nothing else: the line ends (CR LF) it is made
// of, which a writer puts into its block as they are. 0 for any other comment.
inline size_t EmptyLines(std::string_view comment) noexcept
{
    if (comment.size() % 2 != 0)
        return 0;
    for (size_t at = 0; at < comment.size(); at += 2) {
        if (comment[at] != '\r' || comment[at + 1] != '\n')
            return 0;
    }
    return comment.size() / 2;
}

// Whether the only line breaks in a block are the lineEnds line ends (CR LF) its writer put
// there, so that it is written as it stands.
inline bool HoldsOnlyItsLineEnds(std::string_view block, size_t lineEnds) noexcept
{
    return CountLineBreakBytes(block) == 2 * lineEnds;
}

}  // namespace ComposedBlock
