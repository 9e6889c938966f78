// Reading [Params]: keywords by kind and number, the lists attached to their parameters, the
// fields of a parameter with their repairs, the boxes in order with their answers, the two
// questions of the reading, the data type codes, [EnumPar] and constructed parameters.

#include "ParamSectionFixtures.h"

#include "sections/params/ParamKeywordForms.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A ParamN keyword line of twelve fields (a UINT from 0 to 1), with the fields given changed.
std::string ParamLine(const std::string& keyword, const std::map<int, std::string>& changes = {}, int count = 12)
{
    // The keys are the places of the fields in the keyword, counted from 1: 4 is the Descriptor, 5
    // the Data Type, 6 the Data Size, 7 the name, and 10 to 12 the Minimum, Maximum and Default.
    // These values read without any box, so a box in a test comes from the field it changed.
    std::map<int, std::string> fields = {{1, "0"},      {2, ""},         {3, ""},         {4, "0x0000"},
                                         {5, "0xC7"},   {6, "2"},        {7, "\"N\""},    {8, "\"\""},
                                         {9, "\"\""},   {10, "0"},       {11, "1"},       {12, "0"}};
    for (const auto& [field, text] : changes)
        fields[field] = text;
    std::string line = "        " + keyword + " = ";
    // The count alone decides where the keyword ends. A place without a value is written as an
    // empty field, because the map makes an empty string for it: a count of 24 with only field 22
    // given leaves 13 to 21, 23 and 24 empty. A change at a place beyond the count is not written.
    for (int n = 1; n <= count; ++n)
        line += (n > 1 ? "," : "") + fields[n];
    return line + ";\n";
}

std::string ParamsText(const std::string& body)
{
    // The body starts right behind the section line, so several keyword lines can be joined with +
    // and a further section such as [EnumPar] can follow.
    return "[Params]\n" + body;
}

const std::string kUint3 = ParamLine("Param3");
// 0xD2 is a WORD of two bytes, a bit string, so unlike the UINT of Param3 it allows Fixed entries.
// Its bit numbers run from 0 to 15.
const std::string kWord2 = ParamLine("Param2", {{5, "0xD2"}, {6, "2"}});

}  // namespace

// A keyword has the form of a prefix, in any letter case, when the prefix is followed by a
// digit or by nothing; the first such form of the table is found, with the keyword's N.
TEST(ParamSectionReadingTest, KeywordFormsAreFoundInAnyCase)
{
    // The number counts only if everything behind the prefix is digits: PARAM7X has the form, as a
    // digit follows the prefix, but its N is 0. So 0 stands for a number that is missing, zero or
    // unreadable. ParamX has no form at all, since a letter follows the prefix, and is left to the
    // vendor keywords.
    const struct {
        const char* keyword;
        const char* prefix;  // null: no form
        uint32_t n;
    } cases[] = {
        {"Param7", "PARAM", 7},
        {"param", "PARAM", 0},
        {"PARAM7X", "PARAM", 0},
        {"ParamX", nullptr, 0},
        {"Params7", nullptr, 0},
        {"Para7", nullptr, 0},
        {"ProxyParam12", "PROXYPARAM", 12},
        {"ProxyParamSizeAdder3", "PROXYPARAMSIZEADDER", 3},
        {"ProxyParamSizeAdderX3", nullptr, 0},
        {"proxiedconstructedparam2", "PROXIEDCONSTRUCTEDPARAM", 2},
        {"ConstructedParam", "CONSTRUCTEDPARAM", 0},
        {"Enum05", "ENUM", 5},
        {"ProxiedRanges1", "PROXIEDRANGES", 1},
        {"Fixed0x", "FIXED", 0},
        {"1_VendorKey", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const auto& c : cases) {
        const ParamKeywordForm* form = FindParamKeywordForm(c.keyword);
        // Both sides must agree on whether there is a form. The assertion stops the test here, so
        // that neither a null form nor a null prefix is used in the lines below.
        ASSERT_EQ(form != nullptr, c.prefix != nullptr) << c.keyword;
        if (!form)
            continue;
        EXPECT_EQ(form->prefix, c.prefix) << c.keyword;
        EXPECT_TRUE(HasParamKeywordForm(c.keyword, *form)) << c.keyword;
        EXPECT_EQ(KeywordNumber(c.keyword, *form), c.n) << c.keyword;
    }
    EXPECT_FALSE(HasParamKeywordForm("ProxyParam3", kParamKeywordForms[0]));
}

// Each case is read by a document of its own, and the boxes must match in text and in order. A
// repeated keyword, a bad number or a malformed list ends the load, while a list that has no
// owner, or whose owner's type does not allow it, is removed with a warning and the load goes on.
TEST(ParamSectionReadingTest, KeywordsAreEntriesByKindAndNumberAndListsFindTheirOwner)
{
    const std::string removed = " (with its comments) has been removed from the EDS.";
    const std::string thisRemoved = "\nThis entry (with its comments) has been removed from the EDS.";
    // Repeats are found by form and number, not by spelling: Param5 and Param05 clash, while
    // Enum3, Param3 and ProxyParam3 do not. Keywords without a form are compared as text in any
    // letter case, so paramx repeats ParamX. Bit numbers are compared by value as well, which
    // makes 0x3 a repeat of 3 in Fixed2, and 16 lies outside a WORD. The expected text quotes the
    // keyword as it is spelled in the file.
    const struct {
        const char* name;
        std::string body;
        Strings boxes;
        bool loads;
        Strings keywords;  // when the section loads and this is not empty
    } cases[] = {
        {"duplicate in another case", ParamLine("Param1") + kUint3 + ParamLine("PARAM1"),
         {"[Params] - PARAM1 - Duplicate entry keyword."}, false, {}},
        {"one number spelled twice", ParamLine("Param5") + ParamLine("Param05"),
         {"[Params] - Param05 - Duplicate entry keyword."}, false, {}},
        {"constructed without number twice", "        ConstructedParam = 0;\n        ConstructedParam0 = 0;\n",
         {"[Params] - ConstructedParam0 - Duplicate entry keyword."}, false, {}},
        {"one list spelled twice", kUint3 + "        Enum3 = 0,\"a\";\n        Enum03 = 1,\"b\";\n",
         {"[Params] - Enum03 - Duplicate entry keyword."}, false, {}},
        {"one size adder spelled twice",
         "        ProxyParamSizeAdder3 = 1,2,3;\n        ProxyParamSizeAdder03 = 1,2,3;\n",
         {"[Params] - ProxyParamSizeAdder03 - Duplicate entry keyword."}, false, {}},
        {"the first repeat in the file is told, after the boxes of the keywords before it",
         ParamLine("Param2") + ParamLine("Param7", {{1, "1"}}) + ParamLine("Param07") + ParamLine("Param02"),
         {"[Params] - Param7 - Reserved field is set to 0.", "[Params] - Param07 - Duplicate entry keyword."}, false,
         {}},
        {"a repeated text before a repeated number",
         "        ParamX = 1;\n" + kUint3 + "        paramx = 2;\n" + ParamLine("Param03"),
         {"[Params] - paramx - Duplicate entry keyword."}, false, {}},
        {"a list and its parameter, and two forms of one N, are not repeats",
         kUint3 + "        Enum3 = 0,\"a\";\n" + ParamLine("ProxyParam3") + "        Ranges3 = 0,1;\n", {}, true,
         {"Param3", "ProxyParam3"}},
        {"no number", ParamLine("Param"), {"[Params] - Param - N of ParamN is missing or has wrong Data Type."}, false,
         {}},
        {"number 0", ParamLine("Param0"), {"[Params] - Param0 - N of ParamN is missing or has wrong Data Type."}, false,
         {}},
        {"number beyond 32 bits", ParamLine("Param4294967296"),
         {"[Params] - Param4294967296 - N of ParamN is missing or has wrong Data Type."}, false, {}},
        {"number with a letter", ParamLine("proxyparam7x"),
         {"[Params] - proxyparam7x - N of ProxyParamN is missing or has wrong Data Type."}, false, {}},
        {"vendor keywords", "        1_VendorKey = 2;\n" + ParamLine("Param1") + "        ParamX = 1;\n", {}, true,
         {"Param1", "1_VendorKey", "ParamX"}},
        {"kinds and numbers order the list",
         ParamLine("ProxiedParam1") + ParamLine("Param05") + ParamLine("ProxyParam2", {{5, "0xC7"}}) +
             ParamLine("Param1"),
         {}, true, {"Param1", "Param5", "ProxyParam2", "ProxiedParam1"}},
        {"list without number", "        Ranges = 1,2;\n",
         {"[Params] - Ranges - N of RangeN is missing or has wrong Data Type."}, false, {}},
        {"proxy list number 0", "        ProxyFixed0 = 1,1;\n",
         {"[Params] - ProxyFixed0 - N of ProxyFixedN is missing or has wrong Data Type."}, false, {}},
        {"list without owner", "        Enum9 = 0,\"a\";\n",
         {"WARNING: [Params] - Enum9 - Param9 does not exist in the EDS.\nEnum9" + removed}, true, {}},
        {"list before its owner", "        Enum3 = 0,\"a\";\n" + kUint3, {}, true, {"Param3"}},
        {"list keyword in mixed case", kUint3 + "        eNuM03 = 0,\"a\";\n", {}, true, {"Param3"}},
        {"list number of ten digits", kUint3 + "        Enum0000000003 = 0,\"a\";\n", {}, true, {"Param3"}},
        {"list number 0", "        Enum0 = 0,\"a\";\n",
         {"[Params] - Enum0 - N of EnumN is missing or has wrong Data Type."}, false, {}},
        {"list number beyond 32 bits", "        Enum4294967299 = 0,\"a\";\n",
         {"[Params] - Enum4294967299 - N of EnumN is missing or has wrong Data Type."}, false, {}},
        {"list keyword with a letter before its number", kUint3 + "        EnumX3 = 0,\"a\";\n", {}, true,
         {"Param3", "EnumX3"}},
        {"odd enumeration", kUint3 + "        Enum3 = 0,\"a\",1;\n",
         {"[Params] - Enum3 - 1 field is missing (the entry shall consist of pairs of integers and strings)."}, false,
         {}},
        {"unquoted string", kUint3 + "        Enum3 = 0,a;\n",
         {"[Params] - Enum3 = ... 0, a ...; - Enumeration String has wrong data type (enclosing double quotes are "
          "missing)."},
         false, {}},
        {"REAL enumeration", ParamLine("Param4", {{5, "0xCA"}, {6, "4"}}) + "        Enum4 = 0,\"a\";\n",
         {"WARNING: [Params] - Enum4 - Only Bit String and Integer Data Types allow enumeration." + thisRemoved}, true,
         {}},
        {"STRING enumeration of a ParamN", ParamLine("Param4", {{5, "0xD0"}, {6, "1"}, {12, "\"\""}}) +
                                               "        Enum4 = 0,\"a\";\n",
         {}, true, {}},
        {"STRING enumeration of a ProxyParamN",
         ParamLine("ProxyParam4", {{5, "0xD0"}, {6, "1"}, {12, "\"\""}}) + "        ProxyEnum4 = 0,\"a\";\n",
         {"WARNING: [Params] - ProxyEnum4 - Only Bit String and Integer Data Types or Data Type Module allow "
          "enumeration." +
          thisRemoved},
         true, {}},
        {"odd ranges", kUint3 + "        Ranges3 = 0;\n",
         {"[Params] - Ranges3 - 1 field is missing (the entry shall consist of pairs of numbers)."}, false, {}},
        {"fixed bits of a UINT", ParamLine("Param1") + "        Fixed1 = 0,1;\n",
         {"WARNING: [Params] - Fixed1 - Only Bit String Data Types allow fixed bit values." + thisRemoved}, true, {}},
        {"fixed bit twice", kWord2 + "        Fixed2 = 3,1,0x3,0;\n",
         {"[Params] - Fixed2 = ... 0x3, ...; - Duplicate Fixed Bit Number."}, false, {}},
        {"fixed bit beyond the word", kWord2 + "        Fixed2 = 16,1;\n",
         {"[Params] - Fixed2 = ... 16, ...; - Fixed Bit Number is out of range."}, false, {}},
        {"fixed bit value 2", kWord2 + "        Fixed2 = 3,2;\n",
         {"[Params] - Fixed2 = ... 3, 2 ...; - Fixed Bit Number Value has wrong data type."}, false, {}},
        {"fixed bit missing", kWord2 + "        Fixed2 = ,1;\n",
         {"[Params] - Fixed2 = ... , ...; - Fixed Bit Number is missing."}, false, {}},
        {"fixed bit not a number", kWord2 + "        Fixed2 = x,1;\n",
         {"[Params] - Fixed2 = ... x, ...; - Fixed Bit Number has wrong data type."}, false, {}},
        {"fixed bit value missing", kWord2 + "        Fixed2 = 3,;\n",
         {"[Params] - Fixed2 = ... 3,  ...; - Fixed Bit Number Value is missing."}, false, {}},
        {"odd fixed bits", kWord2 + "        Fixed2 = 3;\n",
         {"[Params] - Fixed2 - 1 field is missing (the entry shall consist of pairs of bit numbers and bit number "
          "values)."},
         false, {}},
        {"size adder of an INT", ParamLine("ProxyParam3", {{5, "0xC3"}}) + "        ProxyParamSizeAdder3 = 0,10,5;\n",
         {"WARNING: [Params] - ProxyParamSizeAdder3 - Just data types UINT and 'Module' allow ProxyParamSizeAdderN "
          "entries." +
          thisRemoved},
         true, {}},
        {"empty size adder", ParamLine("ProxyParam3") + "        ProxyParamSizeAdder3 = ,,;\n",
         {"WARNING: [Params] - ProxyParamSizeAdder3 - This entry (with its comments) has been removed from the EDS, as "
          "it only consists of empty fields."},
         true, {}},
        {"size adder of four fields", ParamLine("ProxyParam3") + "        ProxyParamSizeAdder3 = 0,10,5,6;\n",
         {"[Params] - ProxyParamSizeAdder3 - Too many fields. They will be removed."}, true, {}},
        {"size adder without owner", "        ProxyParamSizeAdder4 = 1,2,3;\n",
         {"WARNING: [Params] - ProxyParamSizeAdder4 - ProxyParam4 does not exist in the EDS.\nProxyParamSizeAdder4" +
          removed},
         true, {}},
        {"size adder of number 05", ParamLine("ProxyParam5") + "        ProxyParamSizeAdder05 = 0,10,;\n", {}, true,
         {"ProxyParam5"}},
    };
    for (const auto& c : cases) {
        ParamsDoc d;
        // The fixture expects ReadText itself to succeed, so a false result in this table comes
        // from the section's Parse and not from the reading of the text.
        EXPECT_EQ(d.Read(ParamsText(c.body)), c.loads) << c.name;
        EXPECT_EQ(d.Boxes(), c.boxes) << c.name;
        // An empty keyword list in a case means that the entries are not compared, not that the
        // section must be empty.
        if (c.loads && !c.keywords.empty()) {
            EXPECT_EQ(EntryKeywords(d.Params()), c.keywords) << c.name;
        }
    }
}

// Checks where the items and comments of the lists end up. Enum3 stands before Param3 in the text,
// so a list has to be kept until its owner is known, together with the comments around it.
TEST(ParamSectionReadingTest, ListsKeepTheirItemsAndComments)
{
    ParamsDoc d;
    ASSERT_TRUE(d.Read(ParamsText("    $ before enum\n"
                                  "        Enum3 =          $ behind enum\n"
                                  "                0,       $ behind value\n"
                                  "                \"Off\",\n"
                                  "                1,\"On\";\n" +
                                  kUint3 + ParamLine("Param2", {{5, "0xD2"}}) +
                                  "        Fixed2 = 0x3,1, 4,0;\n"
                                  "        Ranges3 = 0,1;\n"
                                  "        Ranges05 = 0,1;\n" +
                                  ParamLine("ProxyParam7") +
                                  "        ProxyParamSizeAdder7 =   $ kw\n"
                                  "                0,       $ min\n"
                                  "                10,      $ max\n"
                                  "                ;        $ default\n")));
    // The owner is looked up and named by number, as Param5, while the list is named as the file
    // spells it, Ranges05. The rest of the section is read all the same.
    EXPECT_EQ(d.Boxes(), (Strings{"WARNING: [Params] - Ranges05 - Param5 does not exist in the EDS.\nRanges05 (with "
                                  "its comments) has been removed from the EDS."}));
    ParamEntry* uint3 = d.Param(kParamN, 3);
    ASSERT_NE(uint3, nullptr);
    // The list is flat. Two items hold the comments before and behind the keyword, then each pair
    // takes four: a comment slot, the value, the string and the comment behind. So the first pair
    // fills items 2 to 5, with "behind value" in item 5, and the second fills items 6 to 9. An
    // absent comment is an empty item, which keeps the places fixed.
    EXPECT_EQ(uint3->m_enumList, (ParamPairList{"before enum", "behind enum", "", "0", "Off", "behind value", "", "1",
                                                "On", ""}));
    EXPECT_EQ(PairTexts(uint3->RangesList()), (Strings{"0|1"}));
    // Bit numbers are stored as numbers.
    EXPECT_EQ(PairTexts(d.Param(kParamN, 2)->FixedList()), (Strings{"3|1", "4|0"}));
    // The size adder's comments go behind its one written line, in field order.
    ParamEntry* proxy = d.Param(kProxyParamN, 7);
    ASSERT_NE(proxy, nullptr);
    // The third field is empty in the text and stays empty; no default is put in its place.
    EXPECT_EQ(proxy->SizeAdder(), (SizeAdderValues{"0", "10", ""}));
    // The comment stands behind the equals sign in the file, but it is kept in the before part of
    // the keyword's slot.
    EXPECT_EQ(proxy->m_fieldComments[kSizeAdderKeywordSlot].before, "kw");
    EXPECT_EQ(proxy->m_fieldComments[kSizeAdderFirstSlot + 2].behind, "min\r\nmax\r\ndefault");
    // The lists came from [Params] alone, so the document must not be marked as having an
    // [EnumPar] section.
    EXPECT_FALSE(d.doc.m_bEnumPar);
}

// Each case changes few fields of one parameter and states the boxes, the outcome and the texts
// stored. A text without its quotes or an unknown type code ends the load; a wrong size, a bad
// descriptor or a forbidden bound is repaired with a box, and mere differences of spelling are
// brought to one form in silence.
TEST(ParamSectionReadingTest, FieldsAreStoredAndRepaired)
{
    const std::string p = "[Params] - Param1";
    const std::string x = "[Params] - ProxyParam1";
    // The boxes that end in this question can be switched off by the answer. No answer is scripted
    // in this test, and a document takes one parameter, so each such box is shown.
    const std::string again = "\n\nDisplay message for such parameters again?";
    // A descriptor is cut to 16 bits and kept as "0x" with four upper-case digits: 0x12345 becomes
    // 0x2345, and 12 becomes 0x000C. Type codes are stored in decimal in one numbering: 0xC7, 199,
    // "C7" and the obsolete 2 all become 7. An empty type becomes 0, while a written 0 is refused
    // as unknown. The word Module is taken as a type or size only in a ProxyParamN; as a link path
    // there it is stored as an empty text.
    const struct {
        const char* name;
        std::string line;
        Strings boxes;
        bool loads;
        std::map<int, std::string> stored;
    } cases[] = {
        // The reserved field.
        {"reserved 0x0", ParamLine("Param1", {{1, "0x0"}}), {}, true, {}},
        {"reserved 0b0", ParamLine("Param1", {{1, "0b0"}}), {}, true, {}},
        {"reserved empty", ParamLine("Param1", {{1, ""}}), {}, true, {}},
        {"reserved 1", ParamLine("Param1", {{1, "1"}}), {p + " - Reserved field is set to 0."}, true, {}},
        {"reserved x alone", ParamLine("Param1", {{1, "x"}}, 1), {p + " - Reserved field is set to 0."}, true, {}},
        // Link Path.
        {"unquoted path", ParamLine("Param1", {{2, "4"}, {3, "20042401"}}),
         {p + " - Link Path: Field value has wrong data type (enclosing double quotes are missing)."}, false, {}},
        {"quoted path", ParamLine("Param1", {{2, "4"}, {3, "\"20 04 24 01\""}}), {}, true,
         {{PF_LinkPathSize, "4"}, {PF_LinkPath, "\"20 04 24 01\""}}},
        {"size without path", ParamLine("Param1", {{2, "6"}}),
         {p + " - Link Path Size: This field value has been deleted, as the Link Path is not specified.\n\nShow "
              "this message for further entries of this type?\n"},
         true, {{PF_LinkPathSize, ""}}},
        {"neither size nor path", ParamLine("Param1", {{2, ""}, {3, ""}}), {}, true,
         {{PF_LinkPathSize, ""}, {PF_LinkPath, ""}}},
        {"size with empty quotes", ParamLine("Param1", {{2, "6"}, {3, "\"\""}}), {}, true,
         {{PF_LinkPathSize, "6"}, {PF_LinkPath, "\"\""}}},
        {"Module path", ParamLine("ProxyParam1", {{2, "6"}, {3, "Module"}}), {}, true,
         {{PF_LinkPathSize, "6"}, {PF_LinkPath, ""}}},
        // Descriptor.
        {"M bits in a ParamN", ParamLine("Param1", {{4, "0b000000000000M001"}}),
         {"WARNING: " + p + " - Descriptor: Field Value has wrong data type! It has been set to 0x0000."}, true,
         {{PF_Descriptor, "0x0000"}}},
        {"M bits in a ProxyParamN", ParamLine("ProxyParam1", {{4, "0b000000000000M001"}}), {}, true,
         {{PF_Descriptor, "0b0000000000001001"}}},
        {"large descriptor", ParamLine("Param1", {{4, "0x12345"}}), {}, true, {{PF_Descriptor, "0x2345"}}},
        {"stored descriptor", ParamLine("Param1", {{4, "0x00A4"}}), {}, true, {{PF_Descriptor, "0x00A4"}}},
        {"lower-case descriptor", ParamLine("Param1", {{4, "0x00a4"}}), {}, true, {{PF_Descriptor, "0x00A4"}}},
        {"descriptor 0X", ParamLine("Param1", {{4, "0X0010"}}), {}, true, {{PF_Descriptor, "0x0010"}}},
        {"decimal descriptor", ParamLine("Param1", {{4, "12"}}), {}, true, {{PF_Descriptor, "0x000C"}}},
        {"short descriptor", ParamLine("Param1", {{4, "0x4"}}), {}, true, {{PF_Descriptor, "0x0004"}}},
        {"descriptor not hexadecimal", ParamLine("Param1", {{4, "0x00G4"}}),
         {"WARNING: " + p + " - Descriptor: Field Value has wrong data type! It has been set to 0x0000."}, true,
         {{PF_Descriptor, "0x0000"}}},
        {"keyword without a descriptor", ParamLine("Param1", {}, 3), {}, true,
         {{PF_Descriptor, "0x0000"}, {PF_DataType, "0"}}},
        // Data Type.
        {"0XC7", ParamLine("Param1", {{5, "0XC7"}}), {}, true, {{PF_DataType, "7"}}},
        {"199", ParamLine("Param1", {{5, "199"}}), {}, true, {{PF_DataType, "7"}}},
        {"C7 in quotes", ParamLine("Param1", {{5, "\"C7\""}}), {}, true, {{PF_DataType, "7"}}},
        {"0xc7", ParamLine("Param1", {{5, "0xc7"}}), {}, true, {{PF_DataType, "7"}}},
        {"0x0C7", ParamLine("Param1", {{5, "0x0C7"}}), {}, true, {{PF_DataType, "7"}}},
        {"obsolete 0x9", ParamLine("Param1", {{5, "0x9"}, {6, "4"}}), {}, true, {{PF_DataType, "8"}}},
        {"0xC1", ParamLine("Param1", {{5, "0xC1"}, {6, "1"}}), {}, true, {{PF_DataType, "1"}, {PF_DataSize, "1"}}},
        {"0xDE", ParamLine("Param1", {{5, "0xDE"}, {6, ""}}), {}, true, {{PF_DataType, "30"}, {PF_DataSize, ""}}},
        {"0xC0", ParamLine("Param1", {{5, "0xC0"}}),
         {p + " - Unknown Data Type. It can't be handled by this version of TARNO."}, false, {}},
        {"0xG7", ParamLine("Param1", {{5, "0xG7"}}),
         {p + " - Unknown Data Type. It can't be handled by this version of TARNO."}, false, {}},
        {"c7 in quotes", ParamLine("Param1", {{5, "\"c7\""}}), {}, true, {{PF_DataType, "7"}}},
        {"obsolete 2", ParamLine("Param1", {{5, "2"}}), {}, true, {{PF_DataType, "7"}}},
        {"obsolete 04 in quotes", ParamLine("Param1", {{5, "\"04\""}, {6, "1"}}), {}, true, {{PF_DataType, "1"}}},
        {"empty type", ParamLine("Param1", {{5, ""}}), {}, true, {{PF_DataType, "0"}, {PF_DataSize, "2"}}},
        {"type 0", ParamLine("Param1", {{5, "0"}}),
         {p + " - Unknown Data Type. It can't be handled by this version of TARNO."}, false, {}},
        {"00 in quotes", ParamLine("Param1", {{5, "\"00\""}}),
         {p + " - Unknown Data Type. It can't be handled by this version of TARNO."}, false, {}},
        {"1B in quotes", ParamLine("Param1", {{5, "\"1B\""}}),
         {p + " Unknown Data Type. It can't be handled by this version of TARNO."}, false, {}},
        {"27", ParamLine("Param1", {{5, "27"}}),
         {p + " - Unknown Data Type. It can't be handled by this version of TARNO."}, false, {}},
        {"0xDF", ParamLine("Param1", {{5, "0xDF"}}),
         {p + " - Unknown Data Type. It can't be handled by this version of TARNO."}, false, {}},
        {"Module type of a ProxyParamN", ParamLine("ProxyParam1", {{5, "module"}}), {}, true, {{PF_DataType, "31"}}},
        {"Module type of a ParamN", ParamLine("Param1", {{5, "Module"}}),
         {p + " - Unknown Data Type. It can't be handled by this version of TARNO."}, false, {}},
        // Data Size.
        {"UINT of 4 bytes", ParamLine("Param1", {{6, "4"}}),
         {p + " - Data Size: Invalid data size (4 bytes) for data type UINT. It will be corrected!" + again}, true,
         {{PF_DataSize, "2"}}},
        {"UINT without size", ParamLine("Param1", {{6, ""}}),
         {p + " - Data Size: Invalid data size ( bytes) for data type UINT. It will be corrected!" + again}, true,
         {{PF_DataSize, "2"}}},
        {"size 0x02", ParamLine("Param1", {{6, "0x02"}}), {}, true, {{PF_DataSize, "2"}}},
        {"size 02", ParamLine("Param1", {{6, "02"}}), {}, true, {{PF_DataSize, "2"}}},
        {"UINT of 1 byte", ParamLine("Param1", {{6, "1"}}),
         {p + " - Data Size: Invalid data size (1 bytes) for data type UINT. It will be corrected!" + again}, true,
         {{PF_DataSize, "2"}}},
        {"STRING of 20", ParamLine("Param1", {{5, "0xD0"}, {6, "20"}, {12, "\"a\""}}),
         {p + " - Data Size: Invalid data size (20 bytes) for data type STRING. It will be corrected!" + again}, true,
         {{PF_DataSize, "1"}, {PF_DefaultValue, "a"}}},
        {"STRINGN of 20", ParamLine("Param1", {{5, "0xD9"}, {6, "20"}, {12, "\"a\""}}), {}, true,
         {{PF_DataSize, "20"}}},
        {"no type of 5", ParamLine("Param1", {{5, ""}, {6, "5"}}), {}, true, {{PF_DataSize, "5"}}},
        {"EPATH of 4", ParamLine("Param1", {{5, "0xDC"}, {6, "4"}, {12, "\"20 04\""}}),
         {p + " - Data Size: Invalid data size. Data size for data type EPATH must be empty. It will be corrected!" +
          again},
         true, {{PF_DataSize, ""}, {PF_DefaultValue, "20 04"}}},
        {"Module size of a STRINGN", ParamLine("ProxyParam1", {{5, "0xD9"}, {6, "Module"}, {12, "\"a\""}}), {}, true,
         {{PF_DataSize, ""}}},
        {"Module size of a UINT", ParamLine("ProxyParam1", {{6, "Module"}}),
         {x + " - Data Size: A fixed data size corresponds to data type UINT. 'Module' will be replaced by that!" +
          again},
         true, {{PF_DataSize, "2"}}},
        {"Module size of an EPATH", ParamLine("ProxyParam1", {{5, "0xDC"}, {6, "Module"}, {12, "\"\""}}),
         {x + " - Data Size: A fixed data size corresponds to data type EPATH. 'Module' will be replaced by that!" +
          again},
         true, {{PF_DataSize, ""}}},
        // Minimum, Maximum and Default.
        {"ENGUNIT bounds", ParamLine("Param1", {{5, "0xDD"}, {10, "0"}, {11, "100"}}),
         {p + " - Minimum Value: Minimum and Maximum values are not allowed for data type ENGUNIT. Minimum value has "
              "been deleted!" +
              again,
          p + " - Maximum Value: Minimum and Maximum values are not allowed for data type ENGUNIT. Maximum value has "
              "been deleted!" +
              again},
         true, {{PF_MinimumValue, ""}, {PF_MaximumValue, ""}}},
        {"REAL .5", ParamLine("Param1", {{5, "0xCA"}, {6, "4"}, {10, ".5"}}),
         {p + " - Minimum Value: Value has been corrected from '.5' to '0.5'."}, true, {{PF_MinimumValue, "0.5"}}},
        {"REAL in its normal form", ParamLine("Param1", {{5, "0xCA"}, {6, "4"}, {12, "1.0E+5"}}), {}, true,
         {{PF_DefaultValue, "1.0E+5"}}},
        {"DINT .5", ParamLine("Param1", {{5, "0xC4"}, {6, "4"}, {11, ".5"}}), {}, true, {{PF_MaximumValue, ".5"}}},
        {"unquoted STRING default", ParamLine("Param1", {{5, "0xD0"}, {6, "1"}, {12, "abc"}}),
         {p + " - Default Value: Field value has wrong data type (enclosing double quotes are missing)."}, false, {}},
        // Texts.
        {"unquoted name", ParamLine("Param1", {{7, "Speed"}}),
         {p + " - Parameter Name: Field value has wrong data type (enclosing double quotes are missing)."}, false, {}},
        {"empty name", ParamLine("Param1", {{7, ""}}), {}, true, {{PF_ParameterName, ""}}},
        {"too many fields", ParamLine("Param1", {}, 25), {p + " - Too many fields. They will be removed."}, true, {}},
        {"a value without strings", ParamLine("Param1", {{22, "{0}"}}, 24),
         {p + " - International Parameter Name ({0}) was not of data type STRINGI. It has been deleted."}, true,
         {{PF_IntlParameterName, ""}}},
        {"a STRINGI value", ParamLine("Param1", {{24, "{1,{\"eng\",0xD0,4,\"Help\"}}"}}, 24), {}, true,
         {{PF_IntlHelpString, "{\r\n1,\r\n{\"eng\",0xD0,4,\"Help\"}\r\n}"}}},
    };
    // Sizes follow the type: a UINT is always brought to 2, an EPATH to an empty size, and a
    // STRINGN or a parameter without a type keeps what it has. Quotes are taken off a STRING
    // default, so "a" is stored without them, but the link path keeps its own. A REAL bound of .5
    // becomes 0.5 with a box, whereas the same text in a DINT is left alone.
    for (const auto& c : cases) {
        ParamsDoc d;
        EXPECT_EQ(d.Read(ParamsText(c.line)), c.loads) << c.name;
        EXPECT_EQ(d.Boxes(), c.boxes) << c.name;
        // After a failed load only the boxes count; nothing is promised about the entries in the
        // section.
        if (!c.loads)
            continue;
        // Each case has a single keyword, so its parameter is the first entry, whether it is a
        // ParamN or a ProxyParamN.
        const Entry* entry = d.Params()->GetEntry(0);
        const auto* param = dynamic_cast<const ParamEntry*>(entry);
        ASSERT_NE(param, nullptr) << c.name;
        // Only the fields a case names are compared. A case with an empty map checks the boxes and
        // the outcome alone.
        for (const auto& [field, text] : c.stored)
            EXPECT_EQ(param->GetField(field), text) << c.name << " field " << field;
        EXPECT_EQ(param->GetName(), param->GetField(PF_ParameterName)) << c.name;
    }
}

// A parameter read, checked and written without scaling links and STRINGI values makes no room
// for them; one read with a link or a STRINGI value holds it, and the written section reads
// back as it was.
TEST(ParamSectionReadingTest, RareFieldsTakeRoomOnlyInAParameterThatHasThem)
{
    // Param1 spells out all 24 fields but leaves the rare ones empty, and Param4 ends at field 12;
    // neither may make room. Param2 holds a STRINGI value in field 24, and Param3 a link in field
    // 18, with 0x0008 in its descriptor so that the reading does not ask about links.
    const std::string text = ParamsText(ParamLine("Param1", {}, 24) +
                                        ParamLine("Param2", {{24, "{1,{\"eng\",0xD0,4,\"Help\"}}"}}, 24) +
                                        ParamLine("Param3", {{4, "0x0008"}, {18, "5"}}, 21) + ParamLine("Param4"));
    ParamsDoc d;
    ASSERT_TRUE(d.Read(text));
    EXPECT_EQ(d.Boxes(), Strings{});
    // The result is of no interest here. The check is run because it looks at every parameter, and
    // looking at an empty rare field must not make room for it. The section is written before the
    // test below for the same reason.
    d.Check();
    const std::string written = d.Write();
    // One answer for each of Param1 to Param4, so the loop takes the item at n - 1.
    const bool holds[] = {false, true, true, false};
    for (int n = 1; n <= 4; ++n) {
        const ParamEntry* param = d.Param(kParamN, n);
        ASSERT_NE(param, nullptr) << n;
        EXPECT_EQ(param->m_fields.HoldsRareFields(), holds[n - 1]) << n;
    }
    EXPECT_EQ(d.Param(kParamN, 3)->GetField(PF_DivisorLink), "5");

    ParamsDoc again;
    ASSERT_TRUE(again.Read(written));
    // Writing what was written must change nothing. A rare field that was lost or altered on the
    // way would show up as a different second text.
    EXPECT_EQ(again.Write(), written);
    EXPECT_EQ(again.Param(kParamN, 2)->GetField(PF_IntlHelpString), "{\r\n1,\r\n{\"eng\",0xD0,4,\"Help\"}\r\n}");
}

// Gives the word Module in several fields and a descriptor with M digits, and checks the two masks
// in which a ProxyParamN remembers them. The masks are needed because the stored texts alone no
// longer tell Module from an empty field, or M from 1.
TEST(ParamSectionReadingTest, ModuleFieldsAndDescriptorBitsAreMarked)
{
    ParamsDoc d;
    ASSERT_TRUE(d.Read(ParamsText(ParamLine("ProxyParam1", {{3, "Module"}, {4, "0bM000000000000M01"}, {5, "0xD9"},
                                                            {6, "Module"}, {7, "MODULE"}, {12, "Module"},
                                                            {16, "Module"}, {23, "Module"}},
                                            24) +
                                  ParamLine("Param2", {{21, "Module"}}, 21))));
    EXPECT_EQ(d.Boxes(), Strings{});
    ParamEntry* proxy = d.Param(kProxyParamN, 1);
    ASSERT_NE(proxy, nullptr);
    // Field n is bit n - 1: the fields 3, 6, 7, 12, 16 and 23 give the bits 2, 5, 6, 11, 15 and
    // 22. MODULE in capitals is marked like Module. The M digits of the descriptor in field 4 are
    // not recorded here but in a mask of their own.
    EXPECT_EQ(proxy->m_dwModuleFieldMask, (1u << 2) | (1u << 5) | (1u << 6) | (1u << 11) | (1u << 15) | (1u << 22));
    // The first of the sixteen digits is bit 15 and the last is bit 0. The M digits stand for bits
    // 15 and 2, which gives 0x8000 + 0x0004.
    EXPECT_EQ(proxy->m_dwDescriptorModuleMask, 0x8004u);
    // An M digit is stored as 1, so bits 15, 2 and 0 are set in the text. Only the mask tells that
    // bit 0 was a plain 1.
    EXPECT_EQ(proxy->GetField(PF_Descriptor), "0b1000000000000101");
    EXPECT_EQ(proxy->GetField(PF_ParameterName), "");
    // In a ParamN the word is a text like any other.
    EXPECT_EQ(d.Param(kParamN, 2)->GetField(PF_DecimalPrecision), "Module");
    EXPECT_EQ(d.Param(kParamN, 2)->m_dwModuleFieldMask, 0u);
}

// The same four parameters are read twice, once with No as the answer to the boxes and once with
// the host's default answer. Two boxes can be hidden, each on its own: the one for a path size
// without a path, and the one for a wrong Data Size.
TEST(ParamSectionReadingTest, AnsweringNoHidesABoxForTheRestOfTheFile)
{
    const std::string pathBox =
        " - Link Path Size: This field value has been deleted, as the Link Path is not specified.\n\nShow this "
        "message for further entries of this type?\n";
    // Param1 and Param2 have a path size without a path, Param3 is a UINT of 4 bytes and Param4 an
    // EPATH with a size. Each box kind therefore has a second occasion at which hiding it shows.
    const std::string text = ParamsText(ParamLine("Param1", {{2, "6"}}) + ParamLine("Param2", {{2, "6"}}) +
                                        ParamLine("Param3", {{6, "4"}}) +
                                        ParamLine("Param4", {{5, "0xDC"}, {6, "4"}, {12, "\"\""}}));
    const std::string sizeBox = "[Params] - Param3 - Data Size: Invalid data size (4 bytes) for data type UINT. It "
                                "will be corrected!\n\nDisplay message for such parameters again?";
    ParamsDoc no;
    // The first No answers the path size box of Param1 and the second the Data Size box of Param3.
    // Param2 and Param4 then need no answer.
    no.host.answers = {IDNO, IDNO};
    ASSERT_TRUE(no.Read(text));
    // The EPATH size box shares the hiding of the other Data Size box.
    EXPECT_EQ(no.Boxes(), (Strings{"[Params] - Param1" + pathBox, sizeBox}));
    // Hiding a box does not stop its repair: the path size of Param2 is deleted and the size of
    // the EPATH is emptied without a word.
    EXPECT_EQ(no.Param(kParamN, 2)->GetField(PF_LinkPathSize), "");
    EXPECT_EQ(no.Param(kParamN, 4)->GetField(PF_DataSize), "");

    ParamsDoc yes;
    ASSERT_TRUE(yes.Read(text));
    // With nothing hidden there is one box for each parameter, in file order, which puts the one
    // for Param2 at index 1.
    EXPECT_EQ(yes.Boxes().size(), 4u);
    EXPECT_EQ(yes.Boxes()[1], "[Params] - Param2" + pathBox);
}

// Covers the question asked when factors or links are present without their descriptor bit: its
// text, what each answer does, whether an answer holds for later parameters, and which parameters
// are asked about at all. Factors belong to bit 0x0004 and links to bit 0x0008.
TEST(ParamSectionReadingTest, ScalingWithoutItsDescriptorBitAsksWhatToDo)
{
    const std::string factors = "[Params] - Param1 - Although Scaling Factors exist, an associated Descriptor Bit is not "
                                "set.\n\t\t\t(Scaling Multiplier = 2\n\t\t\t Scaling Divider = 1\n\t\t\t Scaling Base = "
                                "1\n\t\t\t Scaling Offset = 0)";
    // Fields 13 to 16 are the Multiplier, Divider, Base and Offset. The default descriptor of
    // ParamLine is 0x0000, so these values lack their bit.
    const std::map<int, std::string> scaled = {{13, "2"}, {14, "1"}, {15, "1"}, {16, "0"}};
    // Two equal parameters are needed to see whether the answer given for Param1 is used again for
    // Param2. With 21 fields both groups, factors and links, are complete.
    const std::string two = ParamsText(ParamLine("Param1", scaled, 21) + ParamLine("Param2", scaled, 21));
    // An answer is the button and whether it is to hold for all. With IDOK for all there is one
    // question and both lose their factors. IDCANCEL sets the bit for Param1 although its flag is
    // true, and since it is not remembered, Param2 is asked again; there IDOK deletes, which
    // leaves 0x0000 and an empty multiplier.
    const struct {
        const char* name;
        std::deque<std::pair<int, bool>> answers;
        size_t questions;
        std::string descriptor2;  // of Param2
        std::string multiplier2;
    } cases[] = {
        {"the default button sets the bit", {}, 2, "0x0004", "2"},
        {"delete, for this parameter", {{IDOK, false}, {IDOK, false}}, 2, "0x0000", ""},
        {"delete for all", {{IDOK, true}}, 1, "0x0000", ""},
        {"set the bit for all", {{IDSETDESCRIPTORBIT, true}}, 1, "0x0004", "2"},
        {"Escape sets the bit and remembers nothing", {{IDCANCEL, true}, {IDOK, false}}, 2, "0x0000", ""},
    };
    for (const auto& c : cases) {
        ParamsDoc d;
        d.host.scalingAnswers = c.answers;
        ASSERT_TRUE(d.Read(two)) << c.name;
        // This has to be an assertion, because the next lines use the first question.
        ASSERT_EQ(d.host.scalingQuestions.size(), c.questions) << c.name;
        EXPECT_EQ(d.host.scalingQuestions[0].message, factors) << c.name;
        EXPECT_EQ(d.host.scalingQuestions[0].deleteCaption, "Delete Scaling Factors!") << c.name;
        // Param2 is the one to look at: it shows the second answer if there was one, and otherwise
        // the effect of the remembered first.
        EXPECT_EQ(d.Param(kParamN, 2)->GetField(PF_Descriptor), c.descriptor2) << c.name;
        EXPECT_EQ(d.Param(kParamN, 2)->GetField(PF_ScalingMultiplier), c.multiplier2) << c.name;
        // Deleting takes every factor of the group.
        EXPECT_EQ(d.Param(kParamN, 2)->GetField(PF_ScalingOffset), c.multiplier2.empty() ? "" : "0") << c.name;
    }

    // An entry that ends within the factors is asked at its last field, with what it has.
    ParamsDoc short13;
    // The keyword stops at field 13, before the group's last field, 16. The question still comes,
    // and the factors that are not given appear empty in its text.
    ASSERT_TRUE(short13.Read(ParamsText(ParamLine("Param1", {{13, "2"}}, 13))));
    ASSERT_EQ(short13.host.scalingQuestions.size(), 1u);
    EXPECT_EQ(short13.host.scalingQuestions[0].message,
              "[Params] - Param1 - Although Scaling Factors exist, an associated Descriptor Bit is not set.\n\t\t\t"
              "(Scaling Multiplier = 2\n\t\t\t Scaling Divider = \n\t\t\t Scaling Base = \n\t\t\t Scaling Offset = )");

    // The links ask on their own; a descriptor with a scaling bit, and the other kinds, never.
    ParamsDoc links;
    // Param1 has the factor bit, so only its link in field 18 leads to a question. Param2 has a
    // factor but not bit 0x0004; its 0x0040 is enough to keep it from being asked. The ProxyParam3
    // and the ProxiedParam4 have values without any bit and are left as they are.
    ASSERT_TRUE(links.Read(ParamsText(ParamLine("Param1", {{4, "0x0004"}, {13, "2"}, {18, "5"}}, 21) +
                                      ParamLine("Param2", {{4, "0x0040"}, {13, "2"}}, 21) +
                                      ParamLine("ProxyParam3", {{13, "2"}}, 21) +
                                      ParamLine("ProxiedParam4", {{17, "2"}}, 21))));
    ASSERT_EQ(links.host.scalingQuestions.size(), 1u);
    EXPECT_EQ(links.host.scalingQuestions[0].message,
              "[Params] - Param1 - Although Scaling Links exist, the associated Descriptor Bit is not set.\n\t\t\t"
              "(Multiplier Link = \n\t\t\t Divisor Link = 5\n\t\t\t Base Link = \n\t\t\t Offset Link = )");
    EXPECT_EQ(links.host.scalingQuestions[0].deleteCaption, "Delete Scaling Links!");
    // The default answer adds the link bit and keeps the factor bit: 0x0004 + 0x0008 = 0x000C.
    EXPECT_EQ(links.Param(kParamN, 1)->GetField(PF_Descriptor), "0x000C");

    // So are links that end before their group does, and factors that a ProxyParamN gives as
    // Module are none to ask about.
    ParamsDoc short18;
    // Field 18 is the second of the four links, so Param1 ends inside that group. Module in field
    // 16 of the ProxyParam2 is stored as an empty text with a mark, which leaves no factor to ask
    // about.
    ASSERT_TRUE(short18.Read(ParamsText(ParamLine("Param1", {{4, "0x0004"}, {17, "3"}}, 18) +
                                        ParamLine("ProxyParam2", {{16, "Module"}}, 16))));
    ASSERT_EQ(short18.host.scalingQuestions.size(), 1u);
    EXPECT_EQ(short18.host.scalingQuestions[0].message,
              "[Params] - Param1 - Although Scaling Links exist, the associated Descriptor Bit is not set.\n\t\t\t"
              "(Multiplier Link = 3\n\t\t\t Divisor Link = \n\t\t\t Base Link = \n\t\t\t Offset Link = )");
    EXPECT_EQ(short18.Param(kParamN, 1)->GetField(PF_Descriptor), "0x000C");
}

// A file can mix obsolete type codes with the new ones, but a section is saved in one of the two.
// As soon as one type has a new code only, the new codes win, whichever came first in the file.
TEST(ParamSectionReadingTest, ATypeWithOnlyANewCodeOutvotesTheObsoleteCodes)
{
    const std::string warning = "WARNING: [Params] - The data types will be saved with new data type codes,\nas at "
                                "least one parameter can solely be assigned a new data type code.";
    const std::string obsolete = ParamLine("Param1", {{5, "2"}});
    // 0xCC has no obsolete counterpart, so this is the parameter that decides how the section is
    // saved.
    const std::string stime = ParamLine("Param2", {{5, "0xCC"}, {6, "8"}});
    // The warning has to come exactly once in either order. The third text has another obsolete
    // code after the decision, which must neither bring the flag back nor show a second box.
    for (const std::string& body : {obsolete + stime, stime + obsolete, stime + obsolete + ParamLine("Param3", {{5, "2"}})}) {
        ParamsDoc d;
        ASSERT_TRUE(d.Read(ParamsText(body)));
        EXPECT_EQ(d.Boxes(), Strings{warning}) << body;
        EXPECT_FALSE(d.Params()->m_bSaveWithObsoleteCodes) << body;
        EXPECT_EQ(d.Params()->m_nNewCodeOnlyParams, 1) << body;
    }
    ParamsDoc old;
    ASSERT_TRUE(old.Read(ParamsText(obsolete)));
    EXPECT_TRUE(old.Params()->m_bSaveWithObsoleteCodes);
    // Without a parameter that needs a new code the obsolete codes are kept. The reading says
    // nothing of it; the check does.
    EXPECT_EQ(old.Check(), Lines{Warn("[Params] - Parameters will be saved with obsolete data type codes.")});
}

// An [EnumPar] section alone is kept and marks the document. Once [Params] has an enumeration of
// its own, the strings of [EnumPar] are turned into EnumN lists with explicit values, and if a
// parameter then has both, the host is asked which to keep.
TEST(ParamSectionReadingTest, EnumParIsKeptOrConvertedAndACollisionIsDecided)
{
    // The Minimum of 5 is there to tell the two paths apart: a kept [EnumPar] numbers its strings
    // from 0, a converted one from the Minimum.
    const std::string uint2 = ParamLine("Param2", {{10, "5"}, {11, "6"}, {12, "5"}});
    // Param7 is not touched by [EnumPar]. Its Enum7 only puts an enumeration into [Params], which
    // is what sets off the conversion.
    const std::string uint7 = ParamLine("Param7") + "        Enum7 = 0,\"x\";\n";
    const std::string enumPar = "[EnumPar]\n        Param2 = \"Off\",\"On\";\n";
    const std::string notice = "In this EDS there are both enumeration in [EnumPar] and enumeration in [Params].\n\n"
                               "ParamN entries in [EnumPar] will be converted to EnumN entries in [Params]";

    ParamsDoc kept;
    ASSERT_TRUE(kept.Read(ParamsText(uint2) + enumPar));
    EXPECT_EQ(kept.Boxes(), Strings{});
    EXPECT_TRUE(kept.doc.m_bEnumPar);
    // No conversion took place, so the values count from 0, although the Minimum of Param2 is 5.
    EXPECT_EQ(PairTexts(kept.Param(kParamN, 2)->m_enumList), (Strings{"0|Off", "1|On"}));

    // The first string gets the Minimum and each further one the next value. An empty Minimum of
    // an INT counts as its lowest, -32768. For a SINT a decimal 200 is out of range, but 0xC8 is
    // taken as the bits of the byte: 200 - 256 = -56. A WORD counts bit numbers, starting at the
    // highest bit set: 0x10 has bit 4, so 4 and 5. Past the largest value the count wraps:
    // 4294967295 is followed by 0 in a UDINT.
    const struct {
        const char* name;
        std::map<int, std::string> owner;
        bool loads;
        Strings values;
        std::string error;
    } conversions[] = {
        {"from the Minimum", {{10, "5"}}, true, {"5|Off", "6|On"}, ""},
        {"INT from its lowest value", {{5, "0xC3"}, {10, ""}}, true, {"-32768|Off", "-32767|On"}, ""},
        {"SINT 200", {{5, "0xC2"}, {6, "1"}, {10, "200"}}, false, {},
         "[EnumPar] - Param2 - ParamN cannot be converted to EnumN, as Minimum Value has wrong data type."},
        {"SINT 0xC8", {{5, "0xC2"}, {6, "1"}, {10, "0xC8"}}, true, {"-56|Off", "-55|On"}, ""},
        {"WORD from the highest bit", {{5, "0xD2"}, {10, "0x10"}}, true, {"4|Off", "5|On"}, ""},
        {"UDINT wraps", {{5, "0xC8"}, {6, "4"}, {10, "4294967295"}}, true, {"4294967295|Off", "0|On"}, ""},
        {"LINT wraps", {{5, "0xC5"}, {6, "8"}, {10, "9223372036854775807"}}, true,
         {"9223372036854775807|Off", "-9223372036854775808|On"}, ""},
    };
    for (const auto& c : conversions) {
        ParamsDoc d;
        EXPECT_EQ(d.Read(ParamsText(ParamLine("Param2", c.owner) + uint7) + enumPar), c.loads) << c.name;
        // The notice precedes the conversion, so it also comes when the conversion then fails; the
        // error box follows it.
        Strings boxes = {notice};
        if (!c.error.empty())
            boxes.push_back(c.error);
        EXPECT_EQ(d.Boxes(), boxes) << c.name;
        // The mark is taken off as soon as the section is to be converted, even in the case whose
        // load ends with an error.
        EXPECT_FALSE(d.doc.m_bEnumPar) << c.name;
        if (c.loads) {
            EXPECT_EQ(PairTexts(d.Param(kParamN, 2)->m_enumList), c.values) << c.name;
        }
    }

    // Both enumerations of one parameter: the user keeps one (the EnumN unless told otherwise).
    const std::string both = ParamsText(uint2 + "        Enum2 = $ params\n 0,\"A\";\n" + uint7) +
                             "[EnumPar]\n        Param02 = $ enumpar\n \"B\",\"C\";\n";
    // 0 keeps the EnumN of [Params] and 1 takes the converted [EnumPar] strings.
    for (int choice : {0, 1}) {
        ParamsDoc d;
        d.host.collisionChoices = {choice};
        ASSERT_TRUE(d.Read(both)) << choice;
        EXPECT_EQ(d.Boxes(), (Strings{notice, "Enumeration for Param2"})) << choice;
        // Only Param2 has both enumerations; Param7 has just its Enum7, so there is one collision
        // to decide.
        ASSERT_EQ(d.host.collisions.size(), 1u);
        const EnumCollision& asked = d.host.collisions[0];
        // The keyword is made from the number, so it reads Param2 although [EnumPar] spells it
        // Param02.
        EXPECT_EQ(asked.keyword, "Param2");
        EXPECT_EQ(asked.number, 2u);
        EXPECT_EQ(asked.enumText, "0, \"A\";");
        // The strings are offered with the values they would get on conversion, counted from the
        // Minimum of 5, so the user compares two lists of the same form.
        EXPECT_EQ(asked.enumParText, "5, \"B\",\r\n6, \"C\";");
        const ParamPairList& list = d.Param(kParamN, 2)->m_enumList;
        // The comments go with the chosen list: "params" stays with the EnumN and "enumpar" comes
        // with the converted one. Nothing of the list that was turned down is mixed in.
        if (choice == 0)
            EXPECT_EQ(list, (ParamPairList{"", "params", "", "0", "A", ""}));
        else
            EXPECT_EQ(list, (ParamPairList{"", "enumpar", "", "5", "B", "", "", "6", "C", ""}));
    }
}

// No EnumN stands in [Params] here, so [EnumPar] is not converted and its keywords are judged as
// they are. A bad keyword or string ends the load; a missing owner or one of a wrong type costs
// only that enumeration.
TEST(ParamSectionReadingTest, EnumParKeywordsAreJudgedOneByOne)
{
    const std::string uint2 = ParamLine("Param2");
    // A REAL does not allow enumeration, so Param3 is the owner that exists and still has its
    // enumeration removed.
    const std::string real3 = ParamLine("Param3", {{5, "0xCA"}, {6, "4"}});
    const std::string emptied =
        "[EnumPar] section (with its comments) will be removed from the EDS, as it does not contain any entry any "
        "longer.";
    // The flag is the document's mark for [EnumPar] after the reading. It stays set while an
    // enumeration is left: when Param9 is removed but Param2 is good, the section remains. When
    // Param9 and Param3 both go, a last box tells that the section itself is removed, and the mark
    // is off. A failed load leaves the mark on or off depending on where it stopped, so the cases
    // state it for failures too.
    const struct {
        const char* name;
        std::string enumPar;
        Strings boxes;
        bool loads;
        bool flag;
    } cases[] = {
        {"no keyword", "", {"[EnumPar] section (with its comments) will be removed from the EDS, as it does not "
                            "contain any entry."},
         true, false},
        {"vendor keyword", "        1_Key = \"a\";\n",
         {"[EnumPar] - 1_Key - Vendor Specific Entry Keyword. In this section it cannot be handled by this version of "
          "TARNO."},
         false, false},
        {"unknown keyword", "        Enum2 = \"a\";\n",
         {"[EnumPar] - Enum2 - Unknown Entry Keyword. In this section it cannot be handled by this version of "
          "TARNO."},
         false, false},
        {"no number", "        Param = \"a\";\n",
         {"[EnumPar] - Param - N of ParamN is missing or has wrong Data Type."}, false, false},
        {"one number spelled twice", "        Param2 = \"a\";\n        Param02 = \"b\";\n",
         {"[EnumPar] - Param02 - Duplicate entry keyword."}, false, true},
        {"owner missing, then another",
         "        Param9 = \"a\";\n        Param2 = \"b\";\n",
         {"WARNING: [EnumPar] - Param9 - Param9 does not exist in the [Params] section of this EDS.\nThe enumeration "
          "Param9 (with its comments) has been removed from the EDS."},
         true, true},
        {"every keyword removed", "        Param9 = \"a\";\n        Param3 = \"b\";\n",
         {"WARNING: [EnumPar] - Param9 - Param9 does not exist in the [Params] section of this EDS.\nThe enumeration "
          "Param9 (with its comments) has been removed from the EDS.",
          "WARNING: [EnumPar] - Param3 - Only Bit String and Integer Data Types allow enumeration.\nThis entry (with "
          "its comments) has been removed from the EDS.",
          emptied},
         true, false},
        {"unquoted string", "        Param2 = a;\n",
         {"[EnumPar] - Param2 = ... a ...; - Enumeration String has wrong data type (enclosing double quotes are "
          "missing)."},
         false, true},
    };
    // Both parameters are present in every case, so Param9 is the only number in the table without
    // an owner.
    for (const auto& c : cases) {
        ParamsDoc d;
        EXPECT_EQ(d.Read(ParamsText(uint2 + real3) + "[EnumPar]\n" + c.enumPar), c.loads) << c.name;
        EXPECT_EQ(d.Boxes(), c.boxes) << c.name;
        EXPECT_EQ(d.doc.m_bEnumPar, c.flag) << c.name;
    }
}

// Constructed parameters are read without the repairs and boxes of a ParamN: what cannot be
// understood falls back to a default or stays as the text written. The five keywords cover a full
// one, one with six members, a short one, and two proxies with Module marks.
TEST(ParamSectionReadingTest, ConstructedParametersAreCopiedAsWritten)
{
    ParamsDoc d;
    ASSERT_TRUE(d.Read(ParamsText(
        "        ConstructedParam1 = \"\",0x0010,1,10,\"Trip\",\"km\",{\"a\",\"b\",\"c\",\"d\",\"e\"},\"Odometer\","
        "{\"h1\",\"h2\",\"h3\",\"h4\",\"h5\"},{-999,-999,-999,-999,-999},{999,999,999,999,999},{0,0,0,0,0},1,0;\n"
        "        ConstructedParam2 = \"\",0,0x03,6,Plain,\"u\",{\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"},\"h\","
        "{\"1\",\"2\",\"3\",\"4\",\"5\",\"6\"},{00,00,00,00,00},{FF,FF,FF,FF,FF},{01,01,01,01,01,01},7,-1;\n"
        "        ConstructedParam3 = \"\",0,ABC,6;\n"
        "        ProxyConstructedParam1 = Module,0x0010,1,Module,Module,\"u\",{Module,\"b\",\"c\",\"d\",\"e\"},"
        "\"h\",{\"1\",\"2\",\"3\",\"4\",\"5\"},{-1,-2,-3,-4,-5},{Module,999,999,999,module},{0,0,0,0,0},1,Module;\n"
        "        ProxyConstructedParam2 = \"\",0b0100M00000M10000;\n")));
    EXPECT_EQ(d.Boxes(), Strings{});

    ConstructedParamEntry* trip = d.Constructed(EntryKindValue(EK_ConstructedParam), 1);
    ASSERT_NE(trip, nullptr);
    EXPECT_EQ(trip->m_strLinkPath, "");
    EXPECT_EQ(trip->m_strDescriptor, "0x0010");
    // The third field is the type: 1 is the signed odometer, and the 3 of ConstructedParam2,
    // written 0x03, is the MAC address. The odometer has five members in each set, the address
    // six.
    EXPECT_EQ(trip->m_nDataType, CDT_SignedOdometer);
    EXPECT_EQ(trip->m_strDataSize, "10");
    EXPECT_EQ(trip->m_strName, "Trip");
    // The display name puts the keyword before the name, so entries of equal names can still be
    // told apart.
    EXPECT_EQ(trip->GetDisplayName(), "ConstructedParam1 - Trip");
    EXPECT_EQ(trip->m_strUnits, "km");
    EXPECT_EQ(trip->Members(MS_Units)[4], "e");
    EXPECT_EQ(trip->m_strHelp, "Odometer");
    EXPECT_EQ(trip->Members(MS_Help)[0], "h1");
    EXPECT_EQ(trip->Members(MS_Min)[2], "-999");

    // ETH_MAC_ADDR takes six members; a set of five leaves the sixth as it was. Unquoted text
    // is kept as written; the count of type-specific fields is not read.
    ConstructedParamEntry* mac = d.Constructed(EntryKindValue(EK_ConstructedParam), 2);
    ASSERT_NE(mac, nullptr);
    EXPECT_EQ(mac->m_nDataType, CDT_EthMacAddr);
    EXPECT_EQ(mac->m_strName, "Plain");
    EXPECT_EQ(mac->Members(MS_Units)[5], "f");
    // The Minimum set of this keyword has five items, so the sixth member still holds the default
    // -999. The Default set has six and fills the last one with 01.
    EXPECT_EQ(mac->Members(MS_Min)[5], "-999");
    EXPECT_EQ(mac->Members(MS_Default)[5], "01");
    // The text gives 7 for the count and -1 for the field behind it. The count stays at 1, and the
    // field is read from its own place.
    EXPECT_EQ(mac->m_nTypeSpecificFieldCount, 1u);
    EXPECT_EQ(mac->m_nTypeSpecificField, -1);

    // A short keyword keeps the defaults; an unreadable type is 0.
    ConstructedParamEntry* shortOne = d.Constructed(EntryKindValue(EK_ConstructedParam), 3);
    ASSERT_NE(shortOne, nullptr);
    // ABC is no number, which gives type 0 without a box and without ending the load. The keyword
    // stops behind the size, so the name and units keep the values of a new entry.
    EXPECT_EQ(shortOne->m_nDataType, 0);
    EXPECT_EQ(shortOne->m_strName, "New Contructed Parameter");
    EXPECT_EQ(shortOne->m_strUnits, "New Unit String");

    ConstructedParamEntry* proxy = d.Constructed(EntryKindValue(EK_ProxyConstructedParam), 1);
    ASSERT_NE(proxy, nullptr);
    EXPECT_TRUE(proxy->IsModule(CF_LinkPath));
    EXPECT_TRUE(proxy->IsModule(CF_DataSize));
    EXPECT_TRUE(proxy->IsModule(CF_Name));
    EXPECT_TRUE(proxy->IsModule(CF_TypeSpecificField));
    EXPECT_FALSE(proxy->IsModule(CF_Descriptor));
    // A field given as Module is stored as an empty text; the mark alone tells it from a name left
    // empty.
    EXPECT_EQ(proxy->m_strName, "");
    EXPECT_TRUE(proxy->IsMemberModule(MS_Units, 0));
    EXPECT_TRUE(proxy->IsMemberModule(MS_Max, 0));
    // Within a set of members the word counts only in this exact spelling: the first item of the
    // Maximum set is marked, while "module" at the end is kept as a text. The fields of a
    // ProxyParamN are not so strict about letter case.
    EXPECT_FALSE(proxy->IsMemberModule(MS_Max, 4));
    EXPECT_EQ(proxy->Members(MS_Max)[4], "module");
    // A descriptor that is no "0b" text marks no bits.
    EXPECT_EQ(proxy->m_bDescriptorBits, (std::array<int, 5>{}));

    ConstructedParamEntry* bits = d.Constructed(EntryKindValue(EK_ProxyConstructedParam), 2);
    ASSERT_NE(bits, nullptr);
    // The sixteen digits have a plain 1 at bits 14 and 4 and an M at bits 11 and 5. A plain 1
    // gives a set bit without a mark, an M gives both a set bit and a mark. Only five descriptor
    // bits are kept in this way, and the one left over is 0 in both arrays.
    EXPECT_EQ(bits->m_bDescriptorBits, (std::array<int, 5>{1, 1, 0, 1, 1}));
    EXPECT_EQ(bits->m_bDescriptorBitsM, (std::array<int, 5>{0, 1, 0, 1, 0}));
}

// The fields of a parameter are read as places in the text read, which the document keeps:
// they stay when the reader goes. An edit, the check's trimming and a copy into another
// document store texts of their own, and the copy outlives the document it came from.
TEST(ParamSectionReadingTest, FieldsReadOutliveTheReaderAndEditsOwnTheirText)
{
    // The blanks around the 2 and the 0 are deliberate: the reading may keep them, as the fields
    // are places in the text, and the check later has something to trim.
    const std::string text = ParamsText(ParamLine("Param1", {{5, "0xC7"}, {6, " 2 "}, {7, "\"Speed\""}, {8, "\"rpm\""},
                                                             {10, " 0 "}, {11, "100"}, {12, "7"}}));
    auto source = std::make_unique<ParamsDoc>();
    ASSERT_TRUE(source->Read(text));
    // From here on the fields can only refer to the text that the document holds. Writing right
    // after this would go wrong if they still depended on the reader.
    source->parser.reset();
    const std::string written = source->Write();
    EXPECT_NE(written.find("\"Speed\""), std::string::npos) << written;

    ParamEntry* param = source->Param(kParamN, 1);
    ASSERT_NE(param, nullptr);
    // Called for its side effect: it trims the fields, and a trimmed field must show the short
    // text from now on.
    source->Check();
    EXPECT_EQ(param->GetField(PF_DataSize), "2");
    EXPECT_EQ(param->GetField(PF_MinimumValue), "0");
    param->SetField(PF_HelpString, "Turns per minute");
    const std::string edited = source->Write();
    EXPECT_NE(edited.find("\"Turns per minute\""), std::string::npos) << edited;

    ParamsDoc target;
    ASSERT_TRUE(target.Read(ParamsText(ParamLine("Param1"))));
    ParamEntry* copy = target.Param(kParamN, 1);
    ASSERT_NE(copy, nullptr);
    // Copied after the trimming and the edit, so the parameter has both fields that are places in
    // the read text and fields with a text of their own. The copy has to bring both kinds over.
    copy->Copy(param, &target.doc);
    // This destroys the source document and with it the entry that param points to. Only copy may
    // be used from here on.
    source.reset();
    target.parser.reset();
    // The text from before the source was destroyed is the measure, so the copy must have every
    // field, including the new help string.
    EXPECT_EQ(target.Write(), edited);
}

TEST(ParamSectionReadingTest, ListsAreReadAsPlacesInTheTextAndACopyOwnsItsTexts)
{
    // Param1 is a WORD, which allows all three kinds of list. The first string is long on purpose,
    // and two pairs have a comment behind them so that comments are covered as well as values.
    const std::string text =
        ParamsText(ParamLine("Param1", {{5, "0xD2"}}) +
                   "        Enum1 =          $ behind enum\n"
                   "                4,\"Four, a string longer than a short one\",   $ behind four\n"
                   "                5,\"Five\";\n"
                   "        Fixed1 = 3,1,   $ behind bit 3\n"
                   "                 12,0;\n"
                   "        Ranges1 = 1,5,7,9;\n");
    auto source = std::make_unique<ParamsDoc>();
    ASSERT_TRUE(source->Read(text));
    ParamEntry* param = source->Param(kParamN, 1);
    ASSERT_NE(param, nullptr);
    // This view has to be taken while the reader exists. The characters stay valid after the
    // reader goes, because the document keeps the text, but not after the document itself is
    // destroyed.
    const std::string_view read = source->parser->GetTextRead();
    // Tells whether an item lies wholly within the text read, by its address and not by its
    // characters. An empty item counts as outside, since it has no place worth comparing.
    auto inRead = [read](const FieldString& item) {
        return !item.empty() && item.data() >= read.data() && item.data() + item.size() <= read.data() + read.size();
    };
    // Values, strings and the comments of one field each stay where the text read has them.
    using Lists = std::initializer_list<const ParamPairList*>;
    for (const ParamPairList* list : Lists{&param->m_enumList, &param->FixedList(), &param->RangesList()})
        for (int k = 1; k <= PairCount(*list); ++k)
            EXPECT_TRUE(inRead(PairFirst(*list, k)) && inRead(PairSecond(*list, k))) << PairFirst(*list, k).View();
    // Item 5 is the comment behind the first pair, after the two keyword comments, a comment slot,
    // the value and the string. Here and in the fixed bits below it is one comment from one field,
    // which needs no joining and so can stay in place.
    EXPECT_TRUE(inRead(param->m_enumList[5]));
    EXPECT_TRUE(inRead(param->FixedList()[5]));
    // The lists are written after the reader has gone, which proves that their places are in the
    // text kept by the document.
    source->parser.reset();
    const std::string written = source->Write();

    ParamsDoc target;
    ASSERT_TRUE(target.Read(ParamsText(ParamLine("Param1"))));
    ParamEntry* copy = target.Param(kParamN, 1);
    ASSERT_NE(copy, nullptr);
    copy->Copy(param, &target.doc);
    // This must run before the source is destroyed, as the comparison needs the addresses of its
    // text. All items are tried, the comments too: a single one left pointing there would dangle
    // once the source goes.
    for (const ParamPairList* list : Lists{&copy->m_enumList, &copy->FixedList(), &copy->RangesList()})
        for (const FieldString& item : *list)
            EXPECT_FALSE(inRead(item)) << item.View();
    // The source goes with the text it read: the copy writes the lists it read.
    source.reset();
    target.parser.reset();
    EXPECT_EQ(target.Write(), written);
}
