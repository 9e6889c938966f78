// The check of a translated enumeration against the parameter it translates: every value must
// be a value of the parameter's data type within its Minimum and Maximum (bit numbers for the
// bit string types), no value twice, every string a STRINGI with a language, and the values
// should be those of the parameter's own enumeration.

#include "sections/intl/InternationalizationEntry.h"

#include "model/CErrorLog.h"
#include "model/ErrorLogMessage.h"
#include "model/LexicalField.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamEntry.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

namespace {

// Wide enough for every value of every type and for the number of values between two of them
// (2^64 for the whole ULINT range).
using Wide = __int128;

// How a text of a type is read into a number.
enum class Reading { U32, S8, S16, S32, S64, U64 };

// What the check asks of a parameter's data type, from the table of data types: the types
// that allow an enumeration are the integer types and the bit string types. A bit string type's
// values are bit numbers, checked and read as USINT; its Min and Max give the lowest and highest
// allowed bit.
struct TypeRule {
    int code;
    Reading reading;  // of Min and Max (and of the values, for the integer types)
    bool widens;      // the range may widen to the type's own
    Wide typeMin;     // an empty Min or Max stands for these
    Wide typeMax;
};

Reading ReadingOf(const DataTypeRow& type)
{
    switch (type.reading) {
    case IntegerReading::SmallSigned:
        return type.fixedSize == 1 ? Reading::S8 : Reading::S16;
    case IntegerReading::Signed32:
        return Reading::S32;
    case IntegerReading::Signed64:
        return Reading::S64;
    case IntegerReading::Unsigned64:
        return Reading::U64;
    case IntegerReading::BitString:
        return type.fixedSize == 8 ? Reading::U64 : Reading::U32;
    case IntegerReading::None:
    case IntegerReading::Unsigned32:
        break;
    }
    return Reading::U32;
}

std::optional<TypeRule> FindRule(int code)
{
    const DataTypeRow& type = DataTypeOf(code);
    if (!type.allowsEnumeration)
        return std::nullopt;
    // BOOL allows a list but no ranges: its two values never widen.
    const bool widens = type.family == DataTypeFamily::Integer && type.allowsRanges;
    return TypeRule{code, ReadingOf(type), widens, type.minimum, type.maximum};
}

using CipType::kUSINT;

// The type Min and Max are checked as.
int BoundType(const TypeRule& rule)
{
    return CipTypeCode(rule.code);
}

bool IsBitString(const TypeRule& rule)
{
    return IsBitStringType(rule.code);
}

std::optional<Wide> Read(std::string_view text, Reading reading)
{
    bool ok = true;
    Wide value = 0;
    switch (reading) {
    case Reading::U32:
        value = NumberParsing::ParseUInt32(text, ok);
        break;
    case Reading::S8:
        value = static_cast<int8_t>(NumberParsing::ParseInt32(text, ok));
        break;
    case Reading::S16:
        value = static_cast<int16_t>(NumberParsing::ParseInt32(text, ok));
        break;
    case Reading::S32:
        value = NumberParsing::ParseInt32(text, ok);
        break;
    case Reading::S64:
        // A leading '-' reads as the two's complement of the number.
        value = static_cast<int64_t>(NumberParsing::ParseUInt64(text, ok));
        break;
    case Reading::U64:
        value = NumberParsing::ParseUInt64(text, ok);
        break;
    }
    if (!ok)
        return std::nullopt;
    return value;
}

// The decimal text of a value: the form in which two spellings of one value are the same.
std::string NormalForm(Wide value)
{
    if (value < 0)
        return "-" + std::to_string(static_cast<unsigned long long>(-value));
    return std::to_string(static_cast<unsigned long long>(value));
}

// The index of the highest set bit of a Min or Max of a bit string type.
Wide BitIndex(Wide value, const TypeRule& rule)
{
    if (DataTypeOf(rule.code).fixedSize == 8)
        return HighestSetBit64(static_cast<uint64_t>(value));
    return HighestSetBitOfType(static_cast<uint32_t>(value), BoundType(rule));
}

// How the values of a parameter are read: the rule of its type, the reading of a value.
Reading ValueReading(const TypeRule& rule)
{
    return IsBitString(rule) ? Reading::U32 : rule.reading;
}

class EnumerationCheck {
public:
    EnumerationCheck(InternationalizationEntry& entry, const ParamEntry& param, CErrorLog& log, EDSDocument* doc)
        : m_entry(entry), m_param(param), m_log(log), m_doc(doc), m_keyword(entry.EnumerationKeyword())
    {
    }

    void Run()
    {
        const int code = ReadDataTypeCode(m_param.GetField(PF_DataType));
        const std::optional<TypeRule> rule = FindRule(code);
        m_paramHasEnum = PairCount(m_param.m_enumList) > 0;
        if (m_paramHasEnum && rule)
            CollectParamValues(*rule);

        bool compared = false;
        if (rule)
            compared = RunRule(*rule);
        else
            compared = RunUncheckedRule(code);
        Compare(compared);
    }

private:
    void Add(int severity, const std::string& text) { m_log.AddMessage(severity, "[Internationalization] - " + m_keyword + text); }

    void CollectParamValues(const TypeRule& rule)
    {
        const Reading reading = ValueReading(rule);
        for (int k = 1; k <= PairCount(m_param.m_enumList); ++k)
            if (std::optional<Wide> value = Read(PairFirst(m_param.m_enumList, k), reading))
                m_paramValues.insert(NormalForm(*value));
    }

    // The integer and bit string rules; true when the pairs were reached.
    bool RunRule(const TypeRule& rule)
    {
        std::string message;
        const std::string_view minText = m_param.GetField(PF_MinimumValue);
        const std::string_view maxText = m_param.GetField(PF_MaximumValue);
        if (CheckFieldValue(minText, BoundType(rule), message) != -1 ||
            CheckFieldValue(maxText, BoundType(rule), message) != -1)
            return false;
        auto bound = [&](std::string_view text, Wide empty) {
            const std::string_view trimmed = TrimView(text);
            return trimmed.empty() ? empty : Read(trimmed, rule.reading).value_or(0);
        };
        Wide min = bound(minText, rule.typeMin);
        Wide max = bound(maxText, rule.typeMax);
        const bool bits = IsBitString(rule);
        if (bits) {
            min = BitIndex(min, rule);
            max = BitIndex(max, rule);
        }
        if (min > max)
            return false;
        const auto count = static_cast<Wide>(m_entry.m_Enumeration.m_pairs.size());
        if (count > max - min + 1) {
            if (bits)
                Add(ES_Error, fmt::format(" - Too many enumeration STRINGIs (There may be one STRINGI for each bit from bit "
                                          "{} to bit {}).",
                                          static_cast<unsigned>(min), static_cast<unsigned>(max)));
            else
                Add(ES_Error, " - Too many enumeration STRINGIs (There may be one STRINGI for each value from the minimum "
                              "to the maximum).");
        }
        if (!bits && rule.widens &&
            ((ParseUInt32(m_param.GetField(PF_Descriptor), m_ok) & 0x0100) != 0 ||
             m_param.GetEntryKindValue() == EntryKindValue(EK_Proxied))) {
            min = rule.typeMin;
            max = rule.typeMax;
        }
        for (IntlEnumPair& pair : m_entry.m_Enumeration.m_pairs) {
            ExaminePair(pair, rule, min, max);
            CheckString(pair);
        }
        return true;
    }

    void ExaminePair(const IntlEnumPair& pair, const TypeRule& rule, Wide min, Wide max)
    {
        const std::string& value = pair.m_strValue;
        if (value.empty()) {
            Add(ES_Error, " - Enumeration Value is missing.");
            return;
        }
        const bool bits = IsBitString(rule);
        std::string message;
        int severity = CheckFieldValue(value, bits ? kUSINT : BoundType(rule), message);
        if (severity != -1) {
            Add(severity, " = ... " + value + ", {...} ...; : " + message);
            return;
        }
        const Wide number = Read(value, ValueReading(rule)).value_or(0);
        const std::string normal = NormalForm(number);
        if (number < min || number > max) {
            if (bits)
                Add(ES_Error, " = ... " + value +
                                  fmt::format(", {{...}} ...; : Enumeration Value is out of range ({}-{}).",
                                              static_cast<unsigned>(min), static_cast<unsigned>(max)));
            else
                Add(ES_Error, " = ... " + value + ", {...} ...; : Enumeration Value is out of range.");
        } else if (!m_seen.insert(normal).second) {
            Add(ES_Error, " - Duplicate Enumeration Value (" + normal + ").");
        }
        if (m_paramHasEnum && !m_differs && !m_paramValues.contains(normal))
            m_differs = true;
    }

    void CheckString(IntlEnumPair& pair)
    {
        if (pair.m_pString->GetLanguageCount() == 0) {
            Add(ES_Error, " = ... " + pair.m_strValue +
                              ", {} ...; : International Enumeration does not contain any internationalized strings.");
            return;
        }
        ComplexValues::CheckSTRINGI(&m_log, m_doc, *pair.m_pString,
                     "[Internationalization] - " + m_keyword + " = ... " + pair.m_strValue + ", {...} ...: ");
    }

    // A value the writer puts into the file as it stands must read back as itself.
    void CheckWritable(const IntlEnumPair& pair)
    {
        if (!IsOneLexicalField(pair.m_strValue))
            Add(ES_Error, " = ... " + pair.m_strValue + ", {...} ...; : Invalid Field Value. It cannot be written as read.");
    }

    // Module (a ProxyParamN) and a type without value test (a ProxiedParamN): the strings
    // only. Any other parameter of such a type: nothing but what the writer needs. True when
    // the rule applied.
    bool RunUncheckedRule(int code)
    {
        const std::string& stem = m_param.m_strKeywordStem;
        const bool module = IsModuleType(code) && stem.find("Proxy") != std::string::npos;
        const bool unchecked = !IsModuleType(code) && stem.find("Proxied") != std::string::npos;
        if (module)
            Add(ES_Warning, " - Enumeration values cannot be checked as Data Type is 'Module'.");
        else if (unchecked)
            Add(ES_Warning, " - Enumeration values cannot be checked as Data Type is not specified.");
        for (IntlEnumPair& pair : m_entry.m_Enumeration.m_pairs) {
            CheckWritable(pair);
            if (module || unchecked)
                CheckString(pair);
        }
        return module || unchecked;
    }

    void Compare(bool compared)
    {
        if (!m_paramHasEnum) {
            Add(ES_Warning, " - Corresponding enumeration in [Params] does not exist.");
            return;
        }
        if (!compared)
            return;
        const auto count = static_cast<int>(m_entry.m_Enumeration.m_pairs.size());
        if (m_differs || count != PairCount(m_param.m_enumList))
            Add(ES_Warning, " - Enumeration values differ from the corresponding entry in [Params].");
    }

    static int CheckFieldValue(std::string_view text, int type, std::string& message)
    {
        return FieldValueChecker::CheckFieldValue(text, type, message);
    }
    static uint32_t ParseUInt32(std::string_view text, bool& ok) { return NumberParsing::ParseUInt32(text, ok); }

    InternationalizationEntry& m_entry;
    const ParamEntry& m_param;
    CErrorLog& m_log;
    EDSDocument* m_doc;
    const std::string m_keyword;
    bool m_ok = true;
    bool m_paramHasEnum = false;
    bool m_differs = false;
    std::unordered_set<std::string> m_paramValues;
    std::unordered_set<std::string> m_seen;
};

}  // namespace

void InternationalizationEntry::ValidateEnumeration(CErrorLog* log, EDSDocument* doc)
{
    const auto* param = dynamic_cast<const ParamEntry*>(TranslatedItem());
    if (!log || !param || m_Enumeration.Empty())
        return;
    EnumerationCheck(*this, *param, *log, doc).Run();
}
