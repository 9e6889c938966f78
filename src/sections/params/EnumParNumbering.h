#pragma once
// The values of an enumeration kept in the obsolete [EnumPar] form. There a parameter lists
// its strings alone, and string j stands for the value start + j, where the start follows
// from the parameter's Minimum Value and data type. The enumeration dialog numbers its rows
// so; converting the enumerations into EnumN lists writes these values into the pairs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Section;

struct EnumParNumbering {
    // BOOL, USINT, UINT, UDINT and the bit strings count in 32 bits from uintStart; the
    // other types in 64 bits from int64Start, unsigned for ULINT.
    bool unsigned32 = false;
    uint32_t uintStart = 0;
    int64_t int64Start = 0;
    bool unsigned64 = false;

    // The value of string index, as the file writes it; the sum wraps around in the width.
    std::string ValueText(uint64_t index) const;
};

// The numbering the enumeration dialog shows for a parameter of type code whose Minimum Value
// is minimum. Every text gives a numbering (an unreadable one counts as 0).
EnumParNumbering EnumParDialogNumbering(int code, std::string_view minimum);
// The numbering of the conversion into EnumN lists; none when the Minimum Value is no usable
// start for the type.
std::optional<EnumParNumbering> EnumParConversionNumbering(int code, std::string_view minimum);

// Converts the enumeration of every parameter of the [Params] section params from the
// [EnumPar] form into values, all or none: when one parameter's Minimum is unusable nothing
// changes and its keyword is answered; else every pair gets its value and the answer is empty.
std::string ConvertEnumParEnumerations(Section& params);
// The question before the conversion, asked when a ProxyParamN or ProxiedParamN is enumerated
// while the document keeps the [EnumPar] form.
inline constexpr const char* kEnumParConversionQuestion =
    "ProxyParamN and ProxiedParamN entries are only allowed in [Params], not in [EnumPar].\nParamN entries in "
    "[EnumPar] will be converted to EnumN entries in [Params]\n\nDo you want to continue?\n\n(NOTE: You should "
    "only continue if the existing enumeration is correct.\nOtherwise the converted enumeration will be incorrect as "
    "well.)";
// "[EnumPar] cannot be converted to EnumN entries in [Params], as the Minimum Value in " ...
std::string EnumParConversionRefusal(const std::string& keyword);
