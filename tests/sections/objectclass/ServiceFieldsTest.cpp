// The service field rules of the object class forms: the 256 code items, the stored field
// text, the three modes of the attribute id dialog and the attribute id rule.

#include "model/EDSComplexDataFieldSets.h"
#include "sections/objectclass/ServiceFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Triples = std::vector<std::vector<std::string>>;

// A field set of (text, comment before, comment behind) triples.
EDSComplexDataFieldSets Set(const Triples& triples)
{
    // The order of the triples is the order of the elements: the service code comes first, and the
    // attribute ids or "*" follow it.
    EDSComplexDataFieldSets set;
    for (const auto& t : triples)
        set.AddItem(t[0], t[1], t[2]);
    return set;
}

// Sixteen spaces, the indent that each line of a stored field text starts with, the closing
// brace's line included.
const std::string b16(16, ' ');

}  // namespace

TEST(ServiceFieldsTest, TheCodeItemsNameEveryCodeByItsNameOrItsRange)
{
    struct Case {
        int code;
        const char* item;
    };
    // Most cases sit in pairs on both sides of a border, such as 0x31 and 0x32, 0x4A and 0x4B, or
    // 0x7F and 0x80, so a range that starts or ends one code off is caught.
    const Case cases[] = {
        {0x00, "0x00 - reserved"},
        {0x02, "0x02 - Set_Attributes_All Request"},
        {0x0B, "0x0B - reserved"},
        {0x0E, "0x0E - Get_Attribute_Single"},
        {0x10, "0x10 - Set_Attribute_Single"},
        {0x14, "0x14 - Error Response (used by DeviceNet only)"},
        {0x17, "0x17 - No Operation (NOP)"},
        {0x1C, "0x1C - GroupSync"},
        {0x1D, "0x1D - reserved"},
        {0x31, "0x31 - reserved"},
        {0x32, "0x32 - <Vendor Specific>"},
        {0x4A, "0x4A - <Vendor Specific>"},
        {0x4B, "0x4B - (Object Class Specific)"},
        {0x63, "0x63 - (Object Class Specific)"},
        {0x64, "0x64 - reserved"},
        {0x7F, "0x7F - reserved"},
        {0x80, "0x80 - invalid"},
        {0xFF, "0xFF - invalid"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceFields::CodeItemText(c.code), c.item) << c.code;

    // Every item starts with its own code, so that the index of an item is its code.
    for (int code = 0; code < ServiceFields::kCodeCount; ++code) {
        std::string item = ServiceFields::CodeItemText(code);
        // The first seven characters are the four of the code, as in "0x0E", and the three of " -
        // ".
        EXPECT_EQ(item.substr(0, 7), ServiceFields::CodeText(code) + " - ") << code;
        // More than eight characters means that at least two follow the seven of the prefix, so an
        // item without a name after its code fails.
        EXPECT_GT(item.size(), 8u) << code;
    }
}

TEST(ServiceFieldsTest, AStoredCodeSelectsTheItemOfItsNumberAndACodeAbove0xFFNone)
{
    struct Case {
        const char* text;
        int index;
    };
    // Hexadecimal, decimal and binary texts of one number give one index: "0x0E", "14" and
    // "0b1110" are all 14, and blanks around the number do not matter. A number past the last
    // item, 0x100 = 256, selects nothing (-1), while a text that is no unsigned number falls back
    // to the first item, 0.
    const Case cases[] = {
        {"0x0E", 14}, {"14", 14},     {"0b1110", 14}, {" 0x10 ", 16}, {"0xFF", 255},
        {"0x100", -1}, {"4096", -1},  {"abc", 0},     {"", 0},        {"-1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceFields::CodeIndexOf(c.text), c.index) << c.text;
}

TEST(ServiceFieldsTest, AFieldSetIsStoredInTheLayoutOfTheWriter)
{
    struct Case {
        const char* what;
        Triples set;
        std::string text;
    };
    // One element stands without braces and ends with a line end; several stand in braces, with a
    // comma behind all but the last and no line end behind the closing brace. A comment behind an
    // element is padded to column 40: 16 + 4 + 20 for "0x0E" and 16 + 1 + 23 for "2". Blanks
    // around a text are dropped, quotes are kept.
    const Case cases[] = {
        {"one code", {{"0x0E", "", ""}}, b16 + "0x0E\n"},
        {"a code and an id",
         {{"0x0E", "", ""}, {"1", "", ""}},
         b16 + "{\n" + b16 + "0x0E,\n" + b16 + "1\n" + b16 + "}"},
        {"a quoted word keeps its quotes", {{" \"Run\" ", "", ""}}, b16 + "\"Run\"\n"},
        {"a comment before the first element follows the brace",
         {{"0x0E", "first", ""}, {"*", "", ""}},
         b16 + "{$ first\n" + b16 + "0x0E,\n" + b16 + "*\n" + b16 + "}"},
        {"comments of one element around its line",
         {{"0x0E", "above", "behind"}},
         b16 + "$ above\n" + b16 + "0x0E" + std::string(20, ' ') + "$ behind\n"},
        {"a comment behind a later element",
         {{"0x0E", "", ""}, {"2", "", "two"}},
         b16 + "{\n" + b16 + "0x0E,\n" + b16 + "2" + std::string(23, ' ') + "$ two\n" + b16 + "}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceFields::FormatFieldList(Set(c.set)), c.text) << c.what;
}

TEST(ServiceFieldsTest, ASetOpensInTheModeItHolds)
{
    struct Case {
        Triples set;
        ServiceFields::Mode mode;
    };
    // The "*" makes the mode when it is the second of exactly two elements. With a further id
    // behind it, as in the last case, the set counts as a list.
    const Case cases[] = {
        {{{"0x0E", "", ""}}, ServiceFields::kCodeOnly},
        {{{"0x0E", "", ""}, {"*", "", ""}}, ServiceFields::kEveryAttribute},
        {{{"0x0E", "", ""}, {"1", "", ""}}, ServiceFields::kListedAttributes},
        {{{"0x0E", "", ""}, {"1", "", ""}, {"2", "", ""}}, ServiceFields::kListedAttributes},
        {{{"0x0E", "", ""}, {"*", "", ""}, {"2", "", ""}}, ServiceFields::kListedAttributes},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceFields::ModeOf(Set(c.set)), c.mode) << c.set.size();
}

TEST(ServiceFieldsTest, ChangingTheModeKeepsTheCodeAlone)
{
    // The code and one id carry comments, so that the cases show which comments survive a change
    // of mode and which go with their element.
    const Triples listed = {{"0x0E", "code before", "code behind"}, {"1", "", "one"}, {"2", "", ""}};
    struct Case {
        ServiceFields::Mode to;
        std::vector<std::string> strings;
    };
    // Strings() gives three strings for an element: text, comment before, comment behind. The code
    // alone loses its comments too; with "*" the code keeps them and the new element has none.
    const Case cases[] = {
        {ServiceFields::kCodeOnly, {"0x0E", "", ""}},
        {ServiceFields::kEveryAttribute, {"0x0E", "code before", "code behind", "*", "", ""}},
        {ServiceFields::kListedAttributes,
         {"0x0E", "code before", "code behind", "1", "", "one", "2", "", ""}},
    };
    for (const Case& c : cases) {
        EDSComplexDataFieldSets set = Set(listed);
        // From the listed mode to itself nothing changes; to a new mode the ids go.
        ServiceFields::ChangeMode(set, ServiceFields::kListedAttributes, c.to);
        EXPECT_EQ(set.Strings(), c.strings) << c.to;
    }
    EDSComplexDataFieldSets every = Set({{"0x0E", "", ""}, {"*", "", ""}});
    // Coming from "*", the list starts empty: the "*" is removed and is not carried over as an id.
    ServiceFields::ChangeMode(every, ServiceFields::kEveryAttribute, ServiceFields::kListedAttributes);
    EXPECT_EQ(every.Strings(), (std::vector<std::string>{"0x0E", "", ""}));
}

TEST(ServiceFieldsTest, AnAttributeIdIsAnUnsignedNumberOfThreeNotations)
{
    // An empty text and a bare "0x" pass as well. The largest id is 4294967295, which is 2^32 - 1.
    for (const char* valid : {"1", "0b101", "0x1F", "0X1f", " 7 ", "", "0x", "4294967295"})
        EXPECT_TRUE(ServiceFields::IsValidAttributeId(valid)) << valid;
    // One above the 32-bit limit is refused, as are a sign, a digit foreign to the notation and a
    // blank between digits. The "*" of a field set is no id either.
    for (const char* invalid : {"-1", "1a", "0b102", "0xG", "4294967296", "1 2", "*"})
        EXPECT_FALSE(ServiceFields::IsValidAttributeId(invalid)) << invalid;
}
