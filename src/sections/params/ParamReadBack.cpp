#include "sections/params/ParamReadBack.h"

#include "model/ByteScan.h"
#include "model/KeywordLines.h"
#include "sections/params/ParamEntry.h"

#include <algorithm>
#include <array>

namespace {

// The characters of a word or a number, by byte: every field of every parameter is asked.
constexpr std::array<bool, 256> kWordOrNumberChars = [] {
    std::array<bool, 256> chars{};
    for (int c = 0; c < 256; ++c)
        chars[static_cast<size_t>(c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                        c == '.' || c == '+' || c == '-';
    return chars;
}();

}  // namespace

namespace ParamReadBack {

bool IsWordOrNumber(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return kWordOrNumberChars[static_cast<unsigned char>(c)]; });
}

bool QuotesAsItStands(std::string_view text)
{
    return !ByteScan::HoldsAny<'"', '\\', '\r', '\n'>(text);
}

bool SurelyReadsBack(const ParamEntry& param, int field)
{
    const std::string_view stored = param.m_fields[static_cast<size_t>(field)];
    // Most fields are left empty: the writer writes nothing, or empty quotes, in their place.
    if (stored.empty())
        return true;
    switch (field) {
    case PF_LinkPath:
        // The writer quotes the text between the stored quotes, or the text itself.
        return QuotesAsItStands(KeywordLines::IsQuoted(stored) ? stored.substr(1, stored.size() - 2) : stored);
    case PF_ParameterName:
    case PF_UnitsString:
    case PF_HelpString:
        return QuotesAsItStands(stored);
    case PF_IntlParameterName:
    case PF_IntlEngineeringUnits:
    case PF_IntlHelpString:
        return false;
    default:
        return IsWordOrNumber(stored);
    }
}

}  // namespace ParamReadBack
