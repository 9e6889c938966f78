// The frame of the ParamN, ProxyParamN and ProxiedParamN checks: the fields before the data
// type, the value checks of the data type, then the scaling, link, precision and international
// fields; and the glance of a plain ParamN that tells when all of it would find nothing.

#include "sections/params/ParamEntry.h"

#include "model/ComplexValues.h"
#include "model/ErrorLogMessage.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/PlainNumbers.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamCheck.h"
#include "sections/params/ParamKeywordForms.h"
#include "sections/params/ParamPlainCheck.h"

#include <iterator>
#include <string>
#include <utility>

namespace {

using CipType::kDINT, CipType::kSTRING, CipType::kUDINT, CipType::kUINT, CipType::kUSINT;

// Descriptor bits the frame looks at.
constexpr uint32_t kScalingBits = 0x0044;  // Scaling, Extended Precision Scaling
constexpr uint32_t kIndirectReference = 0x0400;
constexpr uint32_t kNotAddressable = 0x0800;
constexpr uint32_t kReservedBit = 0x8000;

struct ScalingField {
    int field;
    std::string_view suffix;
    const char* missing;  // null: 0 is a valid value
};

constexpr ScalingField kScalingFields[] = {
    {PF_ScalingMultiplier, " - Scaling Multiplier: ", " - Scaling Multiplier is missing or 0."},
    {PF_ScalingDivisor, " - Scaling Divider: ", " - Scaling Divider is missing or 0."},
    {PF_ScalingBase, " - Scaling Base: ", " - Scaling Base is missing or 0."},
    {PF_ScalingOffset, " - Scaling Offset: ", nullptr},
};

struct CheckedField {
    int field;
    int type;
    std::string_view suffix;
};

constexpr CheckedField kTextFields[] = {
    {PF_ParameterName, kSTRING, " - Parameter Name: "},
    {PF_UnitsString, kSTRING, " - Units String: "},
    {PF_HelpString, kSTRING, " - Help String: "},
};

constexpr CheckedField kLinkFields[] = {
    {PF_MultiplierLink, kUDINT, " - Multiplier Link: "},
    {PF_DivisorLink, kUDINT, " - Divisor Link: "},
    {PF_BaseLink, kUDINT, " - Base Link: "},
    {PF_OffsetLink, kUDINT, " - Offset Link: "},
    {PF_DecimalPrecision, kUSINT, " - Decimal Precision: "},
};

// The scaling links and the international fields.
constexpr ParamReadBack::Known kRareFieldBits = [] {
    ParamReadBack::Known bits = 0;
    for (int field : {PF_MultiplierLink, PF_DivisorLink, PF_BaseLink, PF_OffsetLink, PF_IntlParameterName,
                      PF_IntlEngineeringUnits, PF_IntlHelpString})
        bits |= ParamReadBack::FieldBit(field);
    return bits;
}();

struct IntlField {
    int field;
    std::string_view label;
};

constexpr IntlField kIntlFields[] = {
    {PF_IntlParameterName, " - International Parameter Name: "},
    {PF_IntlEngineeringUnits, " - International Engineering Units: "},
    {PF_IntlHelpString, " - International Help String: "},
};

struct UnspecifiedValue {
    int field;
    const char* warning;
};

constexpr UnspecifiedValue kUnspecifiedValues[] = {
    {PF_MinimumValue, " - Minimum Value: Field value cannot be checked as Data Type is not specified."},
    {PF_MaximumValue, " - Maximum Value: Field value cannot be checked as Data Type is not specified."},
    {PF_DefaultValue, " - Default Value: Field value cannot be checked as Data Type is not specified."},
};

// The text of a STRINGI value that holds no language at all, as the value writer gives it.
constexpr const char* kNoLanguageText = "{\r\n0,\r\n}";

uint32_t ReadDescriptor(std::string_view text)
{
    bool ok = true;
    uint32_t value = NumberParsing::ParseUInt32(text, ok);
    return ok ? value : 0;
}

}  // namespace

ParamCheck ParamEntry::StartCheck(std::string_view keyword, CErrorLog* log, EDSDocument* doc) const
{
    ParamCheck check;
    check.log = log;
    check.doc = doc;
    check.keyword = keyword;
    check.number = m_nNumber;
    check.listStem = ListStemOfKind(GetEntryKindValue());
    return check;
}

ParamReadBack::Known ParamEntry::ValidateParam(std::string_view keyword, CErrorLog* log, EDSDocument* doc)
{
    ParamCheck check = StartCheck(keyword, log, doc);
    check.enumPar = AccessEnumParFlag(doc, false, false);
    if (!RangesList().empty())
        check.rangesKeyword = ListKeyword("", "Ranges", m_nNumber);
    CheckFields(check);
    return check.known;
}

ParamReadBack::Known ParamEntry::ValidateProxiedParam(std::string_view keyword, CErrorLog* log, EDSDocument* doc)
{
    ParamCheck check = StartCheck(keyword, log, doc);
    check.strict = false;
    CheckFields(check);
    return check.known;
}

void ParamEntry::CheckFields(ParamCheck& check)
{
    // Nearly every descriptor is a plain number, which reads back as it is written.
    const std::string_view descriptor = m_fields[PF_Descriptor];
    uint32_t plainDescriptor = 0;
    if (PlainNumbers::Read(descriptor, plainDescriptor)) {
        check.descriptor = plainDescriptor;
        check.known |= ParamReadBack::FieldBit(PF_Descriptor);
    } else {
        check.descriptor = ReadDescriptor(descriptor);
    }
    const std::string_view dataType = m_fields[PF_DataType];

    FieldString& linkPathSize = m_fields[PF_LinkPathSize];
    const std::string_view linkPath = m_fields[PF_LinkPath];
    linkPathSize.Trim();
    // A Link Path of two quote characters is present but empty.
    if (check.Requires(PF_LinkPathSize) && linkPathSize.empty() && !linkPath.empty() && linkPath.size() != 2)
        check.Error(" - Link Path Size: This required field is empty.");
    check.CheckStoredField(PF_LinkPathSize, linkPathSize, kUSINT, " - Link Path Size: ");

    // The writer quotes the path between its stored quotes; a text that quotes as it stands
    // passes its check at a glance.
    const std::string_view unquoted =
        KeywordLines::IsQuoted(linkPath) ? linkPath.substr(1, linkPath.size() - 2) : linkPath;
    if (ParamReadBack::QuotesAsItStands(unquoted))
        check.known |= ParamReadBack::FieldBit(PF_LinkPath);
    else
        check.CheckField(unquoted, kSTRING, " - Link Path: ");
    // A bit given as M is the module's to set.
    const bool notAddressable = (check.descriptor & ~check.moduleBits & kNotAddressable) != 0;
    if (!linkPath.empty() && notAddressable)
        check.Warning(
            " - Link Path: Null string or Path is entered, although the Not Addressable descriptor bit is set.");
    else if (check.IsModule(PF_LinkPath) && notAddressable)
        check.Warning(" - Link Path: Module is entered, although the Not Addressable descriptor bit is set.");
    if ((check.descriptor & kReservedBit) != 0)
        check.Warning((check.moduleBits & kReservedBit) != 0 ? " - Descriptor: Reserved bits might be set."
                                                             : " - Descriptor: Reserved bits are set.");
    // The stored Data Type is the code's decimal number, which the reader and the form write.
    const int code = dataType.empty() ? -1 : ReadDataTypeCode(dataType);
    const bool notSpecified = IsNotSpecifiedType(code);
    bool indirectType = DataTypeOf(code).indirectReference || (!check.strict && notSpecified) ||
                        (check.proxy && IsModuleType(code));
    if ((check.descriptor & kIndirectReference) != 0 && !indirectType)
        check.Error(" - Descriptor: The Data Type for an Indirect Parameter Reference shall be USINT, UINT or UDINT.");
    if (check.strict && notSpecified)
        check.Error(" - Data Type is not specified.");

    FieldString& dataSize = m_fields[PF_DataSize];
    dataSize.Trim();
    if (check.Requires(PF_DataSize) && dataSize.empty() && !DataTypeOf(code).sizeStaysEmpty)
        check.Error(" - Data Size: This required field is empty.");
    check.CheckStoredField(PF_DataSize, dataSize, kUSINT, " - Data Size: ");
    // Most texts quote as they stand, which passes their check as STRING at a glance.
#pragma GCC unroll 3
    for (const CheckedField& text : kTextFields) {
        const std::string_view value = m_fields[static_cast<size_t>(text.field)];
        if (ParamReadBack::QuotesAsItStands(value))
            check.known |= ParamReadBack::FieldBit(text.field);
        else
            check.CheckField(value, text.type, text.suffix);
    }

    DataTypeFamily family = FamilyOfDataType(code);
    // Only a ProxyParamN may hold Module; elsewhere it stands for no type.
    if (family == DataTypeFamily::Module && !check.proxy)
        family = DataTypeFamily::None;
    switch (family) {
    case DataTypeFamily::Module:
        CheckModuleValues(check);
        break;
    case DataTypeFamily::Real:
        CheckRealValues(check, code);
        break;
    case DataTypeFamily::Integer:
        CheckIntegerValues(check, code);
        break;
    case DataTypeFamily::DateTime:
        CheckDateTimeValues(check, code);
        break;
    case DataTypeFamily::String:
        CheckStringValues(check, code);
        break;
    case DataTypeFamily::BitString:
        CheckBitStringValues(check, code);
        break;
    case DataTypeFamily::None:
        if (check.strict)
            break;
        for (const UnspecifiedValue& value : kUnspecifiedValues) {
            FieldString& text = m_fields[static_cast<size_t>(value.field)];
            text.Trim();
            if (!text.empty())
                check.Warning(value.warning);
        }
        if (!m_enumList.empty())
            check.Add(ES_Warning, "[Params] - " + check.EnumKeyword() +
                                      " - Enumeration cannot be checked as Data Type is not specified.");
        break;
    }
    if (!check.strict || check.proxy)
        ValidateRanges(check.minimumVerdict, check.maximumVerdict, check.log, check.doc);

    bool scaling = (check.descriptor & kScalingBits) != 0;
#pragma GCC unroll 4
    for (const ScalingField& factor : kScalingFields) {
        const std::string_view text = m_fields[static_cast<size_t>(factor.field)];
        int type = factor.missing ? kUINT : kDINT;
        int verdict = check.CheckStoredField(factor.field, text, type, factor.suffix);
        bool ok = true;
        if (check.strict && !check.proxy && factor.missing && verdict == kValid && scaling &&
            NumberParsing::ParseUInt32(text, ok) == 0)
            check.Warning(factor.missing);
    }
    // Most parameters hold neither a scaling link nor an international text (see
    // ParamFieldTexts): those fields are empty, which passes their checks and reads back.
    if (!m_fields.HoldsRareFields()) {
        const CheckedField& precision = kLinkFields[std::size(kLinkFields) - 1];
        static_assert(kLinkFields[std::size(kLinkFields) - 1].field == PF_DecimalPrecision);
        check.CheckStoredField(PF_DecimalPrecision, std::as_const(m_fields)[PF_DecimalPrecision], precision.type,
                               precision.suffix);
        check.known |= kRareFieldBits;
        return;
    }
    for (const CheckedField& link : kLinkFields)
        check.CheckStoredField(link.field, std::as_const(m_fields)[static_cast<size_t>(link.field)], link.type,
                               link.suffix);

    for (const IntlField& intl : kIntlFields) {
        // An empty one is written as blanks.
        if (std::as_const(m_fields)[static_cast<size_t>(intl.field)].empty()) {
            check.known |= ParamReadBack::FieldBit(intl.field);
            continue;
        }
        FieldString& text = m_fields[static_cast<size_t>(intl.field)];
        EDSSTRINGIData& value = EditIntlValue(intl.field);
        ComplexValues::CheckSTRINGI(check.log, check.doc, value, check.Prefix() + intl.label);
        // The value is written with line feeds; the field holds CR LF line ends.
        std::string written = ReplaceAll(ComplexValues::WriteSTRINGIValue(value, 0), "\r\n", "\n");
        written = ReplaceAll(written, "\n", "\r\n");
        if (written == kNoLanguageText)
            text.clear();
        else if (text != written)
            text = written;
    }
}

namespace {

// Descriptor bits whose checks in CheckFields may speak: the glance leaves them to it.
constexpr uint32_t kSpokenDescriptorBits = kIndirectReference | kReservedBit;

// A text between quotes that quotes as it stands; most are empty, told inline.
bool TextQuotes(std::string_view text)
{
    return text.empty() || ParamReadBack::QuotesAsItStands(text);
}

// FieldGlance::Passes of a number type; a short decimal number is told in place.
[[gnu::always_inline]] inline bool NumberPasses(std::string_view text, int type)
{
    const uint32_t limit = FieldGlance::kLimits[static_cast<size_t>(type)];
    uint32_t value = 0;
    if (text.empty() ? limit != 0 : PlainNumbers::ReadDecimal(text, value) && value <= limit)
        return true;
    return FieldGlance::Passes(text, type);
}

// PlainNumbers::Read of a Descriptor. A Descriptor read or set is stored as 0x and four
// hexadecimal digits, which are read here without a loop.
[[gnu::always_inline]] inline bool ReadStoredDescriptor(std::string_view text, uint32_t& value)
{
    if (text.size() == 6 && text[0] == '0' && text[1] == 'x') {
        const auto digit = [text](size_t i) {
            return uint32_t{PlainNumbers::kHexDigitValues[static_cast<unsigned char>(text[i])]};
        };
        const uint32_t d2 = digit(2), d3 = digit(3), d4 = digit(4), d5 = digit(5);
        // A byte that is no digit has the value 16, which no OR of digits reaches.
        if ((d2 | d3 | d4 | d5) < 16) {
            value = d2 << 12 | d3 << 8 | d4 << 4 | d5;
            return true;
        }
    }
    return PlainNumbers::Read(text, value);
}

// The code of a stored Data Type, as ReadDataTypeCode reads it. The reader stores the code as
// one or two decimal digits, which are read here at once.
[[gnu::always_inline]] inline int StoredTypeCode(std::string_view text)
{
    const auto digit = [text](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0'; };
    if (text.size() == 1 && digit(0) <= 9)
        return static_cast<int>(digit(0));
    if (text.size() == 2 && digit(0) <= 9 && digit(1) <= 9)
        return static_cast<int>(digit(0) * 10 + digit(1));
    uint32_t plainCode = 0;
    return PlainNumbers::ReadDecimal(text, plainCode) ? static_cast<int>(plainCode) : ReadDataTypeCode(text);
}

// A list that was never made is empty.
bool NoList(const OwnedValue<ParamPairList>& list)
{
    return !list || list->empty();
}

}  // namespace

bool ParamPlainCheck::Passes(ParamEntry& param, bool enumPar, ParamReadBack::Known& known)
{
    using ParamReadBack::FieldBit;
    // Read through a const reference: the rare fields are not made.
    const ParamFieldTexts& fields = param.m_fields;
    if (fields.HoldsRareFields() || !NoList(param.m_rangesList) || !NoList(param.m_fixedList))
        return false;
    // The steps of CheckFields of a ParamN, each ending the glance where it would speak.
    uint32_t descriptor = 0;
    if (!ReadStoredDescriptor(fields[PF_Descriptor], descriptor) || (descriptor & kSpokenDescriptorBits) != 0)
        return false;
    const std::string_view linkPath = fields[PF_LinkPath];
    FieldString& linkPathSize = param.m_fields[PF_LinkPathSize];
    linkPathSize.Trim();
    if ((linkPathSize.empty() && !linkPath.empty() && linkPath.size() != 2) ||
        !NumberPasses(linkPathSize, kUSINT))
        return false;
    const std::string_view unquoted =
        KeywordLines::IsQuoted(linkPath) ? linkPath.substr(1, linkPath.size() - 2) : linkPath;
    if (!TextQuotes(unquoted) || (!linkPath.empty() && (descriptor & kNotAddressable) != 0))
        return false;
    FieldString& dataSize = param.m_fields[PF_DataSize];
    dataSize.Trim();
    if (dataSize.empty() || !NumberPasses(dataSize, kUSINT))
        return false;
    if (!TextQuotes(fields[PF_ParameterName]) || !TextQuotes(fields[PF_UnitsString]) ||
        !TextQuotes(fields[PF_HelpString]))
        return false;
    // Only the integer and bit-string types are looked at; "0" (not specified) is none.
    const int code = StoredTypeCode(fields[PF_DataType]);
    ParamReadBack::Known found = 0;
    switch (FamilyOfDataType(code)) {
    case DataTypeFamily::Integer:
        if (!IntegerValuesPass(param, code, descriptor, enumPar, found))
            return false;
        break;
    case DataTypeFamily::BitString:
        if (!BitStringValuesPass(param, code, enumPar, found))
            return false;
        break;
    default:
        return false;
    }
    // With a scaling bit, a Multiplier, Divider or Base that reads as 0 (or is empty) is reported:
    // only a plain decimal number above 0 passes at a glance. Without them, 0 is not reported.
    const bool scaling = (descriptor & kScalingBits) != 0;
#pragma GCC unroll 4
    for (const ScalingField& factor : kScalingFields) {
        const std::string_view text = fields[static_cast<size_t>(factor.field)];
        if (scaling && factor.missing) {
            uint32_t value = 0;
            if (!PlainNumbers::ReadDecimal(text, value) || value == 0 ||
                value > FieldGlance::kLimits[static_cast<size_t>(kUINT)])
                return false;
        } else if (!NumberPasses(text, factor.missing ? kUINT : kDINT)) {
            return false;
        }
    }
    if (!NumberPasses(fields[PF_DecimalPrecision], kUSINT))
        return false;
    known |= found | kRareFieldBits | FieldBit(PF_Descriptor) | FieldBit(PF_LinkPathSize) | FieldBit(PF_LinkPath) |
             FieldBit(PF_DataSize) | FieldBit(PF_ParameterName) | FieldBit(PF_UnitsString) |
             FieldBit(PF_HelpString) | FieldBit(PF_ScalingMultiplier) | FieldBit(PF_ScalingDivisor) |
             FieldBit(PF_ScalingBase) | FieldBit(PF_ScalingOffset) | FieldBit(PF_DecimalPrecision);
    return true;
}
