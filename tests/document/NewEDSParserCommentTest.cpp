#include "document/ReadEds.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace {

Triple SectionItem(const ReadEds& eds, int n)
{
    return Triples(eds.parser.GetSectionList()).at(static_cast<size_t>(n - 1));
}

Triple EntryItem(const ReadEds& eds, const std::string& section, int n)
{
    return Triples(eds.parser.GetSectionEntries(section)).at(static_cast<size_t>(n - 1));
}

Triple FieldItem(const ReadEds& eds, const std::string& section, const std::string& keyword, int n)
{
    return Triples(eds.parser.GetEntryFields(section, keyword)).at(static_cast<size_t>(n - 1));
}

} // namespace

// A comment belongs to the item above when it stands on that item's line or deeper than the
// next item, else to the item below.
TEST(NewEDSParserCommentTest, ColumnsDecideTheOwner)
{
    const std::string lines = "[Device]\r\n"
                              "        VendCode = 1;           $ vendor\r\n"
                              "                              $ more\r\n"
                              "\r\n"
                              "        $ name\r\n";
    ReadEds keyword(lines + "        ProdName = \"x\";\r\n");
    ASSERT_TRUE(keyword.ok);
    EXPECT_EQ(FieldItem(keyword, "Device", "VendCode", 1), (Triple{"1", "", "vendor\r\nmore"}));
    EXPECT_EQ(EntryItem(keyword, "Device", 2), (Triple{"ProdName", "\r\nname", ""}));
    EXPECT_EQ(SectionItem(keyword, 1), (Triple{"Device", "", ""}));

    ReadEds indentedHeader(lines + "        [Params]\r\n");
    ASSERT_TRUE(indentedHeader.ok);
    EXPECT_EQ(FieldItem(indentedHeader, "Device", "VendCode", 1).after, "vendor\r\nmore");
    EXPECT_EQ(SectionItem(indentedHeader, 2).before, "name");

    ReadEds header(lines + "[Params]\r\n");
    ASSERT_TRUE(header.ok);
    EXPECT_EQ(FieldItem(header, "Device", "VendCode", 1).after, "vendor\r\nmore\r\n\r\nname");
    EXPECT_EQ(SectionItem(header, 2).before, "");
}

TEST(NewEDSParserCommentTest, CommentsOfSectionsEntriesAndFields)
{
    ReadEds eds("$ TARNO Version 3.40 Generated Electronic Data Sheet\r\n"
                "$ about the file\r\n"
                "$\r\n"
                "\r\n"
                "[File] $ header\r\n"
                "    $ keyword\r\n"
                "    Key = $ after equals\r\n"
                "        $ first field\r\n"
                "        1, $ behind 1\r\n"
                "        2;\r\n"
                "\r\n"
                "    Next = 3; $ behind 3\r\n"
                "$ end\r\n"
                "$ of file\r\n");
    ASSERT_TRUE(eds.ok);
    EXPECT_TRUE(eds.host.boxes.empty());
    EXPECT_EQ(SectionItem(eds, 1), (Triple{"File", "about the file\r\n \r\n\r\n", "header"}));
    EXPECT_EQ(EntryItem(eds, "File", 1), (Triple{"Key", "keyword", "after equals"}));
    EXPECT_EQ(Triples(eds.parser.GetEntryFields("File", "Key")),
              (std::vector<Triple>{{"1", "first field", "behind 1"}, {"2", "", ""}}));
    EXPECT_EQ(EntryItem(eds, "File", 2), (Triple{"Next", "\r\n", ""}));
    EXPECT_EQ(FieldItem(eds, "File", "Next", 1).after, "behind 3");
    EXPECT_EQ(eds.parser.GetEndComment(), "end\r\nof file");
}

TEST(NewEDSParserCommentTest, TheGeneratedHeaderLineIsDroppedOnlyOnLineOne)
{
    const std::string generated = "$ TARNO Version 3.40 Generated Electronic Data Sheet";
    const struct {
        std::string text;
        std::string sectionBefore;
    } cases[] = {
        {generated + "\n[S]\n", ""},
        {generated + "  \r\n$ mine\n[S]\n", "mine"},
        {" " + generated + "\n[S]\n", "TARNO Version 3.40 Generated Electronic Data Sheet"},
        {"\n" + generated + "\n[S]\n", "TARNO Version 3.40 Generated Electronic Data Sheet"},
        {"$ mine\n" + generated + "\n[S]\n", "mine\r\nTARNO Version 3.40 Generated Electronic Data Sheet"},
        {"$ TARNO Version 3.40 generated electronic data sheet\n[S]\n",
         "TARNO Version 3.40 generated electronic data sheet"},
    };
    for (const auto& c : cases) {
        ReadEds eds(c.text);
        ASSERT_TRUE(eds.ok) << c.text;
        EXPECT_EQ(SectionItem(eds, 1).before, c.sectionBefore) << c.text;
        EXPECT_TRUE(eds.host.boxes.empty()) << c.text;
    }
}

TEST(NewEDSParserCommentTest, EndCommentAndLastField)
{
    const struct {
        const char* tail; // after "[S]\nKey = 1;"
        std::string fieldAfter;
        std::string endComment;
    } cases[] = {
        {"\n", "", ""},
        {"", "", ""},
        {" $ same line", "same line", ""},
        {"\n$ end\n\n", "", "end\r\n\r\n"},
        {"\n\n$ end", "", "end"},
        {"\n  $ indented\n$ end\n", "\r\nindented", "end"},
        {"\n  $ indented at the very end", "\r\nindented at the very end", ""},
        {"\n$\t \n", "", " "},
        {" $", " ", ""},
        {" $ a\rb", "ab", ""},
        {"   \t  ", "", ""},
        // Carriage returns inside a line are left out, and do not count in the indent.
        {"\n$ a\rb\r\n   $\r  c", "\r\nab\r\n c", ""},
    };
    for (const auto& c : cases) {
        ReadEds eds(std::string("[S]\nKey = 1;") + c.tail);
        ASSERT_TRUE(eds.ok) << c.tail;
        EXPECT_EQ(FieldItem(eds, "S", "Key", 1).after, c.fieldAfter) << c.tail;
        EXPECT_EQ(eds.parser.GetEndComment(), c.endComment) << c.tail;
    }
}

TEST(NewEDSParserCommentTest, TabsCountToTheNextMultipleOfEight)
{
    // The comment at column 8 (one tab) is not deeper than the keyword at column 8 (eight
    // blanks): it goes to the keyword below; at column 9 it goes to the field above.
    ReadEds below("[S]\nA = 1;\n\t$ c\n        B = 2;\n");
    ASSERT_TRUE(below.ok);
    EXPECT_EQ(EntryItem(below, "S", 2).before, "c");

    ReadEds above("[S]\nA = 1;\n \t $ c\n        B = 2;\n");
    ASSERT_TRUE(above.ok);
    EXPECT_EQ(FieldItem(above, "S", "A", 1).after, "\r\nc");
}

// A comment behind a field of a list goes to that field, alone or with the lines after it.
TEST(NewEDSParserCommentTest, CommentsBehindFieldsOfAList)
{
    const struct {
        std::string list; // after "[S]\nKey =\n"
        std::vector<Triple> fields;
    } cases[] = {
        {"\t1,\t$ one\n\t2;\n", {{"1", "", "one"}, {"2", "", ""}}},
        {"\t1, $ one \t\r\n\t\"2\", $  two\r\n\t3;\r\n", {{"1", "", "one"}, {"\"2\"", "", " two"}, {"3", "", ""}}},
        {"\t1, $\n\t2, $ \t\n\t3;\n", {{"1", "", " "}, {"2", "", " "}, {"3", "", ""}}},
        // A carriage return inside the line is left out.
        {"\t1, $ a\rb\n\t2;\n", {{"1", "", "ab"}, {"2", "", ""}}},
        // A comment line after it, not deeper than the next field, is that field's.
        {"\t1, $ one\n\t$ two\n\t2;\n", {{"1", "", "one"}, {"2", "two", ""}}},
        {"\t1, $ one\n\t\t$ two\n\t2;\n", {{"1", "", "one\r\ntwo"}, {"2", "", ""}}},
        // An empty line after it is the next field's.
        {"\t1, $ one\n\n\t2;\n", {{"1", "", "one"}, {"2", "\r\n", ""}}},
        {"\t1,\n\n\n\t2, $ two\n\t3;\n", {{"1", "", ""}, {"2", "\r\n\r\n", "two"}, {"3", "", ""}}},
        // Whatever begins the next line is a field of the list.
        {"\t1, $ one\n[x]; $ end\n", {{"1", "", "one"}, {"[x]", "", "end"}}},
        {"\t1, $ one\n ,\t$ two\n\t;\n", {{"1", "", "one"}, {"", "", "two"}, {"", "", ""}}},
        {"1, 2, $ two\n\t\t3, 4;", {{"1", "", ""}, {"2", "", "two"}, {"3", "", ""}, {"4", "", ""}}},
    };
    for (const auto& c : cases) {
        ReadEds eds("[S]\nKey =\n" + c.list);
        ASSERT_TRUE(eds.ok) << c.list;
        EXPECT_EQ(Triples(eds.parser.GetEntryFields("S", "Key")), c.fields) << c.list;
        EXPECT_EQ(eds.parser.GetEndComment(), "") << c.list;
    }
}
