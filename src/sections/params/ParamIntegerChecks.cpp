// The value checks of the integer parameters (BOOL, SINT, INT, DINT, LINT, USINT, UINT, UDINT,
// ULINT) and of STIME, which is checked as DINT. Every number of a type is held as the 64 bits
// of its value and compared in the type's arithmetic, signed or unsigned.

#include "sections/params/ParamEntry.h"

#include "model/ErrorLogMessage.h"
#include "model/NumberParsing.h"
#include "model/PlainNumbers.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamCheck.h"
#include "sections/params/ParamPlainCheck.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace {

enum class Reader { UInt32, Int8, Int16, Int32, Int64, UInt64 };

// How the expected number of enumeration strings (Max - Min + 1) is taken.
enum class CountRule {
    Small,   // as a signed 32-bit number: Min above Max leaves no room at all
    Wide32,  // modulo 2^32, unsigned; the full range of the type is not counted
    Wide64,  // modulo 2^64, signed; a negative count and the full range are not counted
};

struct IntegerType {
    int code;
    int checkType;
    Reader reader;
    bool isSigned;
    CountRule count;
    uint64_t lowest;  // the bits of the type's lowest and highest value
    uint64_t highest;
    bool bounded;     // its enumeration stays within Min and Max, and it has no ranges
};

constexpr uint64_t Bits(int64_t value)
{
    return static_cast<uint64_t>(value);
}

constexpr IntegerType Of(int code, Reader reader, CountRule count, int checkType)
{
    const DataTypeRow& row = DataTypeOf(code);
    return {code, checkType, reader, row.minimum < 0, count, Bits(row.minimum), row.maximum,
            row.allowsEnumeration && !row.allowsRanges};
}

constexpr IntegerType Of(int code, Reader reader, CountRule count)
{
    return Of(code, reader, count, CipTypeCode(code));
}

constexpr IntegerType kIntegerTypes[] = {
    Of(DT_BOOL, Reader::UInt32, CountRule::Small),
    Of(DT_SINT, Reader::Int8, CountRule::Small),
    Of(DT_INT, Reader::Int16, CountRule::Small),
    Of(DT_DINT, Reader::Int32, CountRule::Wide32),
    Of(DT_LINT, Reader::Int64, CountRule::Wide64),
    Of(DT_USINT, Reader::UInt32, CountRule::Small),
    Of(DT_UINT, Reader::UInt32, CountRule::Small),
    Of(DT_UDINT, Reader::UInt32, CountRule::Wide32),
    Of(DT_ULINT, Reader::UInt64, CountRule::Wide64),
    Of(DT_STIME, Reader::Int32, CountRule::Wide32, CipType::kDINT),
};

// Every integer parameter's check asks twice: a code finds its row without a search.
constexpr auto kIntegerTypeIndex = [] {
    std::array<const IntegerType*, kDataTypes.size()> index{};
    for (const IntegerType& type : kIntegerTypes)
        index[static_cast<size_t>(type.code)] = &type;
    return index;
}();

const IntegerType* FindIntegerType(int code)
{
    return FindDataType(code) ? kIntegerTypeIndex[static_cast<size_t>(code)] : nullptr;
}

const IntegerType& IntegerTypeOf(int code)
{
    const IntegerType* type = FindIntegerType(code);
    return type ? *type : kIntegerTypes[0];
}

// SINT and INT are read as 32-bit numbers and narrowed, so that a hexadecimal text gives the
// bit pattern of the type (0xFF is -1 for SINT): the bits of the value of a number so read.
uint64_t Narrowed(const IntegerType& type, uint64_t read)
{
    switch (type.reader) {
    case Reader::Int8:
        return Bits(static_cast<int8_t>(static_cast<uint8_t>(read)));
    case Reader::Int16:
        return Bits(static_cast<int16_t>(static_cast<uint16_t>(read)));
    default:
        return read;
    }
}

// A text that passed the field check of the type, as the bits of its value. An empty text is 0.
uint64_t ReadInteger(const IntegerType& type, std::string_view text)
{
    bool ok = true;
    switch (type.reader) {
    case Reader::UInt32:
        return NumberParsing::ParseUInt32(text, ok);
    case Reader::Int8:
    case Reader::Int16:
        return Narrowed(type, Bits(NumberParsing::ParseInt32(text, ok)));
    case Reader::Int32:
        return Bits(NumberParsing::ParseInt32(text, ok));
    case Reader::Int64:
        return Bits(NumberParsing::ParseInt64(text, ok));
    case Reader::UInt64:
        return NumberParsing::ParseUInt64(text, ok);
    }
    return 0;
}

bool Less(const IntegerType& type, uint64_t a, uint64_t b)
{
    return type.isSigned ? static_cast<int64_t>(a) < static_cast<int64_t>(b) : a < b;
}

bool Outside(const IntegerType& type, uint64_t value, uint64_t lowest, uint64_t highest)
{
    return Less(type, value, lowest) || Less(type, highest, value);
}

// The written form of a value: its decimal number, signed or unsigned.
std::string Written(const IntegerType& type, uint64_t value)
{
    return type.isSigned ? std::to_string(static_cast<int64_t>(value)) : std::to_string(value);
}

// The effective Minimum or Maximum: the trimmed text, or the type's limit when it is empty.
uint64_t EffectiveBound(const IntegerType& type, std::string_view text, uint64_t limit)
{
    const std::string_view trimmed = TrimView(text);
    return trimmed.empty() ? limit : ReadInteger(type, trimmed);
}

// The same of a bound whose field check read number.
uint64_t CheckedBound(const IntegerType& type, std::string_view text, uint64_t number, uint64_t limit)
{
    return PlainNumbers::Trimmed(text).empty() ? limit : Narrowed(type, number);
}

// The enumeration count rules: whether count strings are too many (or, with exact, not
// exactly as many) for the values Min to Max. Max - Min + 1 is computed in the unsigned
// arithmetic of the width and then taken as the rule says.
bool CountMismatch(const IntegerType& type, uint64_t minimum, uint64_t maximum, int count, bool exact)
{
    const bool fullRange = minimum == type.lowest && maximum == type.highest;
    switch (type.count) {
    case CountRule::Small: {
        // Values of these types lie within 16 bits: no overflow.
        int64_t expected = static_cast<int64_t>(maximum) - static_cast<int64_t>(minimum) + 1;
        return exact ? count != expected : count > expected;
    }
    case CountRule::Wide32: {
        uint32_t expected = static_cast<uint32_t>(maximum) - static_cast<uint32_t>(minimum) + 1U;
        uint32_t n = static_cast<uint32_t>(count);
        return exact ? n != expected : !fullRange && n > expected;
    }
    case CountRule::Wide64: {
        int64_t expected = static_cast<int64_t>(maximum - minimum + 1U);
        if (exact)
            return expected < 0 || count != expected;
        return expected >= 0 && !fullRange && count > expected;
    }
    }
    return false;
}

// FieldGlance::Passes of an integer check type whose glance limit is limit, with the number it
// reads; an empty text and a short decimal number are told in place.
[[gnu::always_inline]] inline bool IntegerPasses(std::string_view text, int checkType, uint32_t limit,
                                                 uint64_t& number)
{
    uint32_t value = 0;
    if (text.empty()) {
        number = 0;
        return limit != 0;
    }
    if (PlainNumbers::ReadDecimal(text, value) && value <= limit) {
        number = value;
        return true;
    }
    return FieldGlance::Passes(text, checkType, &number);
}

// IntegerPasses of a Minimum, Maximum or Default of type, and further the numbers its field
// check reads apart that surely pass it: a negative decimal number within a signed type, a
// ten-digit one within UDINT. Only a text IntegerPasses takes is known to read back as it
// stands (readsBack), as the field check marks it.
bool BoundPasses(std::string_view text, const IntegerType& type, uint32_t limit, uint64_t& number, bool& readsBack)
{
    readsBack = IntegerPasses(text, type.checkType, limit, number);
    if (readsBack)
        return true;
    if (type.isSigned) {
        uint32_t value = 0;
        if (text.size() < 2 || text[0] != '-' || !PlainNumbers::ReadDecimal(text.substr(1), value) || value == 0)
            return false;
        const int64_t negative = -static_cast<int64_t>(value);
        if (negative < static_cast<int64_t>(type.lowest))
            return false;
        number = Bits(negative);
        return true;
    }
    uint64_t value = 0;
    if (type.checkType != CipType::kUDINT || text.size() != 10 || !PlainNumbers::ReadDecimalDigits<10>(text, value))
        return false;
    if (value > type.highest)
        return false;
    number = value;
    return true;
}

}  // namespace

std::string_view ParamEntry::IntegerDefaultValue(int code) const
{
    const std::string_view text = m_fields[PF_DefaultValue];
    const IntegerType* type = FindIntegerType(code);
    if (!type)
        return text;
    // Only a ProxiedParamN is checked leniently (see Validate); its signed values read as 32
    // bits are still trimmed.
    const int kind = GetEntryKindValue();
    const bool lenient = kind != EntryKindValue(EK_Normal) && kind != EntryKindValue(EK_Proxy);
    if (lenient && !(type->isSigned && type->reader != Reader::Int64))
        return text;
    return PlainNumbers::Trimmed(text);
}

void ParamEntry::CheckIntegerValues(ParamCheck& check, int code)
{
    const IntegerType& type = IntegerTypeOf(code);
    const std::string_view minimumText = m_fields[PF_MinimumValue];
    const std::string_view maximumText = m_fields[PF_MaximumValue];
    const bool boundsValid = check.CheckBoundFields(minimumText, maximumText, type.checkType);

    const uint64_t minimum = CheckedBound(type, minimumText, check.minimumNumber, type.lowest);
    const uint64_t maximum = CheckedBound(type, maximumText, check.maximumNumber, type.highest);
    if (boundsValid && Less(type, maximum, minimum))
        check.Error(" - Minimum Value > Maximum Value.");

    const std::string_view defaultValue = IntegerDefaultValue(code);
    uint64_t defaultNumber = 0;
    const bool judgeDefault = check.CheckDefaultField(defaultValue, type.checkType, &defaultNumber);
    // Trimmed, it is not the stored text, which holds white space.
    if (defaultValue.size() != m_fields[PF_DefaultValue].size())
        check.known &= ~ParamReadBack::FieldBit(PF_DefaultValue);
    if (boundsValid && judgeDefault && Outside(type, Narrowed(type, defaultNumber), minimum, maximum))
        check.Error(" - Default Value is out of range.");
    if (check.proxy)
        CheckSizeAdder(check, type.checkType, type.checkType, type.checkType);

    const int count = PairCount(m_enumList);
    if (count > 0 && boundsValid) {
        if (check.enumPar) {
            if (CountMismatch(type, minimum, maximum, count, true))
                check.Add(ES_Error, MessageHead("[EnumPar] - ", check.keyword) +
                                        " - Too many or insufficient enumeration strings (There must be one string "
                                        "for each value from the minimum to the maximum).");
        } else if (CountMismatch(type, minimum, maximum, count, false)) {
            check.Add(ES_Error, "[Params] - " + check.EnumKeyword() +
                                    " - Too many enumeration strings (There may be one string for each value from "
                                    "the minimum to the maximum).");
        }
    }

    // BOOL keeps its values within Min and Max; the other types may use their whole range in
    // a ProxiedParamN, and in a ParamN whose descriptor allows it.
    const bool wholeType = !type.bounded && (!check.strict || check.AllowsEnumOutsideRange());
    const uint64_t enumLowest = wholeType ? type.lowest : minimum;
    const uint64_t enumHighest = wholeType ? type.highest : maximum;
    check.CheckEnumItems(m_enumList, type.checkType, [&](std::string_view, uint64_t read, const auto& head) {
        if (!boundsValid)
            return;
        // Duplicates are found by number: 16 and 0x10 are one value.
        const uint64_t number = Narrowed(type, read);
        if (Outside(type, number, enumLowest, enumHighest)) {
            check.Add(ES_Error, head() + "Enumeration Value is out of range.");
            return;
        }
        if (check.SeenBefore(number))
            check.DuplicateEnumValue(Written(type, number));
    });

    // The ProxyParamN and ProxiedParamN checks judge their ranges after the value checks.
    if (check.strict && !check.proxy && !type.bounded)
        CheckIntegerRanges(check, code, boundsValid);
}

void ParamEntry::CheckIntegerRanges(ParamCheck& check, int code, bool boundsValid)
{
    if (PairCount(RangesList()) == 0)
        return;
    const IntegerType& type = IntegerTypeOf(code);
    const uint64_t minimum = EffectiveBound(type, m_fields[PF_MinimumValue], type.lowest);
    const uint64_t maximum = EffectiveBound(type, m_fields[PF_MaximumValue], type.highest);
    auto read = [&](std::string_view text) { return ReadInteger(type, text); };
    auto less = [&](uint64_t a, uint64_t b) { return Less(type, a, b); };
    check.CheckRangeItems(RangesList(), type.checkType, boundsValid, read, less, minimum, maximum);
}

bool ParamPlainCheck::IntegerValuesPass(const ParamEntry& param, int code, uint32_t descriptor, bool enumPar,
                                        ParamReadBack::Known& known)
{
    using ParamReadBack::FieldBit;
    const IntegerType* type = FindIntegerType(code);
    if (!type)
        return false;
    // The steps of CheckIntegerValues of a ParamN, each ending the glance where it would speak.
    // A text that passes the glance of an integer type is empty, a plain number no higher than
    // the type's highest value or a negative decimal number no lower than its lowest: it needs
    // no trimming, and its number narrows to itself.
    const std::string_view minimumText = param.m_fields[PF_MinimumValue];
    const std::string_view maximumText = param.m_fields[PF_MaximumValue];
    const uint32_t limit = FieldGlance::kLimits[static_cast<size_t>(type->checkType)];
    uint64_t minimum = 0;
    uint64_t maximum = 0;
    bool minimumReadsBack = false;
    bool maximumReadsBack = false;
    if (!BoundPasses(minimumText, *type, limit, minimum, minimumReadsBack) ||
        !BoundPasses(maximumText, *type, limit, maximum, maximumReadsBack))
        return false;
    if (minimumText.empty())
        minimum = type->lowest;
    if (maximumText.empty())
        maximum = type->highest;
    if (Less(*type, maximum, minimum))
        return false;

    // A ParamN's Default is required, and judged as the full check judges it.
    const std::string_view storedDefault = param.m_fields[PF_DefaultValue];
    const std::string_view defaultValue = param.IntegerDefaultValue(code);
    uint64_t defaultNumber = 0;
    bool defaultReadsBack = false;
    if (defaultValue.empty() || !BoundPasses(defaultValue, *type, limit, defaultNumber, defaultReadsBack) ||
        Outside(*type, defaultNumber, minimum, maximum))
        return false;

    ParamReadBack::Known found = 0;
    if (minimumReadsBack)
        found |= FieldBit(PF_MinimumValue);
    if (maximumReadsBack)
        found |= FieldBit(PF_MaximumValue);
    if (defaultReadsBack && defaultValue.size() == storedDefault.size())
        found |= FieldBit(PF_DefaultValue);
    const ParamPairList& list = param.m_enumList;
    if (list.size() < 6) {
        // No whole item.
        known |= found;
        return true;
    }
    const int count = PairCount(list);
    if (CountMismatch(*type, minimum, maximum, count, enumPar))
        return false;
    const bool wholeType = !type->bounded && (descriptor & 0x0100) != 0;
    const uint64_t enumLowest = wholeType ? type->lowest : minimum;
    const uint64_t enumHighest = wholeType ? type->highest : maximum;
    auto valuePasses = [&](std::string_view value, uint64_t& number) {
        return !value.empty() && IntegerPasses(value, type->checkType, limit, number) &&
               !Outside(*type, number, enumLowest, enumHighest);
    };
    if (!ParamPlainCheck::EnumItemsPass(list, count, enumPar, valuePasses))
        return false;
    known |= found | ParamReadBack::kEnumItems;
    return true;
}
