#include "sections/params/LeadingInteger.h"

#include "model/TextUtil.h"

#include <limits>

int32_t ReadLeadingInteger(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Counted in 64 bits and held at the first value past the 32-bit range, so that no
    // length of digits overflows.
    constexpr int64_t kPastRange = int64_t{std::numeric_limits<int32_t>::max()} + 2;
    int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kPastRange)
            value = kPastRange;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
