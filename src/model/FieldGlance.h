#pragma once
// Whether a field text passes the check of its type at a glance: nearly every field a check
// judges is empty, a plain number or a plain text, and its full check (the message string it
// fills, the trimming, the parsers) would cost more than the glance.

#include "model/FieldValueChecker.h"
#include "model/PlainNumbers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace FieldGlance {

// By type code: 0 where a glance tells nothing, kString for the string types, else the largest
// plain number the integer type holds (PlainNumbers never reads one above 2^31 - 1). Made from
// the rules of the full check.
inline constexpr uint32_t kString = 0xFFFFFFFF;
extern const std::array<uint32_t, 256> kLimits;

// Passes for a text that is not empty.
bool PassesGiven(std::string_view text, CheckTypeCode type, uint64_t* number);

// Whether FieldValueChecker::CheckFieldValue surely finds text valid as type: an empty text of a
// type that takes one, a plain number (see PlainNumbers) within the range of an integer type, a
// string without a backslash or a control character (a line break is one). False only means
// that the full check judges it.
// When true and number is given, it gets the number the full check would give. Most fields are
// empty, which is told inline.
inline bool Passes(std::string_view text, CheckTypeCode type, uint64_t* number = nullptr)
{
    const auto at = static_cast<size_t>(type);
    if (type < 0 || at >= kLimits.size())
        return false;
    const uint32_t limit = kLimits[at];
    if (!text.empty()) {
        // Most numbers are a few decimal digits, told inline; anything else is looked at apart.
        uint32_t value = 0;
        if (limit == 0 || limit == kString || !PlainNumbers::ReadDecimal(text, value))
            return PassesGiven(text, type, number);
        if (value > limit)
            return false;
        if (number)
            *number = value;
        return true;
    }
    if (limit == 0)
        return false;
    if (number)
        *number = 0;
    return true;
}

}  // namespace FieldGlance
