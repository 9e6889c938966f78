// The section check asks of a parameter field's stored text whether its written text surely
// reads back, and builds the written text only when it cannot tell. A "surely" must never be
// wrong: for every data type, every field and texts that stretch each notation of the writer,
// the written text then reads back as one value.

#include "ParamFixtures.h"

#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamReadBack.h"
#include "sections/params/ParamWrittenTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ParamReadBack;
namespace Written = ParamWrittenTexts;

// Plain values in the notations of the types, and texts with every character the reader
// treats apart: blanks, separators, quotes (escaped or not), backslashes, line breaks, braces,
// comment signs and the L prefix.
const std::vector<std::string> kTexts = {
    "", "0", "0x00FF", "0b0101", "-1.5E+10", ".5", "5.", "1e5", "E", ".e", "-", "+", "L", "Module",
    "INFINITY", "-INFINITY", "2000-01-01", "12:00:00.000", "2001-02-03-04:05:06.007", "1d02h03m04.000005s",
    "T#1s", "Speed", "20 04 24 01", "\"20 04 24 01\"", " 1", "1 ", "1 2", "1,2", "1;", "\t", "{1}", "{", "}",
    "{0,\"a\"}", "$ note", "a$b", "\"", "\"\"", "\"a\"", "\"a\"b\"", "a\"b", "L\"x\"", "Lx\"", "a\\", "a\\\\",
    "\\\"", "a\\\"b", "\\\\\"", "a\\nb", "a\\n", "\\n\"", "a\rb", "a\nb", "a\r\nb", "\"a\nb\"", "\\\n",
};

struct Shape {
    int kind;
    uint32_t moduleFields;
    uint32_t descriptorModuleBits;
};

constexpr Shape kShapes[] = {
    {kParamN, 0, 0},
    {kProxiedParamN, 0, 0},
    // A ProxyParamN with fields given as Module, and descriptor bits as M.
    {kProxyParamN, 0x00F0'0FF8, 0x0003},
};

std::string WrittenText(const ParamEntry& param, int field, bool obsoleteCodes)
{
    if (field == PF_IntlParameterName || field == PF_IntlEngineeringUnits || field == PF_IntlHelpString)
        return Written::InternationalLine(param, field);
    return Written::Field(param, field, obsoleteCodes);
}

// Every parameter of one shape, data type and one field given one of the texts, to visit.
template <class Visit>
void ForEachOneFieldParam(Visit&& visit)
{
    for (const Shape& shape : kShapes) {
        for (int code = DT_NotSpecified; code <= DT_Module; ++code) {
            for (int field = PF_LinkPathSize; field <= PF_IntlHelpString; ++field) {
                if (field == PF_DataType)
                    continue;
                for (const std::string& text : kTexts) {
                    auto param = MakeParam(shape.kind, 1, {{PF_DataType, std::to_string(code)}, {field, text}});
                    param->m_dwModuleFieldMask = shape.moduleFields;
                    param->m_dwDescriptorModuleMask = shape.descriptorModuleBits;
                    visit(*param, shape, code, field, text);
                }
            }
        }
    }
}

TEST(ParamReadBackTest, WhatSurelyReadsBackDoesInEveryTypeAndField)
{
    int sure = 0;
    ForEachOneFieldParam([&](const ParamEntry& param, const Shape& shape, int code, int field, const std::string& text) {
        if (!SurelyReadsBack(param, field))
            return;
        ++sure;
        for (bool obsoleteCodes : {false, true}) {
            const std::string written = WrittenText(param, field, obsoleteCodes);
            EXPECT_TRUE(Written::ReadsBackAsOneValue(written))
                << "field " << field << ", type " << code << ", kind " << shape.kind << ": [" << text
                << "] written [" << written << "]";
        }
    });
    // The answer is useful: most of the plain texts are known at once.
    EXPECT_GT(sure, 10000);
}

TEST(ParamReadBackTest, WordsNumbersAndTextsThatQuoteAsTheyStand)
{
    for (const std::string& text : kTexts) {
        if (IsWordOrNumber(text)) {
            EXPECT_TRUE(Written::ReadsBackAsOneValue(text)) << "[" << text << "]";
        }
        if (QuotesAsItStands(text)) {
            EXPECT_TRUE(Written::ReadsBackAsOneValue(Written::Quoted(text))) << "[" << text << "]";
        }
    }
    for (const char* text : {"", "0x0000", "-1.5E+10", "2000-01-01", "Module"})
        EXPECT_TRUE(IsWordOrNumber(text)) << text;
    for (const char* text : {" 1", "1 2", "1,2", "12:00:00", "{1}", "\"a\"", "a$b"})
        EXPECT_FALSE(IsWordOrNumber(text)) << text;
    for (const char* text : {"", "Speed", "20 04 24 01", "{1}, $x; 'y'"})
        EXPECT_TRUE(QuotesAsItStands(text)) << text;
    for (const char* text : {"a\"b", "a\\nb", "a\\", "a\rb", "a\nb"})
        EXPECT_FALSE(QuotesAsItStands(text)) << text;
}

// What the entry's check hands the section check as known must be so: for every kind, data
// type, field and text, a field marked known surely reads back, and so does every item of an
// enumeration marked known (as the strings stand in [EnumPar] or not).
TEST(ParamReadBackTest, WhatTheEntryCheckKnowsSurelyReadsBack)
{
    int known = 0;
    ForEachOneFieldParam([&](ParamEntry& param, const Shape& shape, int code, int field, const std::string& text) {
        const Known found = param.ValidateAs(StemOf(shape.kind) + "1", nullptr, nullptr);
        for (int f = PF_LinkPathSize; f <= PF_IntlHelpString; ++f) {
            if ((found & FieldBit(f)) == 0)
                continue;
            ++known;
            EXPECT_TRUE(SurelyReadsBack(param, f))
                << "field " << f << " after field " << field << " [" << text << "], type " << code << ", kind "
                << shape.kind;
        }
    });
    EXPECT_GT(known, 100000);

    // Enumeration items: each text as a value and as a string, beside a plain item.
    int knownLists = 0;
    for (bool enumPar : {false, true}) {
        for (int kind : {kParamN, kProxyParamN, kProxiedParamN}) {
            for (int code : {DT_BOOL, DT_SINT, DT_UINT, DT_UDINT, DT_LINT, DT_REAL, DT_STRING, DT_BYTE, DT_WORD}) {
                for (const std::string& text : kTexts) {
                    for (const Pairs& items : {Pairs{{"0", "Off"}, {text, "On"}}, Pairs{{"0", "Off"}, {"1", text}}}) {
                        ParamCheckDoc check;
                        AccessEnumParFlag(&check.doc, enumPar, true);
                        auto param = MakeParam(kind, 1, {{PF_DataType, std::to_string(code)}}, items);
                        if ((param->ValidateAs(StemOf(kind) + "1", nullptr, &check.doc) & kEnumItems) == 0)
                            continue;
                        ++knownLists;
                        for (const auto& [value, string] : items) {
                            EXPECT_TRUE(QuotesAsItStands(string)) << "[" << string << "], type " << code;
                            if (!enumPar || kind != kParamN) {
                                EXPECT_TRUE(IsWordOrNumber(value)) << "[" << value << "], type " << code;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(knownLists, 100);
}

// A plain parameter is known whole: the section check asks nothing again.
TEST(ParamReadBackTest, ThePlainParameterIsKnownWhole)
{
    for (int kind : {kParamN, kProxyParamN, kProxiedParamN}) {
        auto param = MakeParam(kind, 1,
                               {{PF_LinkPathSize, "6"},
                                {PF_LinkPath, "\"20 04 24 01 30 03\""},
                                {PF_Descriptor, "0x0010"},
                                {PF_DataType, std::to_string(DT_UINT)},
                                {PF_DataSize, "2"},
                                {PF_ParameterName, "Output Size"},
                                {PF_UnitsString, "ms"},
                                {PF_HelpString, "The size of the output (bytes)"},
                                {PF_MinimumValue, "0"},
                                {PF_MaximumValue, "504"},
                                {PF_DefaultValue, "16"},
                                {PF_ScalingMultiplier, "1"},
                                {PF_ScalingDivisor, "1"},
                                {PF_ScalingBase, "1"},
                                {PF_ScalingOffset, "0"},
                                {PF_DecimalPrecision, "0"}},
                               {{"0", "Off"}, {"1", "On, slow"}});
        const Known found = param->ValidateAs(StemOf(kind) + "1", nullptr, nullptr);
        for (int field = PF_LinkPathSize; field <= PF_IntlHelpString; ++field)
            if (field != PF_DataType) {
                EXPECT_NE(found & FieldBit(field), 0u) << "field " << field << ", kind " << kind;
            }
        EXPECT_NE(found & kEnumItems, 0u) << "kind " << kind;
    }
}

TEST(ParamReadBackTest, TheLinkPathIsJudgedBetweenItsStoredQuotes)
{
    auto quoted = MakeParam(kParamN, 1, {{PF_LinkPath, "\"20 04 24 01\""}});
    EXPECT_TRUE(SurelyReadsBack(*quoted, PF_LinkPath));
    auto inner = MakeParam(kParamN, 1, {{PF_LinkPath, "\"20 \"04\" 24\""}});
    EXPECT_FALSE(SurelyReadsBack(*inner, PF_LinkPath));
    auto intl = MakeParam(kParamN, 1, {{PF_IntlHelpString, "{1,{\"eng\",0xDA,4,\"Help\"}}"}});
    EXPECT_TRUE(SurelyReadsBack(*intl, PF_IntlParameterName));
    EXPECT_FALSE(SurelyReadsBack(*intl, PF_IntlHelpString));
}

}  // namespace
