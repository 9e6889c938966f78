// The section check judges a plain ParamN at a glance and runs its full check only when the
// glance cannot tell. A glance that passes must be right: the full check of the same parameter
// logs nothing, hands back the same known texts and tidies the entry the same way. Each case
// below is checked both ways, one field, list or descriptor apart from a plain parameter.

#include "ParamFixtures.h"

#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamPlainCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ParamReadBack::Known;

// Numbers at the edges of the integer types and of the plain forms, and texts the full field
// checks read apart: signs, blanks, hexadecimal and binary forms, quotes, backslashes, line
// breaks, the keyword Module.
const std::vector<std::string> kTexts = {
    "", "0", "1", "2", "7", "127", "128", "255", "256", "32767", "32768", "65535", "65536", "999999999",
    "1000000000", "2147483647", "2147483648", "4294967295", "4294967296", "-1", "-128", "-129", "+1", "00001",
    "0x", "0x10", "0xFF", "0x7FFFFFFF", "0x80000000", "0XfF", "0b101", " 5", "5 ", "\t5", "5\t", "1.5", "1e3",
    "12abc", "abc", "Module", "Speed", "20 04 24 01", "\"20 04 24 01\"", "\"\"", "\"", "a\"b", "a\\b", "a\rb",
    "a\nb", "{1}", "-0", "-", "-007", "-32768", "-32769", "-100000", "-2147483648", "-2147483649", "-999999999",
    "-1000000000", "0123456789", "3000000000", "4294967295 ",
};

// The fields of a plain parameter of type code: each passes the glance.
FieldTexts PlainFields(int code)
{
    return {{PF_LinkPathSize, "4"},       {PF_LinkPath, "\"20 04 24 01\""},
            {PF_Descriptor, "0"},         {PF_DataType, std::to_string(code)},
            {PF_DataSize, "1"},           {PF_ParameterName, "Speed"},
            {PF_UnitsString, "rpm"},      {PF_HelpString, "Motor speed, see 'Ramp'"},
            {PF_MinimumValue, "0"},       {PF_MaximumValue, "1"},
            {PF_DefaultValue, "1"},       {PF_ScalingMultiplier, "1"},
            {PF_ScalingDivisor, "1"},     {PF_ScalingBase, "1"},
            {PF_ScalingOffset, "0"},      {PF_DecimalPrecision, "0"}};
}

// The integer and bit-string types, which the glance looks at.
const int kGlancedCodes[] = {DT_BOOL, DT_SINT,  DT_INT,   DT_DINT, DT_LINT, DT_USINT, DT_UINT,
                             DT_UDINT, DT_ULINT, DT_STIME, DT_BYTE, DT_WORD, DT_DWORD, DT_LWORD};

// Checks the parameter make() builds at a glance and in full, with the strings in [EnumPar]
// or not. Returns whether the glance passed.
template <typename Make>
bool ExpectGlanceAgrees(const std::string& name, Make make, bool enumPar)
{
    ParamCheckDoc check;
    AccessEnumParFlag(&check.doc, enumPar, true);
    std::unique_ptr<ParamEntry> glanced = make();
    std::unique_ptr<ParamEntry> checked = make();
    Known glance = 0;
    const bool passed = ParamPlainCheck::Passes(*glanced, enumPar, glance);
    CErrorLog log;
    const Known full = checked->ValidateAs("Param1", &log, &check.doc);
    const std::string where = name + (enumPar ? " ([EnumPar])" : "");
    if (passed) {
        EXPECT_EQ(LogLines(log), Lines{}) << where;
        EXPECT_EQ(glance, full) << where;
    } else {
        // The full check follows a glance that could not tell, on the entry as the glance left
        // it.
        CErrorLog after;
        EXPECT_EQ(glanced->ValidateAs("Param1", &after, &check.doc), full) << where;
        EXPECT_EQ(LogLines(after), LogLines(log)) << where;
    }
    for (int field = PF_LinkPathSize; field <= PF_IntlHelpString; ++field)
        EXPECT_EQ(glanced->GetField(field), checked->GetField(field)) << where << ", field " << field;
    return passed;
}

TEST(ParamPlainCheckTest, AGlanceThatPassesAgreesWithTheFullCheckForEveryFieldAndText)
{
    int passed = 0;
    int cases = 0;
    // Without and with the scaling bits, whose check reads the factors.
    for (const char* descriptor : {"0", "0x0044"}) {
        for (int code = DT_NotSpecified; code <= DT_Module; ++code) {
            for (int field = PF_LinkPathSize; field <= PF_IntlHelpString; ++field) {
                for (const std::string& text : kTexts) {
                    auto make = [&] {
                        FieldTexts fields = PlainFields(code);
                        fields.emplace_back(PF_Descriptor, descriptor);
                        fields.emplace_back(field, text);
                        return MakeParam(kParamN, 1, fields);
                    };
                    const std::string name = "type " + std::to_string(code) + ", field " + std::to_string(field) +
                                             " [" + text + "], descriptor " + descriptor;
                    for (bool enumPar : {false, true}) {
                        ++cases;
                        passed += ExpectGlanceAgrees(name, make, enumPar) ? 1 : 0;
                    }
                }
            }
        }
    }
    // The glance is useful: most plain texts of the integer types pass it without the scaling bits.
    EXPECT_GT(passed, cases / 40);
}

// Descriptors, bounds and enumerations together, for every integer and bit-string type.
TEST(ParamPlainCheckTest, AGlanceThatPassesAgreesWithTheFullCheckForListsAndDescriptors)
{
    const std::vector<Pairs> enumerations = {
        {},
        {{"0", "Off"}, {"1", "On"}},
        {{"1", "On"}, {"0", "Off"}},
        {{"0", "Off"}, {"0", "Again"}},
        {{"16", "a"}, {"0x10", "b"}},
        {{"0x10", "a"}, {"16", "b"}},
        {{"0", "a"}, {"2", "b"}, {"1", "c"}},
        {{"0", "a"}, {"", "b"}},
        {{"0", "a"}, {"-1", "b"}},
        {{"0", "a"}, {"200", "b"}},
        {{"0", "a"}, {"300", "b"}},
        {{"0", "a"}, {"70000", "b"}},
        {{"0", "a\"b"}},
        {{"0", "a\\b"}},
        {{"0", ""}},
        {{"0", "Line\r\nbreak"}},
        {{" 1", "a"}},
        {{"abc", "a"}},
    };
    // Longer lists: ascending past the values kept in place, and with a repeat at the end.
    Pairs longList;
    for (int value = 0; value < 40; ++value)
        longList.emplace_back(std::to_string(value), "Item " + std::to_string(value));
    Pairs repeated = longList;
    repeated.emplace_back("3", "Again");
    const std::vector<std::vector<Pairs>> lists = {enumerations, {longList, repeated}};

    struct Bounds {
        const char* minimum;
        const char* maximum;
        const char* defaultValue;
    };
    const Bounds bounds[] = {{"0", "1", "1"},     {"0", "255", "5"},    {"", "", "0"},   {"", "100", "7"},
                             {"10", "", "10"},    {"5", "1", "1"},      {"0", "1", "2"}, {"0", "1", ""},
                             {"0", "1", " 1"},    {"0", "1", "1 "},     {"1", "2", "0"}, {"0", "0x7F", "0x10"},
                             {"0", "39", "0"},    {"0", "70000", "0"},  {"4", "0x80", "4"}, {"0", "7", "8"},
                             {"128", "4", "4"},   {"-5", "5", "-5"},    {"-5", "5", "-6"}, {"-10", "-20", "-15"},
                             {"-20", "-10", "-15"}, {"-32768", "32767", "-32768"}, {"-129", "0", "-1"},
                             {"0", "4294967295", "4294967295"}, {"1", "4294967294", "4294967295"}};
    const char* descriptors[] = {"0", "0x0100", "0x0800", "0x8000", "0x0400", "0x0004", "0x0040", "2048", " 0", "-"};
    const char* linkPaths[] = {"", "\"20 04 24 01\""};

    int passed = 0;
    for (int code : kGlancedCodes) {
        for (const std::vector<Pairs>& group : lists) {
            for (const Pairs& enums : group) {
                for (const Bounds& b : bounds) {
                    for (const char* descriptor : descriptors) {
                        for (const char* linkPath : linkPaths) {
                            auto make = [&] {
                                FieldTexts fields = PlainFields(code);
                                fields.insert(fields.end(), {{PF_MinimumValue, b.minimum},
                                                             {PF_MaximumValue, b.maximum},
                                                             {PF_DefaultValue, b.defaultValue},
                                                             {PF_Descriptor, descriptor},
                                                             {PF_LinkPath, linkPath}});
                                return MakeParam(kParamN, 1, fields, enums);
                            };
                            const std::string name = "type " + std::to_string(code) + ", " +
                                                     std::to_string(enums.size()) + " items, bounds " +
                                                     b.minimum + ".." + b.maximum + " [" + b.defaultValue +
                                                     "], descriptor [" + descriptor + "], path [" + linkPath + "]";
                            for (bool enumPar : {false, true})
                                passed += ExpectGlanceAgrees(name, make, enumPar) ? 1 : 0;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(passed, 1000);
}

// The Descriptor and the Data Type as the reader stores them (0x and four digits, a code of one
// or two digits) are read apart from their other writings: each writing, right or not quite,
// agrees with the full check.
TEST(ParamPlainCheckTest, StoredDescriptorsAndTypeCodesAgreeWithTheFullCheckInEveryWriting)
{
    const char* descriptors[] = {"0x0000", "0x0100", "0x0800", "0x0a00", "0x0A00", "0X0800", "0x0G00", "0x08 0",
                                 "0x00000800", "0x800", "0x-800", "0x8000", "0xFFFF", "0x0004"};
    const Pairs enums = {{"0", "Off"}, {"200", "On"}};
    int passed = 0;
    for (int code : kGlancedCodes) {
        const std::string number = std::to_string(code);
        for (const std::string& type : {number, "0" + number, number + "x", " " + number, number + "0", "x" + number}) {
            for (const char* descriptor : descriptors) {
                auto make = [&] {
                    FieldTexts fields = PlainFields(code);
                    fields.insert(fields.end(), {{PF_DataType, type}, {PF_Descriptor, descriptor}});
                    return MakeParam(kParamN, 1, fields, enums);
                };
                const std::string name = "type [" + type + "], descriptor [" + descriptor + "]";
                for (bool enumPar : {false, true})
                    passed += ExpectGlanceAgrees(name, make, enumPar) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(passed, 100);
}

// What the glance must pass: plain parameters of every integer and bit-string type, with and
// without a rising enumeration, and what it must leave to the full check.
TEST(ParamPlainCheckTest, PlainParametersPassAndTheRestIsLeftToTheFullCheck)
{
    for (int code : kGlancedCodes) {
        for (const Pairs& enums : {Pairs{}, Pairs{{"0", "Off"}, {"1", "On"}}}) {
            // The Maximum of a bit string spans its bits 0 to 7.
            FieldTexts fields = PlainFields(code);
            if (code >= DT_BYTE && code <= DT_LWORD)
                fields.emplace_back(PF_MaximumValue, "255");
            auto param = MakeParam(kParamN, 1, fields, enums);
            Known known = 0;
            EXPECT_TRUE(ParamPlainCheck::Passes(*param, false, known)) << "type " << code;
            EXPECT_EQ(known & ParamReadBack::kEnumItems, enums.empty() ? 0u : ParamReadBack::kEnumItems);
        }
    }
    // With the Scaling bit and factors above 0, negative bounds of a signed type, the whole
    // range of UDINT: the bounds the field check reads apart are not known to read back.
    struct Passed {
        int code;
        FieldTexts fields;
        Known unknown;
    };
    const Known bounds = ParamReadBack::FieldBit(PF_MinimumValue) | ParamReadBack::FieldBit(PF_DefaultValue);
    const std::vector<Passed> passes = {
        {DT_UINT, {{PF_Descriptor, "0x0004"}, {PF_ScalingMultiplier, "2"}}, 0},
        {DT_INT, {{PF_MinimumValue, "-32768"}, {PF_MaximumValue, "32767"}, {PF_DefaultValue, "-32768"}}, bounds},
        {DT_DINT, {{PF_MinimumValue, "-100000"}, {PF_MaximumValue, "100000"}, {PF_DefaultValue, "-100000"}}, bounds},
        {DT_UDINT,
         {{PF_MaximumValue, "4294967295"}, {PF_DefaultValue, "0"}},
         ParamReadBack::FieldBit(PF_MaximumValue)},
    };
    for (const Passed& c : passes) {
        FieldTexts fields = PlainFields(c.code);
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        auto param = MakeParam(kParamN, 1, fields);
        Known known = 0;
        EXPECT_TRUE(ParamPlainCheck::Passes(*param, false, known)) << "type " << c.code;
        EXPECT_EQ(known & c.unknown, 0u) << "type " << c.code;
        EXPECT_TRUE(ExpectGlanceAgrees("type " + std::to_string(c.code), [&] { return MakeParam(kParamN, 1, fields); },
                                       false));
    }
    struct Left {
        const char* name;
        FieldTexts fields;
        Pairs ranges;
        Pairs fixed;
    };
    const std::vector<Left> left = {
        {"a real type", {{PF_DataType, std::to_string(DT_REAL)}}, {}, {}},
        {"no data type", {{PF_DataType, "0"}}, {}, {}},
        {"a ranges list", {}, {{"0", "1"}}, {}},
        {"a fixed list", {}, {}, {{"0", "1"}}},
        {"an international name", {{PF_IntlParameterName, "{1,{\"eng\",0xDA,4,\"Speed\"}}"}}, {}, {}},
        {"a scaling link", {{PF_MultiplierLink, "2"}}, {}, {}},
        {"no Data Size", {{PF_DataSize, ""}}, {}, {}},
        {"no Default", {{PF_DefaultValue, ""}}, {}, {}},
        {"a zero factor with the Scaling bit", {{PF_Descriptor, "0x0004"}, {PF_ScalingBase, "0"}}, {}, {}},
        {"a negative bound of an unsigned type", {{PF_MinimumValue, "-1"}}, {}, {}},
    };
    for (const Left& c : left) {
        FieldTexts fields = PlainFields(DT_UINT);
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        auto param = MakeParam(kParamN, 1, fields, {}, c.ranges, c.fixed);
        Known known = 0;
        EXPECT_FALSE(ParamPlainCheck::Passes(*param, false, known)) << c.name;
    }
}

}  // namespace
