// The value checks of the bit-string parameters: BYTE, WORD, DWORD and LWORD. Their Minimum and
// Maximum Value mark a span of usable bits, from the highest set bit of the Minimum to the
// highest set bit of the Maximum: the Default may set no bit outside it, and the EnumN and
// FixedN lists name bits inside it.

#include "sections/params/ParamEntry.h"

#include "model/ErrorLogMessage.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/LeadingInteger.h"
#include "sections/params/ParamBitMasks.h"
#include "sections/params/ParamCheck.h"
#include "sections/params/ParamPlainCheck.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using CipType::kLINT, CipType::kUSINT;

struct BitStringType {
    int code;
    int checkType;
    // Every bit of the type, from the table of data types: what an empty Maximum Value stands
    // for, and the bits of the Default that count.
    uint64_t allBits;
    bool wide;            // 64 bits, beyond the 32-bit readings
};

constexpr BitStringType Of(int code)
{
    const DataTypeRow& row = DataTypeOf(code);
    return {code, CipTypeCode(code), row.maximum, row.fixedSize == 8};
}

constexpr BitStringType kBitStringTypes[] = {
    Of(DT_BYTE),
    Of(DT_WORD),
    Of(DT_DWORD),
    Of(DT_LWORD),
};

const BitStringType& BitStringTypeOf(int code)
{
    for (const BitStringType& type : kBitStringTypes)
        if (type.code == code)
            return type;
    return kBitStringTypes[0];
}

bool IsLWord(const BitStringType& type)
{
    return type.wide;
}

// A value of the type: 32 bits read unsigned for BYTE, WORD and DWORD, 64 bits for LWORD. A
// text that does not read is 0.
uint64_t ReadBits(const BitStringType& type, std::string_view text)
{
    bool ok = true;
    if (IsLWord(type))
        return NumberParsing::ParseUInt64(text, ok);
    return NumberParsing::ParseUInt32(text, ok);
}

// The number of the highest set bit within the type (0 for the values 0 and 1); -1 when the
// value has no bit within the type's width.
int HighestBit(const BitStringType& type, uint64_t value)
{
    if (IsLWord(type))
        return HighestSetBit64(value);
    return HighestSetBitOfType(static_cast<uint32_t>(value), type.checkType);
}

uint64_t OutsideSpan(const BitStringType& type, int lowest, int highest)
{
    if (IsLWord(type))
        return MakeBitMask64(lowest, highest);
    return MakeBitMask(lowest, highest);
}

std::string SpanText(int lowest, int highest)
{
    return fmt::format("{}-{}", lowest, highest);
}

}  // namespace

void ParamEntry::CheckBitStringValues(ParamCheck& check, int code)
{
    const BitStringType& type = BitStringTypeOf(code);
    const bool boundsValid =
        check.CheckBoundFields(m_fields[PF_MinimumValue], m_fields[PF_MaximumValue], type.checkType);

    uint64_t minimum = 0;
    uint64_t maximum = 0;
    int lowest = 0;
    int highest = 0;
    // The span is usable when the bounds passed and the lowest bit does not lie above the
    // highest. A bound without a bit in the type's width has no span either.
    bool spanUsable = false;
    if (boundsValid) {
        std::string minimumCopy = Trim(m_fields[PF_MinimumValue]);
        std::string maximumCopy = Trim(m_fields[PF_MaximumValue]);
        minimum = ReadBits(type, minimumCopy.empty() ? std::string("0") : minimumCopy);
        maximum = maximumCopy.empty() ? type.allBits : ReadBits(type, maximumCopy);
        lowest = HighestBit(type, minimum);
        highest = HighestBit(type, maximum);
        if (lowest > highest)
            check.Error(" - Most significant bit of Minimum Value > Most significant bit of Maximum Value.");
        spanUsable = lowest >= 0 && highest >= 0 && lowest <= highest;
    }

    FieldString& defaultValue = m_fields[PF_DefaultValue];
    if (check.strict)
        defaultValue.Trim();
    const bool judgeDefault = check.CheckDefaultField(defaultValue, type.checkType);
    if (spanUsable && judgeDefault &&
        (ReadBits(type, defaultValue) & OutsideSpan(type, lowest, highest) & type.allBits) != 0)
        check.Error(" - Default Value is out of range.");

    const int count = PairCount(m_enumList);
    if (count > 0 && spanUsable && count > highest - lowest + 1) {
        std::string text = " - Too many enumeration strings (There may be one string for each bit from bit " +
                           fmt::format("{} to bit {}).", lowest, highest);
        if (check.enumPar)
            check.Add(ES_Error, MessageHead("[EnumPar] - ", check.keyword) + text);
        else
            check.Add(ES_Error, "[Params] - " + check.EnumKeyword() + text);
    }

    check.CheckEnumItems(m_enumList, kUSINT, [&](std::string_view, uint64_t number, const auto& head) {
        if (!spanUsable)
            return;
        // Duplicates are found by number: 3 and 0x03 name one bit.
        const auto bit = static_cast<uint32_t>(number);
        if (bit < static_cast<uint32_t>(lowest) || bit > static_cast<uint32_t>(highest)) {
            check.Add(ES_Error, head() + "Enumeration Value is out of range (" + SpanText(lowest, highest) + ").");
            return;
        }
        if (check.SeenBefore(bit))
            check.DuplicateEnumValue(fmt::format("{}", bit));
    });

    // A fixed bit number is read as the C run-time reads a decimal integer ("0x5" is bit 0)
    // and compared unsigned, so that a negative number lies above every bit.
    if (spanUsable) {
        for (int k = 1; k <= PairCount(FixedList()); ++k) {
            const FieldString& bitText = PairFirst(FixedList(), k);
            auto bit = static_cast<uint32_t>(ReadLeadingInteger(bitText));
            if (bit < static_cast<uint32_t>(lowest) || bit > static_cast<uint32_t>(highest))
                check.Add(ES_Error, "[Params] - " + check.FixedKeyword() + " = ... " + bitText + "," +
                                        PairSecond(FixedList(), k) + " ...; : Fixed Bit Number is out of range (" +
                                        SpanText(lowest, highest) + ").");
        }
    }

    // The ProxyParamN and ProxiedParamN checks judge their ranges after the value checks.
    if (check.strict && !check.proxy)
        CheckBitStringRanges(check, code, boundsValid);
}

void ParamEntry::CheckBitStringRanges(ParamCheck& check, int code, bool boundsValid)
{
    if (PairCount(RangesList()) == 0)
        return;
    const BitStringType& type = BitStringTypeOf(code);
    std::string minimumCopy = Trim(m_fields[PF_MinimumValue]);
    std::string maximumCopy = Trim(m_fields[PF_MaximumValue]);
    const uint64_t minimum = ReadBits(type, minimumCopy.empty() ? std::string("0") : minimumCopy);
    const uint64_t maximum = maximumCopy.empty() ? type.allBits : ReadBits(type, maximumCopy);
    // The ParamN check reads the bounds as LINT, the ranges check of the other kinds by the
    // type; both compare them unsigned with the minimum and maximum numbers of the span.
    const int checkType = GetEntryKindValue() == EntryKindValue(EK_Normal) ? kLINT : type.checkType;
    auto read = [&](std::string_view text) { return ReadBits(type, text); };
    check.CheckRangeItems(RangesList(), checkType, boundsValid, read, std::less<uint64_t>(), minimum, maximum);
}

bool ParamPlainCheck::BitStringValuesPass(ParamEntry& param, int code, bool enumPar, ParamReadBack::Known& known)
{
    using ParamReadBack::FieldBit;
    if (!IsBitStringType(code))
        return false;
    const BitStringType& type = BitStringTypeOf(code);
    // The steps of CheckBitStringValues of a ParamN, each ending the glance where it would
    // speak. A bound that passes the glance is empty or a plain number, which needs no
    // trimming.
    const std::string_view minimumText = param.m_fields[PF_MinimumValue];
    const std::string_view maximumText = param.m_fields[PF_MaximumValue];
    if (!FieldGlance::Passes(minimumText, type.checkType) || !FieldGlance::Passes(maximumText, type.checkType))
        return false;
    const uint64_t minimum = minimumText.empty() ? 0 : ReadBits(type, minimumText);
    const uint64_t maximum = maximumText.empty() ? type.allBits : ReadBits(type, maximumText);
    const int lowest = HighestBit(type, minimum);
    const int highest = HighestBit(type, maximum);
    // Without a usable span the enumeration values are not judged: the full check tells.
    if (lowest < 0 || highest < 0 || lowest > highest)
        return false;

    // A ParamN's Default is required, and trimmed where it stands, as the strict check trims it.
    FieldString& defaultValue = param.m_fields[PF_DefaultValue];
    defaultValue.Trim();
    if (defaultValue.empty() || !FieldGlance::Passes(defaultValue, type.checkType) ||
        (ReadBits(type, defaultValue) & OutsideSpan(type, lowest, highest) & type.allBits) != 0)
        return false;

    const ParamReadBack::Known found =
        FieldBit(PF_MinimumValue) | FieldBit(PF_MaximumValue) | FieldBit(PF_DefaultValue);
    const ParamPairList& list = param.m_enumList;
    const int count = PairCount(list);
    if (count == 0) {
        known |= found;
        return true;
    }
    if (count > highest - lowest + 1)
        return false;
    // The values are bit numbers.
    auto bitPasses = [lowest, highest](std::string_view value, uint64_t& number) {
        return !value.empty() && FieldGlance::Passes(value, kUSINT, &number) &&
               number >= static_cast<uint64_t>(lowest) && number <= static_cast<uint64_t>(highest);
    };
    if (!ParamPlainCheck::EnumItemsPass(list, count, enumPar, bitPasses))
        return false;
    known |= found | ParamReadBack::kEnumItems;
    return true;
}
