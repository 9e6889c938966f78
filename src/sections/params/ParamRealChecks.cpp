// The value checks of REAL and LREAL parameters. Besides numbers these types take five words:
// INFINITY, +INFINITY, -INFINITY, QUIET-NAN and SIGNAL-NAN, compared stripped and in upper
// case, which have rules of their own; wherever a number is needed a word stands for the
// lowest or the highest value of the type.

#include "sections/params/ParamEntry.h"

#include "model/ErrorLogMessage.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamCheck.h"
#include "sections/params/ParamKeywordForms.h"


#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

namespace {

using CipType::kSTRING;

struct RealType {
    int checkType;
    const char* lowest;
    const char* highest;
    bool single;  // REAL: enumeration values are compared in 32 bits
};

constexpr RealType kReal = {CipType::kREAL, "-3.4028234663E+38", "3.4028234663E+38", true};
constexpr RealType kLReal = {CipType::kLREAL, "-1.797693134862315E+308", "1.797693134862315E+308", false};

const RealType& RealTypeOf(int code)
{
    return DataTypeOf(code).fixedSize == 4 ? kReal : kLReal;
}

bool IsPlusInfinity(const std::string& word)
{
    return word == "INFINITY" || word == "+INFINITY";
}

bool IsMinusInfinity(const std::string& word)
{
    return word == "-INFINITY";
}

bool IsNaNWord(const std::string& word)
{
    return word == "QUIET-NAN" || word == "SIGNAL-NAN";
}

// A field text stripped and in upper case, as the word rules compare it.
std::string WordOf(std::string_view text)
{
    return ToUpper(TrimView(text));
}

// The readers give 0 for a word and for a text they do not read.
double ReadReal(std::string_view text)
{
    bool ok = true;
    return NumberParsing::ParseReal(text, ok);
}

double ReadLReal(std::string_view text)
{
    bool ok = true;
    return NumberParsing::ParseLReal(text, ok);
}

// The nearest 32-bit value; the type's limits never round to an infinity.
float RoundToReal(double value)
{
    if (std::isnan(value))
        return 0.0F;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

// The Minimum and Maximum Value as numbers: an empty field stands for the type's limit, a
// word for the limit it names (a NaN word for no limit).
double EffectiveMinimum(const std::string& word, const RealType& type)
{
    if (word.empty() || IsMinusInfinity(word) || IsNaNWord(word))
        return ReadLReal(type.lowest);
    if (IsPlusInfinity(word))
        return ReadLReal(type.highest);
    return ReadLReal(word);
}

double EffectiveMaximum(const std::string& word, const RealType& type)
{
    if (word.empty() || IsPlusInfinity(word) || IsNaNWord(word))
        return ReadLReal(type.highest);
    if (IsMinusInfinity(word))
        return ReadLReal(type.lowest);
    return ReadLReal(word);
}

// An enumeration value outside [lowest, highest]: REAL values and bounds both rounded to 32
// bits, LREAL values in 64 bits. A word reads as 0.
bool EnumValueOutside(const RealType& type, std::string_view value, double lowest, double highest)
{
    if (type.single) {
        float number = RoundToReal(ReadReal(value));
        return number < RoundToReal(lowest) || number > RoundToReal(highest);
    }
    double number = ReadLReal(value);
    return number < lowest || number > highest;
}

// The bounds of the enumeration values: the whole type when descriptor bit 8 allows values
// outside the min/max range, else the effective Minimum and Maximum.
void EnumBounds(const RealType& type, bool wholeType, double effectiveMinimum, double effectiveMaximum, double& lowest,
                double& highest)
{
    lowest = wholeType ? ReadLReal(type.lowest) : effectiveMinimum;
    highest = wholeType ? ReadLReal(type.highest) : effectiveMaximum;
}

struct RealBounds {
    std::string minimumWord;
    std::string maximumWord;
    double minimum = 0.0;
    double maximum = 0.0;
};

void CheckOrder(const ParamCheck& check, const RealBounds& bounds)
{
    const std::string& minimum = bounds.minimumWord;
    const std::string& maximum = bounds.maximumWord;
    if (IsNaNWord(minimum) || IsNaNWord(maximum)) {
        check.Warning(" - It cannot be checked if Minimum Value < Maximum Value as at least one of them is QUIET-NAN "
                      "or SIGNAL-NAN.");
    } else if (IsPlusInfinity(minimum) && !IsPlusInfinity(maximum)) {
        // A Maximum given as Module may be anything.
        if (check.IsModule(PF_MaximumValue))
            return;
        if (!check.strict && maximum.empty())
            check.Warning(" - Minimum Value might be > Maximum Value.");
        else
            check.Error(" - Minimum Value > Maximum Value.");
    } else if (IsMinusInfinity(maximum) && !IsMinusInfinity(minimum)) {
        if (check.IsModule(PF_MinimumValue))
            return;
        if (!check.strict && minimum.empty())
            check.Warning(" - Maximum Value might be < Minimum Value.");
        else
            check.Error(" - Minimum Value > Maximum Value.");
    } else if (bounds.minimum > bounds.maximum) {
        check.Error(" - Minimum Value > Maximum Value.");
    }
}

bool DefaultOutside(const ParamCheck& check, const RealBounds& bounds, std::string_view defaultValue)
{
    const std::string word = WordOf(defaultValue);
    const std::string& minimum = bounds.minimumWord;
    const std::string& maximum = bounds.maximumWord;
    if (IsNaNWord(word))
        return false;
    // The lenient check says nothing of an infinite Default beside an empty bound.
    if (IsPlusInfinity(word))
        return !check.IsModule(PF_MaximumValue) && !IsPlusInfinity(maximum) && (check.strict || !maximum.empty());
    if (IsMinusInfinity(word))
        return !check.IsModule(PF_MinimumValue) && !IsMinusInfinity(minimum) && (check.strict || !minimum.empty());
    if ((IsMinusInfinity(minimum) && IsMinusInfinity(maximum)) || (IsPlusInfinity(minimum) && IsPlusInfinity(maximum)))
        return true;
    double number = ReadLReal(word);
    return number < bounds.minimum || number > bounds.maximum;
}

}  // namespace

void ParamEntry::CheckRealValues(ParamCheck& check, int code)
{
    const RealType& type = RealTypeOf(code);
    const bool boundsValid =
        check.CheckBoundFields(m_fields[PF_MinimumValue], m_fields[PF_MaximumValue], type.checkType);

    RealBounds bounds;
    bounds.minimumWord = WordOf(m_fields[PF_MinimumValue]);
    bounds.maximumWord = WordOf(m_fields[PF_MaximumValue]);
    bounds.minimum = EffectiveMinimum(bounds.minimumWord, type);
    bounds.maximum = EffectiveMaximum(bounds.maximumWord, type);
    if (boundsValid)
        CheckOrder(check, bounds);

    FieldString& defaultValue = m_fields[PF_DefaultValue];
    defaultValue.Trim();
    const bool judgeDefault = check.CheckDefaultField(defaultValue, type.checkType);
    if (boundsValid && judgeDefault && DefaultOutside(check, bounds, defaultValue))
        check.Error(" - Default Value is out of range.");

    // A ProxiedParamN's enumeration is not judged, and its ranges are checked after the value
    // checks of every type; a ProxyParamN's enumeration is judged with the bounds found here.
    if (check.proxy) {
        CheckSizeAdder(check, type.checkType, type.checkType, type.checkType);
        ValidateRealEnumValues(check.minimumVerdict, check.maximumVerdict, bounds.minimum, bounds.maximum, check.log,
                               check.doc);
    }
    if (!check.strict || check.proxy)
        return;

    double lowest = 0.0;
    double highest = 0.0;
    EnumBounds(type, check.AllowsEnumOutsideRange(), bounds.minimum, bounds.maximum, lowest, highest);
    check.CheckEnumItems(m_enumList, type.checkType, [&](std::string_view value, uint64_t, const auto& head) {
        if (boundsValid && EnumValueOutside(type, value, lowest, highest))
            check.Add(ES_Error, head() + "Enumeration Value is out of range.");
    });

    CheckRealRanges(check, code, boundsValid);
}

void ParamEntry::CheckRealRanges(ParamCheck& check, int code, bool boundsValid)
{
    const RealType& type = RealTypeOf(code);
    // Range bounds are read by the type's reader (a word reads as 0) and compared with the
    // effective Minimum and Maximum.
    const double minimum = EffectiveMinimum(WordOf(m_fields[PF_MinimumValue]), type);
    const double maximum = EffectiveMaximum(WordOf(m_fields[PF_MaximumValue]), type);
    auto read = type.single ? ReadReal : ReadLReal;
    check.CheckRangeItems(RangesList(), type.checkType, boundsValid, read, std::less<double>(), minimum, maximum);
}

void ParamEntry::ValidateRealEnumValues(int minimumVerdict, int maximumVerdict, double effectiveMinimum,
                                        double effectiveMaximum, CErrorLog* log, EDSDocument* doc)
{
    ParamCheck check;
    check.log = log;
    check.doc = doc;
    const std::string keyword = GetKeyword();
    check.keyword = keyword;
    check.listStem = ListStemOfKind(GetEntryKindValue());
    check.number = m_nNumber;
    const std::string prefix = "[Params] - " + check.EnumKeyword();
    // Only the strings of a ParamN stand in [EnumPar]; the other kinds keep their own keyword.
    const bool enumPar = GetEntryKindValue() == EntryKindValue(EK_Normal) && AccessEnumParFlag(doc, false, false);
    const int code = ReadDataTypeCode(m_fields[PF_DataType]);
    const bool boundsValid = minimumVerdict == kValid && maximumVerdict == kValid;

    bool ok = true;
    const bool wholeType = (NumberParsing::ParseUInt32(m_fields[PF_Descriptor], ok) & 0x0100) != 0;
    for (int k = 1; k <= PairCount(m_enumList); ++k) {
        const std::string_view value = PairFirst(m_enumList, k);
        const std::string_view text = PairSecond(m_enumList, k);
        if (enumPar) {
            check.CheckEnumString(text, check.EnumParItemHead(text));
            continue;
        }
        if (!IsRealType(code))
            continue;
        if (value.empty()) {
            check.Add(ES_Error, prefix + ": Enum Value is missing.");
            continue;
        }
        const RealType& type = RealTypeOf(code);
        bool valueValid = check.CheckValue(value, type.checkType, {prefix, ":", value}) == kValid;
        bool textValid = check.CheckValue(text, kSTRING, {prefix, ":", text}) == kValid;
        if (!boundsValid || !valueValid || !textValid)
            continue;
        double lowest = 0.0;
        double highest = 0.0;
        EnumBounds(type, wholeType, effectiveMinimum, effectiveMaximum, lowest, highest);
        if (EnumValueOutside(type, value, lowest, highest))
            check.Add(ES_Error, prefix + ": Enumeration Value is out of range.");
    }
}
