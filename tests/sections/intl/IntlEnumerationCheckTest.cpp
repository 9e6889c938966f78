// The check of a translated enumeration against its parameter: values of the parameter's type
// within its Minimum and Maximum (bit numbers for the bit string types, the range widened by
// Descriptor bit 8 or for a ProxiedParamN), no value twice, strings with a language, and the
// values of the parameter's own enumeration; the messages in their order.

#include "sections/intl/IntlFixtures.h"

#include "model/CErrorLog.h"
#include "model/FieldValueChecker.h"
#include "sections/params/ParamEntry.h"

#include <gtest/gtest.h>

namespace {

// One value of the translated enumeration with the language of its string. The default lets most
// cases name the value alone.
struct Pair {
    std::string value;
    std::string code = "eng";  // no language when empty
};

struct Case {
    const char* name;
    int kind;  // EK_Normal, EK_Proxy, EK_Proxied
    std::string dataType;
    std::string min;
    std::string max;
    std::string descriptor;
    // The values of the parameter's own enumeration, against which the pairs are compared. When it
    // is empty the parameter has no enumeration at all, which is a warning of its own.
    Strings paramValues;
    std::vector<Pair> pairs;
    Strings findings;
};

std::unique_ptr<EDSSTRINGIData> StringOf(const std::string& code)
{
    auto value = std::make_unique<EDSSTRINGIData>();
    // Two strings stand ahead of the languages, and a value holding just these has no language.
    std::vector<std::string> strings = {"", ""};
    // Each language takes fourteen strings. Counted from one, the code is the 4th, the structure
    // the 7th, the character set the 10th and the text the 13th; the others are left empty.
    if (!code.empty())
        strings.insert(strings.end(), {"", "", "", code, "", "", "0xD0", "", "", "4", "", "", "text", ""});
    value->SetStrings(strings);
    return value;
}

Strings CheckEnumeration(const Case& c)
{
    // Parameter and translation are built by hand, without a document or a load, so a case can
    // hold bounds and types without the reader's repairs coming between.
    ParamEntry param(EntryKindValue(c.kind), 5);
    // The stem has to suit the kind, since the messages are formed from it: "ProxyParam" with
    // number 5 is reported as ProxyEnum5.
    param.m_strKeywordStem = c.kind == EK_Proxy ? "ProxyParam" : c.kind == EK_Proxied ? "ProxiedParam" : "Param";
    param.SetField(PF_DataType, c.dataType);
    param.SetField(PF_MinimumValue, c.min);
    param.SetField(PF_MaximumValue, c.max);
    param.SetField(PF_Descriptor, c.descriptor);
    for (const std::string& value : c.paramValues)
        AppendPair(param.m_enumList, value, "text");
    InternationalizationEntry entry;
    entry.m_strKeywordStem = param.m_strKeywordStem;
    entry.m_nNumber = 5;
    // The low byte is the section kind of [Params] and the kind of parameter is put on top. A
    // ParamN read from a file has 0x020A here.
    entry.m_dwTargetKind = 0x000A | static_cast<ItemKind>(EntryKindValue(c.kind));
    // The link is made in both directions, as the load leaves it; the check reaches the type,
    // bounds and enumeration of the parameter through it.
    entry.AddLink(&param);
    param.AddLink(&entry);
    for (const Pair& pair : c.pairs) {
        IntlEnumPair made;
        made.m_strValue = pair.value;
        made.m_pString = StringOf(pair.code);
        entry.m_Enumeration.m_pairs.push_back(std::move(made));
    }
    CErrorLog log;
    entry.ValidateEnumeration(&log, nullptr);
    return Findings(log);
}

// Takes the wording from the checker itself, so the case pins down that its message is passed on
// and not what it says. The checker wants the full type code 0xC7, where the parameter of that
// case stores 7.
std::string CheckerMessage(const std::string& text, int type)
{
    std::string message;
    FieldValueChecker::CheckFieldValue(text, type, message);
    return message;
}

const std::string E = "Error: [Internationalization] - Enum5";
const std::string W = "Warning: [Internationalization] - Enum5";
const std::string kDiffer = W + " - Enumeration values differ from the corresponding entry in [Params].";
const std::string kNoParamEnum = W + " - Corresponding enumeration in [Params] does not exist.";
const std::string kTooMany = E + " - Too many enumeration STRINGIs (There may be one STRINGI for each value from the "
                                 "minimum to the maximum).";

// The form for number types. For bit strings the message adds the bits allowed, such as (4-7).
std::string OutOfRange(const std::string& value)
{
    return E + " = ... " + value + ", {...} ...; : Enumeration Value is out of range.";
}

}  // namespace

// The findings come in a fixed order: too many pairs, then the faults of each pair in turn, then
// the comparison with [Params]. A value out of range is not remembered for the duplicate test, so
// 10 given twice is out of range twice and no duplicate.
TEST(IntlEnumerationCheckTest, ValuesAgainstTheParameter)
{
    // With Minimum 1 and Maximum 3 there may be three pairs; Descriptor bit 8 lets 0 and 200
    // through but leaves the limit at three, so five pairs are too many. For a BYTE the bounds
    // 0x10 to 0xFF mean bits 4 to 7, hence four pairs, and 3 is out of range. The whole ULINT
    // range has 2^64 values, a count that does not fit into 64 bits, and it must not be taken for
    // a limit of zero. Equal enumerations may differ in order and spelling: 0x01 equals 1.
    const Case cases[] = {
        {"one value spelled twice", EK_Normal, "7", "0", "100", "0", {"16"}, {{"16"}, {"0x10"}},
         {E + " - Duplicate Enumeration Value (16).", kDiffer}},
        {"SINT 0xFF is -1", EK_Normal, "2", "", "", "0", {"-1", "1"}, {{"-1"}, {"0xFF"}},
         {E + " - Duplicate Enumeration Value (-1)."}},
        {"empty bounds take the type's", EK_Normal, "3", "", "", "0", {}, {{"-32768"}, {"32767"}, {"0"}},
         {kNoParamEnum}},
        {"widened by Descriptor bit 8, counted without", EK_Normal, "6", "1", "3", "0x0100", {"0", "1", "2", "3", "200"},
         {{"0"}, {"1"}, {"2"}, {"3"}, {"200"}}, {kTooMany}},
        {"a ProxiedParamN widens", EK_Proxied, "6", "1", "3", "0", {"0"}, {{"0"}}, {}},
        {"BOOL never widens", EK_Normal, "1", "0", "0", "0x0100", {"0"}, {{"1"}}, {OutOfRange("1"), kDiffer}},
        {"Min above Max: no pair is examined", EK_Normal, "7", "5", "2", "0", {"1"}, {{"1", ""}, {"x"}}, {}},
        {"Min above Max without enumeration", EK_Normal, "7", "5", "2", "0", {}, {{"1"}}, {kNoParamEnum}},
        {"an empty value", EK_Normal, "7", "0", "9", "0", {"1"}, {{"", ""}},
         {E + " - Enumeration Value is missing.",
          E + " = ... , {} ...; : International Enumeration does not contain any internationalized strings."}},
        {"out of range twice, no duplicate", EK_Normal, "7", "0", "9", "0", {"1"}, {{"10"}, {"10"}},
         {OutOfRange("10"), OutOfRange("10"), kDiffer}},
        {"bits 4 to 7 of a BYTE", EK_Normal, "17", "0x10", "0xFF", "0", {"4"},
         {{"3"}, {"4"}, {"5"}, {"6"}, {"7"}},
         {E + " - Too many enumeration STRINGIs (There may be one STRINGI for each bit from bit 4 to bit 7).",
          E + " = ... 3, {...} ...; : Enumeration Value is out of range (4-7).", kDiffer}},
        {"counts differ", EK_Normal, "7", "0", "9", "0", {"0", "1", "2"}, {{"0"}, {"1"}}, {kDiffer}},
        {"same values", EK_Normal, "7", "0", "9", "0", {"0", "0x01"}, {{"1"}, {"0"}}, {}},
        {"Module", EK_Proxy, "31", "", "", "0", {"1"}, {{"zz"}, {"a b"}},
         {"Warning: [Internationalization] - ProxyEnum5 - Enumeration values cannot be checked as Data Type is 'Module'.",
          "Error: [Internationalization] - ProxyEnum5 = ... a b, {...} ...; : Invalid Field Value. It cannot be written "
          "as read.",
          "Warning: [Internationalization] - ProxyEnum5 - Enumeration values differ from the corresponding entry in "
          "[Params]."}},
        {"not specified", EK_Proxied, "0", "", "", "0", {"1", "2"}, {{"7"}, {"8"}},
         {"Warning: [Internationalization] - ProxiedEnum5 - Enumeration values cannot be checked as Data Type is not "
          "specified."}},
        {"REAL: nothing examined", EK_Normal, "10", "", "", "0", {}, {{"1.5", ""}}, {kNoParamEnum}},
        {"REAL with an enumeration", EK_Normal, "10", "", "", "0", {"1"}, {{"1.5", ""}}, {}},
        {"the whole ULINT range", EK_Normal, "9", "", "", "0", {}, {{"0"}, {"0xFFFFFFFFFFFFFFFF"}, {"18446744073709551615"}},
         {E + " - Duplicate Enumeration Value (18446744073709551615).", kNoParamEnum}},
        {"the whole LINT range", EK_Normal, "5", "", "", "0", {}, {{"-9223372036854775808"}, {"9223372036854775807"}},
         {kNoParamEnum}},
        {"LINT bounds of one value", EK_Normal, "5", "-9223372036854775808", "-9223372036854775808", "0", {},
         {{"-9223372036854775808"}, {"0"}}, {kTooMany, OutOfRange("0"), kNoParamEnum}},
        {"a value of another type", EK_Normal, "7", "0", "9", "0", {"1"}, {{"abc"}},
         {E + " = ... abc, {...} ...; : " + CheckerMessage("abc", 0xC7)}},
        {"a string without language", EK_Normal, "7", "0", "9", "0", {"1"}, {{"1", ""}},
         {E + " = ... 1, {} ...; : International Enumeration does not contain any internationalized strings."}},
        {"the string's own check", EK_Normal, "7", "0", "9", "0", {"1"}, {{"1", "en"}},
         {E + " = ... 1, {...} ...: Language Code (\"en\") has wrong data type (shall be Common Language Code from ISO "
              "639-2/T)."}},
    };
    // The comparison is of whole lists, so an additional or misplaced finding fails the case too.
    for (const Case& c : cases)
        EXPECT_EQ(CheckEnumeration(c), c.findings) << c.name;
}
