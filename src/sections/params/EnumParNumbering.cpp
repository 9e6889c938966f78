/*
 * Works out which number the first enumeration string of a parameter stands for, from its data
 * type and Minimum Value, and counts up from there. The dialog and the conversion share one table:
 * the dialog always gets a numbering, while the conversion refuses a minimum it cannot read. The
 * conversion of a section first collects the numberings of all its parameters and changes entries
 * only when none was refused.
 */
#include "sections/params/EnumParNumbering.h"

#include "model/ItemChanges.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamListRules.h"

#include <fmt/format.h>

#include <limits>
#include <vector>

namespace {

EnumParNumbering Unsigned32(uint32_t start)
{
    EnumParNumbering numbering;
    numbering.unsigned32 = true;
    numbering.uintStart = start;
    return numbering;
}

// The start is kept as a signed number even for an unsigned type; unsigned64 only decides how
// ValueText prints the sum.
EnumParNumbering Signed64(int64_t start, bool unsigned64 = false)
{
    EnumParNumbering numbering;
    numbering.int64Start = start;
    numbering.unsigned64 = unsigned64;
    return numbering;
}

// SINT and INT: the upper half of the unsigned span stands for the negative numbers when it is
// written in hexadecimal. Nothing for a text beyond the span, or of the upper half written
// otherwise, when strict; the dialog reads those as 0 and as the number.
std::optional<int64_t> SmallSignedStart(int code, const std::string& text, bool strict)
{
    const DataTypeRow& type = DataTypeOf(code);
    // For INT, -32768 to 32767, span is 65535 and signBit 32768. "0xFFFF" then gives 65535 - 65536
    // = -1. The decimal 40000 is refused when strict and kept as 40000 otherwise; 70000 is refused
    // or becomes 0.
    const auto span = static_cast<int32_t>(type.maximum * 2 + 1);
    const auto signBit = static_cast<int32_t>(-type.minimum);
    // An empty minimum means the lowest value of the type.
    if (text.empty())
        return -signBit;
    bool ok = true;
    int32_t value = NumberParsing::ParseInt32(text, ok);
    if (strict && !ok)
        return std::nullopt;
    if (value > span)
        return strict ? std::nullopt : std::optional<int64_t>(0);
    if (value >= signBit) {
        if (StartsWithNoCase(text, "0x"))
            return value - (span + 1);
        if (strict)
            return std::nullopt;
    }
    return value;
}

// Both tables: strict is the conversion's, which refuses what the dialog reads as 0.
std::optional<EnumParNumbering> Numbering(int code, std::string_view minimum, bool strict)
{
    const std::string text = Trim(minimum);
    bool ok = true;
    switch (DataTypeOf(code).reading) {
    case IntegerReading::Unsigned32: {
        const uint32_t start = NumberParsing::ParseUInt32(text, ok);
        if (strict && !ok)
            return std::nullopt;
        return Unsigned32(start);
    }
    case IntegerReading::BitString: {
        const uint64_t value = NumberParsing::ParseUInt64(text, ok);
        if (strict && !ok)
            return std::nullopt;
        // The strings of a bit string type are numbered by bit, so the count starts at the highest
        // bit set in the minimum and not at its value.
        return Unsigned32(static_cast<uint32_t>(HighestSetBit64(value)));
    }
    case IntegerReading::SmallSigned: {
        const std::optional<int64_t> start = SmallSignedStart(code, text, strict);
        if (!start)
            return std::nullopt;
        return Signed64(*start);
    }
    case IntegerReading::Signed32: {
        // An empty minimum starts at -2147483648 without calling the reader, so ok stays true and
        // the strict conversion accepts it.
        const int64_t start = text.empty() ? std::numeric_limits<int32_t>::min() : NumberParsing::ParseInt32(text, ok);
        if (strict && !ok)
            return std::nullopt;
        return Signed64(start);
    }
    case IntegerReading::Signed64:
    case IntegerReading::Unsigned64: {
        const bool isSigned = DataTypeOf(code).reading == IntegerReading::Signed64;
        uint64_t start = 0;
        // Both types share one unsigned 64-bit pattern. An empty minimum is the lowest value of
        // the type: -9223372036854775808 when signed, 0 when unsigned.
        if (text.empty())
            start = isSigned ? static_cast<uint64_t>(std::numeric_limits<int64_t>::min()) : 0;
        else
            start = NumberParsing::ParseUInt64(text, ok);
        if (strict && !ok)
            return std::nullopt;
        return Signed64(static_cast<int64_t>(start), !isSigned);
    }
    default:
        // Any other way of reading counts from 0 and is not refused, even when strict.
        return Signed64(0);
    }
}

}  // namespace

std::string EnumParNumbering::ValueText(uint64_t index) const
{
    // The sum wraps within 32 bits: a start of 4294967295 gives "0" at index 1.
    if (unsigned32)
        return fmt::format("{}", static_cast<uint32_t>(uintStart + static_cast<uint32_t>(index)));
    // Adding as unsigned keeps the sum defined where a signed one could overflow, and the cast
    // brings negative numbers back: -1 at index 1 gives 0.
    const uint64_t sum = static_cast<uint64_t>(int64Start) + index;
    return unsigned64 ? fmt::format("{}", sum) : fmt::format("{}", static_cast<int64_t>(sum));
}

EnumParNumbering EnumParDialogNumbering(int code, std::string_view minimum)
{
    // Can be dereferenced without a test because each path of Numbering returns a value when
    // strict is false. A new refusal there must stay bound to strict.
    return *Numbering(code, minimum, false);
}

std::optional<EnumParNumbering> EnumParConversionNumbering(int code, std::string_view minimum)
{
    return Numbering(code, minimum, true);
}

// Returns the keyword of the first parameter whose minimum is refused, or an empty string when the
// conversion is done. Deciding in a first pass and writing in a second means that a refusal leaves
// every entry as it was.
std::string ConvertEnumParEnumerations(Section& params)
{
    struct Conversion {
        ParamEntry* entry;
        EnumParNumbering numbering;
    };
    std::vector<Conversion> conversions;
    for (int i = 0; Entry* item = params.GetEntry(i); ++i) {
        auto* entry = dynamic_cast<ParamEntry*>(item);
        // Constructed parameters are no ParamEntry and are passed over, as are vendor-specific
        // entries and those without enumeration strings. Their minimum cannot stop the conversion.
        if (!entry || entry->IsVendorSpecific() || PairCount(entry->m_enumList) == 0)
            continue;
        std::optional<EnumParNumbering> numbering =
            EnumParConversionNumbering(ReadDataTypeCode(entry->m_fields[PF_DataType]), entry->m_fields[PF_MinimumValue]);
        if (!numbering)
            return entry->GetKeyword();
        conversions.push_back({entry, *numbering});
    }
    for (const Conversion& conversion : conversions)
        ChangeItem(params.GetDocument(), *conversion.entry, [&](ParamEntry& converted) {
            ParamPairList& list = converted.m_enumList;
            // Each pair takes four slots of the flat list and its value stands in the last: slot 3
            // for the first pair, 7 for the second. With a start of 5 the third pair writes "7"
            // into slot 11.
            for (int k = 1; k <= PairCount(list); ++k)
                list[static_cast<size_t>(4 * k - 1)] = conversion.numbering.ValueText(static_cast<uint64_t>(k - 1));
        });
    return {};
}

std::string EnumParConversionRefusal(const std::string& keyword)
{
    // The keyword is the one ConvertEnumParEnumerations returns on a refusal, so the message names
    // the parameter to correct.
    return "[EnumPar] cannot be converted to EnumN entries in [Params], as the Minimum Value in " + keyword +
           " is invalid.";
}
