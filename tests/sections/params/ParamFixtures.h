#pragma once
// Parameters built the way the [Params] reader stores them (fields by number, quoted texts
// without their quotes except the Link Path, lists as pairs), checked against a real document
// whose [EnumPar] flag a test can set, and the messages of a check as "E text" / "W text".

#include "document/CTARNODoc.h"
#include "model/CErrorLog.h"
#include "model/EDSSTRINGIData.h"
#include "model/ErrorLogMessage.h"
#include "model/ItemKind.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamEntry.h"
#include "model/TextUtil.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Pairs = std::vector<std::pair<std::string, std::string>>;
using FieldTexts = std::vector<std::pair<int, std::string>>;
using Lines = std::vector<std::string>;

inline constexpr int kParamN = EntryKindValue(EK_Normal);
inline constexpr int kProxyParamN = EntryKindValue(EK_Proxy);
inline constexpr int kProxiedParamN = EntryKindValue(EK_Proxied);

// The message prefixes of Param1 and ProxiedParam1.
inline const std::string kP = "[Params] - Param1";
inline const std::string kX = "[Params] - ProxiedParam1";

inline std::string Err(const std::string& text)
{
    return "E " + text;
}

inline std::string Warn(const std::string& text)
{
    return "W " + text;
}

// Every message of a log, in order, with its severity.
inline Lines LogLines(const CErrorLog& log)
{
    Lines lines;
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        lines.push_back((message->m_nSeverity == ES_Error ? "E " : "W ") + message->m_strText);
    return lines;
}

inline std::string StemOf(int kind)
{
    if (kind == kProxyParamN)
        return "ProxyParam";
    if (kind == kProxiedParamN)
        return "ProxiedParam";
    return "Param";
}

inline void AppendPairs(ParamPairList& list, const Pairs& pairs)
{
    for (const auto& [first, second] : pairs)
        AppendPair(list, first, second);
}

// A parameter of that kind and N with its stem, fields and lists.
inline std::unique_ptr<ParamEntry> MakeParam(int kind, uint32_t n, const FieldTexts& fields, const Pairs& enums = {},
                                             const Pairs& ranges = {}, const Pairs& fixed = {})
{
    auto param = std::make_unique<ParamEntry>(kind, n);
    param->m_strKeywordStem = StemOf(kind);
    for (const auto& [field, text] : fields)
        param->SetField(field, text);
    AppendPairs(param->m_enumList, enums);
    if (!ranges.empty())
        AppendPairs(param->EditRangesList(), ranges);
    if (!fixed.empty())
        AppendPairs(param->EditFixedList(), fixed);
    return param;
}

// A parameter N 1 of a data type with a Data Size, so that only the value checks speak, and
// the given Minimum, Maximum and Default Value.
inline std::unique_ptr<ParamEntry> MakeTypedParam(int kind, int code, const std::string& minimum,
                                                  const std::string& maximum, const std::string& defaultValue,
                                                  const Pairs& enums = {}, const Pairs& ranges = {},
                                                  const Pairs& fixed = {})
{
    return MakeParam(kind, 1,
                     {{PF_DataType, std::to_string(code)},
                      {PF_DataSize, "4"},
                      {PF_MinimumValue, minimum},
                      {PF_MaximumValue, maximum},
                      {PF_DefaultValue, defaultValue}},
                     enums, ranges, fixed);
}

// Appends a language without comments to a STRINGI value, which starts with its two header
// comments when empty.
inline void AddLanguage(EDSSTRINGIData& value, const std::string& code, const std::string& text)
{
    std::vector<std::string> strings = value.GetStrings();
    if (strings.empty())
        strings = {"", ""};
    for (const std::string& s :
         {std::string(), std::string(), std::string(), code, std::string(), std::string(), std::string("0xD0"),
          std::string(), std::string(), std::string("4"), std::string(), std::string(), text, std::string()})
        strings.push_back(s);
    value.SetStrings(strings);
}

// A document for the checks: its [EnumPar] flag is what they read.
struct ParamCheckDoc {
    RecordingHost host;
    CTARNODoc doc{host};

    Lines Check(ParamEntry& param)
    {
        CErrorLog log;
        param.Validate(&log, &doc);
        return LogLines(log);
    }
};

// The messages of Param1 as ProxiedParam1 words them: its keyword and those of its lists (the
// ranges check names a pair "ProxiedRange1").
inline Lines UnderProxiedKeyword(const Lines& lines)
{
    Lines renamed;
    for (std::string line : lines) {
        line = ReplaceAll(line, kP, kX);
        line = ReplaceAll(line, "[Params] - Enum1", "[Params] - ProxiedEnum1");
        line = ReplaceAll(line, "[Params] - Ranges1", "[Params] - ProxiedRange1");
        renamed.push_back(ReplaceAll(line, "[Params] - Fixed1", "[Params] - ProxiedFixed1"));
    }
    return renamed;
}

// Checks the parameter that make(kind) builds as Param1 and as ProxiedParam1: the strict check
// gives strict, the lenient one lenient (unset: the strict messages under ProxiedParam1).
template <typename Make>
void ExpectStrictAndLenient(const std::string& name, Make make, const Lines& strict,
                            const std::optional<Lines>& lenient)
{
    for (int kind : {kParamN, kProxiedParamN}) {
        ParamCheckDoc check;
        std::unique_ptr<ParamEntry> param = make(kind);
        Lines expected = kind == kParamN ? strict : lenient.value_or(UnderProxiedKeyword(strict));
        EXPECT_EQ(check.Check(*param), expected) << name << (kind == kParamN ? " (strict)" : " (lenient)");
    }
}

// Messages the value checks of several families share, after the entry's prefix.
inline const std::string kOrder = " - Minimum Value > Maximum Value.";
inline const std::string kOutOfRange = " - Default Value is out of range.";
inline const std::string kRequired = " - Default Value: This required field is empty.";

// One row of a table of value checks: a parameter of a data type with its Minimum, Maximum and
// Default Value, enumeration, ranges and descriptor, and the messages of both checks.
struct ValueCase {
    const char* name;
    int code;
    std::string minimum;
    std::string maximum;
    std::string defaultValue;
    Pairs enums;
    Pairs ranges;
    std::string descriptor;
    Lines strict;
    std::optional<Lines> lenient;  // unset: the strict messages under ProxiedParam1
};

inline void ExpectValueCases(const std::vector<ValueCase>& cases)
{
    for (const ValueCase& c : cases) {
        auto make = [&](int kind) {
            auto param = MakeTypedParam(kind, c.code, c.minimum, c.maximum, c.defaultValue, c.enums, c.ranges);
            if (!c.descriptor.empty())
                param->SetField(PF_Descriptor, c.descriptor);
            return param;
        };
        ExpectStrictAndLenient(c.name, make, c.strict, c.lenient);
    }
}

// The same for the types whose checks read no list: the bounds and the Default alone.
struct BoundsCase {
    const char* name;
    int code;
    std::string minimum;
    std::string maximum;
    std::string defaultValue;
    Lines strict;
    std::optional<Lines> lenient;
};

inline void ExpectBoundsCases(const std::vector<BoundsCase>& cases)
{
    for (const BoundsCase& c : cases) {
        auto make = [&](int kind) { return MakeTypedParam(kind, c.code, c.minimum, c.maximum, c.defaultValue); };
        ExpectStrictAndLenient(c.name, make, c.strict, c.lenient);
    }
}
