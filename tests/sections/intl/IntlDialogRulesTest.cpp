// The rules behind the STRINGI editor and the Add [Internationalization] dialog: how choices
// are stored and selected again, what a language code suggests, the check of the strings of
// [Params] and the languages they use, and the judgement of the languages the user chose.

#include "sections/intl/IntlFixtures.h"

#include "sections/intl/AddIntlLanguages.h"
#include "sections/intl/StringiChoices.h"
#include "sections/params/ParamEntry.h"

#include <gtest/gtest.h>

using namespace StringiChoices;

TEST(IntlDialogRulesTest, ChoicesAreStoredAndSelectedAgain)
{
    // Three letters of the trimmed text are kept and their case is left alone: "English" becomes
    // "Eng", not "eng". "<None>" is stored as an empty string.
    EXPECT_EQ(StoredLanguage(" eng - English "), "eng");
    EXPECT_EQ(StoredLanguage("English"), "Eng");
    EXPECT_EQ(StoredLanguage("<None>"), "");
    // Unlike StoredLanguage, this keeps a code of another length: " en " stays "en", which a later
    // check can then refuse.
    EXPECT_EQ(LanguageCode("eng - English"), "eng");
    EXPECT_EQ(LanguageCode(" en "), "en");
    EXPECT_EQ(LanguageShown("deu"), "deu ");
    EXPECT_EQ(LanguageShown(""), "<None>");
    EXPECT_EQ(StoredStructure(3), "0xDA");
    EXPECT_EQ(StoredStructure(0), "");
    // Index 0 means no choice. The comparison is exact, so "0xd0" is not found although "0xD0" is;
    // a structure has to be brought to its upper-case spelling before it can be selected.
    for (const char* structure : {"0xD9", "0xd0", ""})
        EXPECT_EQ(StructureIndex(structure), 0) << structure;
    EXPECT_EQ(StructureIndex("0xD5"), 2);
    EXPECT_EQ(StoredCharSet(10), "1000");
    EXPECT_EQ(StoredCharSet(0), "");
    EXPECT_EQ(CharSetIndex("1000"), 10);
    // Codes are not positions: "10" is choice 7 and "1000" is choice 10. Codes outside the list,
    // like "1" and "3", fall back to 0, the same as nothing chosen.
    EXPECT_EQ(CharSetIndex("10"), 7);
    EXPECT_EQ(CharSetIndex("1"), 0);
    EXPECT_EQ(CharSetIndex("3"), 0);
}

TEST(IntlDialogRulesTest, ListsNameTheStructureAndCharacterSetBesideTheCode)
{
    struct Case {
        const char* stored;
        const char* structure;
        const char* charSet;
    };
    // A code the choices do not name stands alone, as the file has it.
    for (const Case& c : {Case{"0xD0", "0xD0 (STRING)", "0xD0"}, Case{"0xDA", "0xDA (SHORT_STRING)", "0xDA"},
                          Case{"4", "4", "4 (ISO-8859-1:1987)"}, Case{"1000", "1000", "1000 (ISO-10646-UCS-2)"},
                          Case{"0xd0", "0xd0", "0xd0"}, Case{"1", "1", "1"}, Case{"", "", ""}}) {
        // Every code goes through both functions, to show that neither names what belongs to the
        // other: "4" gains a name only as a character set, "0xD0" only as a structure.
        EXPECT_EQ(StructureShown(c.stored), c.structure) << c.stored;
        EXPECT_EQ(CharSetShown(c.stored), c.charSet) << c.stored;
    }
}

TEST(IntlDialogRulesTest, ALanguageSuggestsItsStructureAndCharacterSet)
{
    struct Case {
        const char* text;
        // Empty when the language suggests nothing, as for "jpn", "zho" and "<None>". Otherwise
        // the two numbers are positions in the lists, not codes.
        std::optional<Defaults> defaults;
    };
    const Case cases[] = {
        {"eng - English", Defaults{1, 1}}, {"English", Defaults{1, 1}}, {" por", Defaults{1, 1}},
        {"rus - Russian", Defaults{1, 5}}, {"jpn - Japanese", std::nullopt}, {"zho", std::nullopt},
        {"<None>", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Defaults> defaults = LanguageDefaults(c.text);
        // This must stop the test on a mismatch, since the comparisons below read both optionals
        // once the first has a value.
        ASSERT_EQ(defaults.has_value(), c.defaults.has_value()) << c.text;
        if (defaults) {
            EXPECT_EQ(defaults->structure, c.defaults->structure) << c.text;
            EXPECT_EQ(defaults->charSet, c.defaults->charSet) << c.text;
        }
    }
    // Blanks count as nothing, in the language as in the text. Any single input is enough to make
    // the row count as filled, even the lone letter "e".
    EXPECT_TRUE(InputsEmpty(" <None> ", 0, 0, "   "));
    EXPECT_FALSE(InputsEmpty("<None>", 0, 0, "x"));
    EXPECT_FALSE(InputsEmpty("<None>", 1, 0, ""));
    EXPECT_FALSE(InputsEmpty("e", 0, 0, ""));
}

TEST(IntlDialogRulesTest, TheLanguagesChosenAreJudged)
{
    struct Case {
        std::string standard;
        int structure;
        int charSet;
        std::vector<LanguageTriple> additional;
        std::string message;
        // One flat list: language, structure and character set of the standard language, followed
        // by the same three for each additional one.
        Strings triples;
    };
    const std::string wrong = "Standard Language Code has wrong data type (shall be Common Language Code from ISO "
                              "639-2/T).";
    // The standard language is judged first, then its structure, then its character set, and
    // nothing is collected until all three hold. The additional languages follow in order, and
    // those accepted before a fault stay in the list: with "ENG" refused, eng and deu are still
    // there. Duplicates are found by code alone, ignoring case, so another character set does not
    // help "ENG".
    const Case cases[] = {
        {"<None>", 1, 1, {}, "Standard Language Code is not specified.", {}},
        {"en", 1, 1, {}, wrong, {}},
        {"e1g", 1, 1, {}, wrong, {}},
        {"eng - English", 0, 1, {}, "Structure of Character String is not specified for the Standard Language.", {}},
        {"eng - English", 1, 0, {}, "Character Set is not specified for the Standard Language.", {}},
        {"eng - English", 1, 1, {{"deu", "0xD0", "4"}, {"rus", "0xD0", "8"}}, "",
         {"eng", "0xD0", "4", "deu", "0xD0", "4", "rus", "0xD0", "8"}},
        {"eng - English", 1, 1, {{"deu", "0xD0", "4"}, {"ENG", "0xD0", "5"}}, "Duplicate Language Code (\"ENG\").",
         {"eng", "0xD0", "4", "deu", "0xD0", "4"}},
        {"eng", 3, 10, {{"de", "0xD0", "4"}},
         "Additional Language Code (\"de\") has wrong data type (shall be Common Language Code from ISO 639-2/T).",
         {"eng", "0xDA", "1000"}},
    };
    for (const Case& c : cases) {
        // The old content must be gone afterwards, also when the standard language is refused at
        // once. An empty message means success, so callers have to test the message and not the
        // list.
        Strings triples = {"left over"};
        EXPECT_EQ(CollectLanguageTriples(c.standard, c.structure, c.charSet, c.additional, triples), c.message)
            << c.standard;
        EXPECT_EQ(triples, c.triples) << c.standard;
    }
}

TEST(IntlDialogRulesTest, TheStringsOfParamsAreCheckedAndTheirLanguagesListed)
{
    // Param1 has four language blocks, of which "a" and "b" differ only in the case of code and
    // structure. ProxyParam2 adds "fra", which the list of languages below does not contain.
    IntlEds eds("[Params]\n"
                "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,100,0,,,,,,,,,,"
                "{1,{\"eng\",0xD0,4,\"a\"}},{1,{\"ENG\",0xd0,4,\"b\"}},{2,{\"eng\",0xD0,5,\"c\"},{\"deu\",0xDA,4,\"d\"}};\n"
                "        ProxyParam2 = 0,,,0x0000,0xC7,2,\"B\",\"\",\"\",0,100,0,,,,,,,,,,{1,{\"fra\",0xD0,4,\"f\"}},,;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // This call changes the document as well as judging it, so it has to come before the languages
    // are collected.
    EXPECT_TRUE(ParamsStringsAreSound(*eds.Doc()));
    // "0xd0" was made "0xD0" by the check, so "ENG" is the same triple as "eng".
    EXPECT_EQ(ParamsLanguageTriples(*eds.Doc()),
              (std::vector<LanguageTriple>{{"deu", "0xDA", "4"}, {"eng", "0xD0", "4"}, {"eng", "0xD0", "5"}}));
    auto* param = dynamic_cast<ParamEntry*>(eds.Doc()->FindSection(kSectionKindParams)->GetEntry(0));
    ASSERT_NE(param, nullptr);
    // The structure was rewritten in the parameter's own field, while the language code kept its
    // case. Only the listing treats "ENG" and "eng" as one.
    EXPECT_EQ(param->GetField(PF_IntlEngineeringUnits), "{\r\n1,\r\n{\"ENG\",0xD0,4,\"b\"}\r\n}");

    // The character set between the two commas is empty, which is enough to make the strings
    // unsound.
    IntlEds faulty("[Params]\n"
                   "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,100,0,,,,,,,,,,{1,{\"eng\",0xD0,,\"a\"}},,;\n");
    ASSERT_NE(faulty.Doc(), nullptr);
    EXPECT_FALSE(ParamsStringsAreSound(*faulty.Doc()));
    // Without a [Params] section there is nothing to object to and no language to list.
    IntlEds none("");
    ASSERT_NE(none.Doc(), nullptr);
    EXPECT_TRUE(ParamsStringsAreSound(*none.Doc()));
    EXPECT_TRUE(ParamsLanguageTriples(*none.Doc()).empty());
}
