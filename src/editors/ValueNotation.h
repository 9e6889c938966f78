#pragma once
// What the value editors share: the three notations in which a Fill in button hands a value
// back, and the test that keeps a hexadecimal text out of a decimal field.

#include "model/TextUtil.h"

#include <string_view>

enum class ValueNotation { Formatted, Decimal, Hex };

// A decimal field does not take a number written with "0x" in front.
inline bool LooksHexadecimal(std::string_view text)
{
    return StartsWith(ToUpper(Trim(text)), "0X");
}
