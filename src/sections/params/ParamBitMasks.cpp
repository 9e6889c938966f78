#include "sections/params/ParamBitMasks.h"

#include <algorithm>
#include <limits>

namespace {

// Bits first to last of the word type, the span held to the word's width; 0 when the span
// names no bit of it. No shift reaches the width of the type.
template <typename Word> Word SpanBits(int first, int last)
{
    constexpr int kWidth = std::numeric_limits<Word>::digits;
    first = std::max(first, 0);
    last = std::min(last, kWidth - 1);
    if (first > last)
        return 0;
    Word upTo = last == kWidth - 1 ? ~Word{0} : (Word{1} << (last + 1)) - 1;
    Word below = (Word{1} << first) - 1;
    return upTo & ~below;
}

template <typename Word> Word OutsideSpan(int first, int last)
{
    if (first > last)
        return 0;
    Word span = SpanBits<Word>(first, last);
    return span == 0 ? 0 : static_cast<Word>(~span);
}

}  // namespace

uint32_t MakeBitMask(int first, int last)
{
    return OutsideSpan<uint32_t>(first, last);
}

uint64_t MakeBitMask64(int first, int last)
{
    return OutsideSpan<uint64_t>(first, last);
}
