#pragma once
// A numbered keyword split into its stem and the number it ends with ("Param05" -> "Param", 5),
// as the sections' keyword lookups and the readers of numbered entries split it.

#include "model/TextUtil.h"

#include <cstdint>
#include <limits>
#include <string_view>

// False when the keyword ends in no number, or in one that does not fit 32 bits.
inline bool SplitNumberedKeyword(std::string_view keyword, std::string_view& stem, uint32_t& number)
{
    size_t start = keyword.size();
    while (start > 0 && IsDigit(keyword[start - 1]))
        --start;
    if (start == keyword.size())
        return false;
    // Read in 64 bits, the value cannot wrap before it is found too large.
    uint64_t value = 0;
    for (char digit : keyword.substr(start)) {
        value = value * 10 + static_cast<uint64_t>(digit - '0');
        if (value > std::numeric_limits<uint32_t>::max())
            return false;
    }
    number = static_cast<uint32_t>(value);
    stem = keyword.substr(0, start);
    return true;
}
