#pragma once
// The data type of a parameter as its Data Type field stores it; the table of the types is the
// model's (model/DataTypes.h).

#include "model/DataTypes.h"
#include "sections/params/LeadingInteger.h"

#include <cstdint>
#include <string_view>

// The code a Data Type field holds, read as the run-time library's text-to-integer
// conversion reads it ("12abc" is 12, "abc" is 0); any number, not only 0 to 31.
inline int32_t ReadDataTypeCode(std::string_view text)
{
    return ReadLeadingInteger(text);
}
