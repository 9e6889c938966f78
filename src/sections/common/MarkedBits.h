#pragma once
// The text of a field of a bit word in which single bits may be marked 'M' (module-defined):
// what a list of the field's values shows while a bit of it is marked.

#include <cstdint>
#include <string>

// The bits low to low + width - 1 of value, the highest first: 'M' for a bit marked in marks,
// else '1' or '0'. Empty when none of them is marked.
inline std::string MarkedFieldText(uint32_t value, uint32_t marks, int low, int width)
{
    const uint32_t field = ((1u << width) - 1u) << low;
    if ((marks & field) == 0)
        return {};
    std::string text;
    for (int bit = low + width - 1; bit >= low; --bit)
        text += (marks >> bit & 1u) != 0 ? 'M' : (value >> bit & 1u) != 0 ? '1' : '0';
    return text;
}
