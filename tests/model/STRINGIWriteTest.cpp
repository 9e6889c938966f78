/*
 * Compares the text that EDSItem::WriteSTRINGIValue and STRINGIDisplayText make of a value,
 * character by character. MakeValue starts a value and AddLanguage extends it through its flat
 * list of strings; comments are then set field by field where a test needs them. Without comments
 * a language takes one compact line, while the commented value is written with one field per line.
 * Blanks, line ends and commas are part of the expected result.
 */
#include "model/EDSItem.h"
#include "model/EDSSTRINGIData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Appends one language with no comments.
void AddLanguage(EDSSTRINGIData& value, const std::string& code, const std::string& structure,
                 const std::string& charset, const std::string& text)
{
    // The language is appended to the flat list and the whole list is set again, so comments
    // already in the value survive. The order is fixed: fourteen strings with code, structure,
    // character set and text at positions 4, 7, 10 and 13. One string too few would shift the
    // fields of whatever language follows.
    std::vector<std::string> strings = value.GetStrings();
    for (const std::string& s : {std::string(), std::string(), std::string(), code, std::string(), std::string(),
                                 structure, std::string(), std::string(), charset, std::string(), std::string(), text,
                                 std::string()})
        strings.push_back(s);
    value.SetStrings(strings);
}

EDSSTRINGIData MakeValue()
{
    EDSSTRINGIData value;
    value.AddCount();
    return value;
}

} // namespace

TEST(STRINGIWriteTest, OneLanguageCompact)
{
    // The count line comes from the number of languages; no test passes a count. The indent goes
    // in front of each line, closing brace included, and no line break follows that brace.
    EDSSTRINGIData value = MakeValue();
    AddLanguage(value, "eng", "0xD0", "4", "Hello");
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(value, 16), "                {\n"
                                                     "                1,\n"
                                                     "                {\"eng\",0xD0,4,\"Hello\"}\n"
                                                     "                }");
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(value, 0), "{\n1,\n{\"eng\",0xD0,4,\"Hello\"}\n}");
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(value, 18), "                  {\n"
                                                     "                  1,\n"
                                                     "                  {\"eng\",0xD0,4,\"Hello\"}\n"
                                                     "                  }");
}

TEST(STRINGIWriteTest, WideAndContinuedStrings)
{
    // Both 0xD5 and 213 mean the wide structure, so both get the L prefix, and 213 is written as
    // it stands: the writer does not normalise. The text breaks after its \n escape, and the
    // continued piece carries no L. The part before the quote is 14 characters long, which gives
    // 16 + 14 = 30 blanks here and 14 at indent 0.
    EDSSTRINGIData value = MakeValue();
    AddLanguage(value, "eng", "0xD5", "4", "Hello");
    AddLanguage(value, "deu", "213", "4", "say \"a\"\\nb");
    // The string of the compact form opens at column 30; its continuation lines follow it.
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(value, 16), "                {\n"
                                                     "                2,\n"
                                                     "                {\"eng\",0xD5,4,L\"Hello\"},\n"
                                                     "                {\"deu\",213,4,L\"say \\\"a\\\"\\n\"\n"
                                                     "                              \"b\"}\n"
                                                     "                }");
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(value, 0), "{\n"
                                                    "2,\n"
                                                    "{\"eng\",0xD5,4,L\"Hello\"},\n"
                                                    "{\"deu\",213,4,L\"say \\\"a\\\"\\n\"\n"
                                                    "              \"b\"}\n"
                                                    "}");
}

TEST(STRINGIWriteTest, NoLanguage)
{
    // The count keeps its comma even with nothing behind it. A value without AddCount writes the
    // same text, and a negative indent counts as 0.
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(MakeValue(), 0), "{\n0,\n}");
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(EDSSTRINGIData(), 0), "{\n0,\n}");
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(MakeValue(), -4), "{\n0,\n}");
}

TEST(STRINGIWriteTest, FullFormKeepsEveryComment)
{
    // Comments before a field take lines of their own, except those for the count and the code,
    // which follow the opening brace. Comments behind a field come after its comma and line up in
    // one column; the one behind the group follows the closing brace more closely. A comment of
    // two lines gets a $ on both, since a $ comment ends with its line.
    EDSSTRINGIData value = MakeValue();
    value.SetHeader0("count before");
    value.SetHeader1("count behind");
    AddLanguage(value, "eng", "0xD0", "4", "Hi\\nthere");
    value.SetLangField1(1, "group before");
    value.SetLangField2(1, "group behind");
    value.SetLangField3(1, "code before");
    value.SetLangField8(1, "structure behind");
    value.SetLangField12(1, "string before\r\nline 2");
    // Adding the second language after the first has its comments also shows that setting the list
    // again loses none of them.
    AddLanguage(value, "deu", "0xD0", "4", "Hallo");
    value.SetLangField14(2, "string behind");
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(value, 16),
              "                {$ count before\n"
              "                2,                      $ count behind\n"
              "                $ group before\n"
              "                {$ code before\n"
              "                \"eng\",\n"
              "                0xD0,                   $ structure behind\n"
              "                4,\n"
              "                $ string before\n"
              "                $ line 2\n"
              "                \"Hi\\n\"\n"
              "                \"there\"\n"
              "                },    $ group behind\n"
              "                {\n"
              "                \"deu\",\n"
              "                0xD0,\n"
              "                4,\n"
              "                \"Hallo\"                 $ string behind\n"
              "                }\n"
              "                }");
}

TEST(STRINGIWriteTest, DisplayTextIsTheValueWithoutIndentAndEmptyWithoutALanguage)
{
    // With neither language nor comment the display text is empty, although the writer itself
    // would give the braces and a 0. Lines end in \r\n here, not in the writer's \n.
    EDSSTRINGIData value = MakeValue();
    EXPECT_EQ(EDSItem::STRINGIDisplayText(value), "");
    EXPECT_EQ(EDSItem::STRINGIDisplayText(EDSSTRINGIData()), "");
    // A comment is content: the value is shown with it.
    value.SetHeader1("count");
    // Every line moves left by the field indent, comments too.
    EXPECT_EQ(EDSItem::STRINGIDisplayText(value), "{\r\n0,                      $ count\r\n}");
    // Clearing the comment brings back the compact form for the two languages that follow.
    value.SetHeader1("");
    AddLanguage(value, "eng", "0xD0", "4", "Hello");
    AddLanguage(value, "deu", "0xD0", "4", "Hallo");
    EXPECT_EQ(EDSItem::STRINGIDisplayText(value),
              "{\r\n2,\r\n{\"eng\",0xD0,4,\"Hello\"},\r\n{\"deu\",0xD0,4,\"Hallo\"}\r\n}");
}

TEST(STRINGIWriteTest, CompactLineDropsCarriageReturnsAndPairsATrailingBackslash)
{
    struct Case {
        std::string code, structure, text, line;
    };
    const std::vector<Case> cases = {
        {"eng", "0xD0", "plain text", "{\"eng\",0xD0,4,\"plain text\"}"},
        {"eng", "0xD0", "a\rb", "{\"eng\",0xD0,4,\"ab\"}"},
        {"e\rng", "0xD0\r", "ab", "{\"eng\",0xD0,4,\"ab\"}"},
        {"eng", "0xD0", "ab\\", "{\"eng\",0xD0,4,\"ab\\\\\"}"},
        {"eng", "0xD0", "a\\b", "{\"eng\",0xD0,4,\"a\\b\"}"},
        {"eng", "0xD0", "\"q\"\r", "{\"eng\",0xD0,4,\"\\\"q\\\"\"}"},
        {"eng", "0xDA", "", "{\"eng\",0xDA,4,\"\"}"},
        {"eng", "0xD5", "wide", "{\"eng\",0xD5,4,L\"wide\"}"},
    };
    for (const Case& c : cases) {
        // The expected line is wrapped in the braces and the count of 1, so a stray line break or
        // a missing separator fails too.
        EDSSTRINGIData value = MakeValue();
        AddLanguage(value, c.code, c.structure, "4", c.text);
        EXPECT_EQ(EDSItem::WriteSTRINGIValue(value, 0), "{\n1,\n" + c.line + "\n}") << c.text;
    }
}
