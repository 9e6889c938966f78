/*
 * Formats role bits as text and turns a typed code into its stored form, or into no value when it
 * is refused.
 */
#include "sections/objectclass/ObjectAuthorizationRules.h"

#include "model/NumberParsing.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

namespace ObjectAuthorizationRules {

std::string RolesText(uint32_t roles)
{
    // The mask keeps bits 0 to 5, so 0x0045 becomes "0x0005".
    return fmt::sprintf("0x%04X", roles & 0x003Fu);
}

std::optional<std::string> CodeText(std::string_view typed)
{
    std::string_view digits = TrimView(typed);
    if (StartsWithNoCase(digits, "0x"))
        digits.remove_prefix(2);
    if (digits.empty())
        return std::nullopt;
    for (char c : digits)
        if (NumberParsing::HexDigitValue(c) < 0)
            return std::nullopt;
    // The prefix is always lower case while the digits stay as typed: " 0X1f " gives "0x1f".
    return "0x" + std::string(digits);
}

}  // namespace ObjectAuthorizationRules
