#pragma once
// Whether the text the [Params] writer puts into the file for a parameter field surely reads
// back as one value, judged from the stored text alone. The section check asks every field
// of every parameter; building each written text to ask it costs more than the rest of the
// check, and nearly every field passes. A false answer says nothing: the written text must be
// built and asked (ParamWrittenTexts::ReadsBackAsOneValue).

#include "model/ByteScan.h"
#include "sections/params/ParamEntryFields.h"

#include <array>
#include <cstdint>
#include <string_view>

class ParamEntry;

namespace ParamReadBack {

namespace Detail {

// The characters of a word or a number, by byte.
inline constexpr std::array<bool, 256> kWordOrNumberChars = [] {
    std::array<bool, 256> chars{};
    for (int c = 0; c < 256; ++c)
        chars[static_cast<size_t>(c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                        c == '.' || c == '+' || c == '-';
    return chars;
}();

// The Link Path case of SurelyReadsBack: the text between its stored quotes, or itself.
bool LinkPathQuotesAsItStands(std::string_view stored);

}  // namespace Detail

// Letters, digits, points, plus and minus signs only, or nothing: a number, a keyword, a date.
// Such a text is one plain token, and stays one in every notation the writer gives a value
// (real numbers, dates and times, binary descriptors) and between quotes.
inline bool IsWordOrNumber(std::string_view text)
{
    for (char c : text)
        if (!Detail::kWordOrNumberChars[static_cast<unsigned char>(c)])
            return false;
    return true;
}

// No double quote, backslash or line break: the writer puts the text between quotes as it
// stands, and it reads back as itself.
inline bool QuotesAsItStands(std::string_view text)
{
    return !ByteScan::HoldsAny<'"', '\\', '\r', '\n'>(text);
}

// Field 2 to 24 of a parameter whose stored text is stored: the quoted fields (Link Path,
// Parameter Name, Units and Help String) when their text quotes as it stands, an empty
// international field (written as blanks), and any other field whose text is a word or a
// number. The keyword Module, written in place of a field given so, reads back too. Every
// field of every parameter is asked.
inline bool SurelyReadsBack(std::string_view stored, int field)
{
    // Most fields are left empty: the writer writes nothing, or empty quotes, in their place.
    if (stored.empty())
        return true;
    switch (field) {
    case PF_LinkPath:
        return Detail::LinkPathQuotesAsItStands(stored);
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

// The same of field of param.
bool SurelyReadsBack(const ParamEntry& param, int field);

// What a parameter's check found out on its way (ParamEntry::ValidateAs), so that the section
// check does not ask again: bit FieldBit(f) set when the stored text of field f surely reads
// back as above, kEnumItems when every item of the enumeration list does (its text quotes as it
// stands and, unless the strings stand in [EnumPar], its value is a word or number). A clear bit
// says nothing.
using Known = uint32_t;
constexpr Known FieldBit(int field)
{
    return Known{1} << field;
}
inline constexpr Known kEnumItems = Known{1} << 31;
static_assert(PF_IntlHelpString < 31);

}  // namespace ParamReadBack
