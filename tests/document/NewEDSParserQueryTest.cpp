/*
 * Pins what the parser answers once a small text is read: lookups by section, keyword, occurrence,
 * position and selection block, and rows that hold an entry with its comments and fields. The
 * tests build a ReadEds from literal text, assert that it parsed, and then query its parser.
 * Keyword occurrences, entry positions and the fields of a list count from 1, while GetField
 * counts from 0. Lookups that find nothing answer null, zero, false or empty text. The last test
 * also depends on call order: it copies rows to strings, releases rows step by step, and compares
 * what remains.
 */
#include "document/ReadEds.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

TEST(NewEDSParserQueryTest, SectionsAreFoundByTheirWholeNameWithoutRegardToCase)
{
    // The blanks inside the brackets belong to the name, so " Params " is found only with both of
    // them, in any case.
    ReadEds eds("[file]\nA = 1;\n[ Params ]\n[Empty]\n");
    ASSERT_TRUE(eds.ok);
    EXPECT_EQ(Texts(eds.parser.GetSectionList()), (Strings{"file", " Params ", "Empty"}));
    EXPECT_TRUE(eds.parser.SectionExists("File"));
    EXPECT_FALSE(eds.parser.SectionExists(" File"));
    EXPECT_FALSE(eds.parser.SectionExists("Params"));
    EXPECT_TRUE(eds.parser.SectionExists(" PARAMS "));

    // An empty section and a missing one both give a count of 0 and a null list; SectionExists is
    // what tells them apart.
    EXPECT_TRUE(eds.parser.SectionExists("Empty"));
    EXPECT_EQ(eds.parser.GetEntryCount("Empty"), 0);
    EXPECT_EQ(eds.parser.GetSectionEntries("Empty"), nullptr);
    EXPECT_EQ(eds.parser.GetEntryCount("Missing"), 0);
    EXPECT_EQ(eds.parser.GetSectionEntries("Missing"), nullptr);

    // Both strings start with a value that must vanish: the call overwrites them on success and
    // clears them on failure, so a caller never keeps comments of an earlier section.
    std::string before = "stale";
    std::string behind = "stale";
    EXPECT_TRUE(eds.parser.GetSectionComments(" PARAMS ", before, behind));
    EXPECT_EQ(before, "");
    EXPECT_EQ(behind, "");
    before = behind = "stale";
    EXPECT_FALSE(eds.parser.GetSectionComments("Params", before, behind));
    EXPECT_EQ(before + behind, "");

    // An entry before any section header creates no section, and the list is then null rather than
    // empty.
    ReadEds none("A = 1;");
    EXPECT_EQ(none.parser.GetSectionList(), nullptr);
}

TEST(NewEDSParserQueryTest, RepeatedKeywordsAreEachReachable)
{
    // Keywords compare without case, so "a" is the second occurrence of "A" in [S], at position 3;
    // the "A" of [T] counts on its own.
    ReadEds eds("[S]\nA = 1, 2;\nB = 3;\na = 4;\n[T]\nA = 5;\n");
    ASSERT_TRUE(eds.ok);
    EXPECT_EQ(Texts(eds.parser.GetSectionEntries("s")), (Strings{"A", "B", "a"}));
    EXPECT_EQ(eds.parser.GetEntryCount("S"), 3);
    EXPECT_TRUE(eds.parser.KeywordExists("S", "b"));
    EXPECT_FALSE(eds.parser.KeywordExists("T", "B"));
    // Several keywords asked at once, with the same comparison.
    EXPECT_TRUE(eds.parser.AnyKeywordExists("s", {"C", "b"}));
    // "B" stands only in [S], the blank in "A " counts as part of the keyword, and an empty
    // keyword matches nothing.
    EXPECT_FALSE(eds.parser.AnyKeywordExists("T", {"B", "A ", ""}));
    EXPECT_FALSE(eds.parser.AnyKeywordExists("Missing", {"A"}));
    using Views = std::vector<std::string_view>;
    // One view for each entry in file order, repeats included: "A = 1, 2" gives "1" and the later
    // "a = 4" gives "4". The views own no text, so they must not outlive what they point into.
    EXPECT_EQ(eds.parser.GetFirstFields("s"), (Views{"1", "3", "4"}));
    EXPECT_EQ(eds.parser.GetFirstFields("Missing"), Views{});

    EXPECT_EQ(eds.Fields("S", "A"), (Strings{"1", "2"}));
    // The last argument picks the occurrence of the keyword: the second "A" is "a = 4".
    // Occurrences 0 and 3 do not exist and give null.
    EXPECT_EQ(eds.Fields("S", "A", 2), Strings{"4"});
    EXPECT_EQ(eds.parser.GetEntryFields("S", "A", 3), nullptr);
    EXPECT_EQ(eds.parser.GetEntryFields("S", "A", 0), nullptr);
    // The count is that of the first occurrence: "A = 1, 2" gives 2, though asked as "a", whose
    // own entry has one field.
    EXPECT_EQ(eds.parser.GetFieldCount("S", "a"), 2);
    EXPECT_EQ(eds.parser.GetFieldCount("S", "C"), 0);

    // Here the number is the position among the entries of the section, not the occurrence of a
    // keyword: 3 is "a = 4", and 4 is past the end.
    EXPECT_EQ(Texts(eds.parser.GetEntryFieldsAt("S", 3)), Strings{"4"});
    EXPECT_EQ(eds.parser.GetEntryFieldsAt("S", 4), nullptr);
    EXPECT_EQ(eds.parser.GetEntryFieldsAt("S", 0), nullptr);
}

// An index outside the entry's fields leaves the text alone instead of reading past them.
TEST(NewEDSParserQueryTest, GetFieldChecksItsIndex)
{
    ReadEds eds("[S]\nA = 1, 2;\nE = ;\n");
    ASSERT_TRUE(eds.ok);
    std::string text = "unchanged";
    // The index counts from 0, so 1 is the second field of "A = 1, 2" and 2 is the first index
    // past the end.
    EXPECT_TRUE(eds.parser.GetField(1, "S", "A", text));
    EXPECT_EQ(text, "2");
    text = "unchanged";
    for (int index : {2, -1, 32767})
        EXPECT_FALSE(eds.parser.GetField(index, "S", "A", text));
    EXPECT_FALSE(eds.parser.GetField(0, "S", "X", text));
    EXPECT_FALSE(eds.parser.GetField(0, "X", "A", text));
    // One check covers the five failing calls above, as text is not set again between them.
    EXPECT_EQ(text, "unchanged");
    // "E = ;" has one field with empty text, so the call succeeds and overwrites; the result, not
    // the text, tells an empty field from a missing one.
    EXPECT_TRUE(eds.parser.GetField(0, "S", "E", text));
    EXPECT_EQ(text, "");

    // The list counts from 1, unlike GetField: 0 lies before the first of its two fields and 3
    // behind the last, and both read as empty.
    auto fields = eds.parser.GetEntryFields("S", "A");
    EXPECT_EQ(fields->GetText(0), "");
    EXPECT_EQ(fields->GetCommentAfter(3), "");
}

namespace {

// "Default" stands in both blocks with different values, 11 and 21, so a search that ignored the
// block would show up.
const std::string kVariants = "[Variant_IO_Info]\n"
                              "Selector = 1;\n"
                              "Selection1 = 1;\n"
                              "Default = 11;\n"
                              "PollInfo = 12;\n"
                              "EndSelection1 = 1;\n"
                              "Selection2 = 2;\n"
                              "Default = 21;\n"
                              "EndSelection2 = 2;\n";

} // namespace

TEST(NewEDSParserQueryTest, SelectionBlocks)
{
    ReadEds eds(kVariants);
    ASSERT_TRUE(eds.ok);
    const NewEDSParser& p = eds.parser;
    EXPECT_EQ(Texts(p.GetVariantIOSelectionEntries("Selection2")), Strings{"Default"});
    EXPECT_EQ(Texts(p.GetVariantIOSelectionEntries("selection1")), (Strings{"Default", "PollInfo"}));
    // "no Selection" names the entries outside the blocks; a plain "Selection" without a number
    // gives the same list.
    EXPECT_EQ(Texts(p.GetVariantIOSelectionEntries("no Selection")), Strings{"Selector"});
    EXPECT_EQ(Texts(p.GetVariantIOSelectionEntries("Selection")), Strings{"Selector"});
    EXPECT_EQ(p.GetVariantIOSelectionEntries("Selection3"), nullptr);
    EXPECT_EQ(Texts(p.GetVariantIOSelectionEntryFields("Selection2", "Default")), Strings{"21"});
    EXPECT_EQ(Texts(p.GetVariantIOSelectionEntryFields("no Selection", "Selector")), Strings{"1"});
    EXPECT_EQ(p.GetVariantIOSelectionEntryFields("no Selection", "Default"), nullptr);
    EXPECT_EQ(p.GetVariantIOSelectionEntryFields("Selection2", "PollInfo"), nullptr);
    EXPECT_TRUE(p.VariantIOSelectionKeywordExists("Selection1", "PollInfo"));
    // The existence check also finds the closing entry, which the list of the block's entries
    // leaves out.
    EXPECT_TRUE(p.VariantIOSelectionKeywordExists("Selection1", "EndSelection1"));
    EXPECT_FALSE(p.VariantIOSelectionKeywordExists("Selection2", "PollInfo"));
    EXPECT_FALSE(p.VariantIOSelectionKeywordExists("Selection3", "Selector"));
    EXPECT_TRUE(p.VariantIOSelectionKeywordExists("no Selection", "Selector"));

    // The field search after the opening entry does not stop at the end of its block.
    ReadEds third(kVariants + "Selection3 = 3;\nPollInfo = 32;\nEndSelection3 = 3;\n");
    ASSERT_TRUE(third.ok);
    EXPECT_EQ(Texts(third.parser.GetVariantIOSelectionEntryFields("Selection2", "PollInfo")), Strings{"32"});
    // The existence check does stop at the end of the block, so fields found for a selection do
    // not prove that the keyword stands in it.
    EXPECT_FALSE(third.parser.VariantIOSelectionKeywordExists("Selection2", "PollInfo"));
}

TEST(NewEDSParserQueryTest, SelectionBlockEdges)
{
    ReadEds eds("[Internationalization]\n"
                "Top = 0;\n"
                "Selection1 = 1;\n"
                "EndSelection1 = 1;\n"
                "Selection2 = 2;\n"
                "Name = a;\n"
                "EndSelectionX = 1;\n"
                "Name = b;\n"
                "EndSelection = 1;\n"
                "Name = c;\n"
                "Selection3 = 3;\n"
                "Name = d;\n");
    ASSERT_TRUE(eds.ok);
    const NewEDSParser& p = eds.parser;
    const std::string section = "Internationalization";
    // A block with nothing between its opening and closing entries gives null, not an empty list.
    EXPECT_EQ(p.GetSectionEntriesInSelection(section, "Selection1"), nullptr);
    // "EndSelectionX" does not close the block and is listed as an ordinary entry; "EndSelection"
    // without a number does close it, which leaves "Name = c" outside.
    EXPECT_EQ(Texts(p.GetSectionEntriesInSelection(section, "Selection2")), (Strings{"Name", "EndSelectionX", "Name"}));
    // A block without a closing entry runs to the end of the section.
    EXPECT_EQ(Texts(p.GetSectionEntriesInSelection(section, "Selection3")), Strings{"Name"});
    EXPECT_EQ(Texts(p.GetSectionEntriesInSelection(section, "no Selection")), (Strings{"Top", "Name"}));
    EXPECT_EQ(Texts(p.GetEntryFieldsInSelection(section, "no Selection", "Name")), Strings{"c"});
    EXPECT_EQ(Texts(p.GetEntryFieldsInSelection(section, "Selection2", "Name", 2)), Strings{"b"});
    // Occurrences are counted from the opening entry on, across later blocks: a, b, c, d are 1 to
    // 4, so 4 gives "d" and 5 gives null.
    EXPECT_EQ(Texts(p.GetEntryFieldsInSelection(section, "Selection2", "Name", 4)), Strings{"d"});
    EXPECT_EQ(p.GetEntryFieldsInSelection(section, "Selection2", "Name", 5), nullptr);
    // The name for entries outside the blocks is matched with its case: "No Selection" finds
    // nothing.
    EXPECT_EQ(p.GetEntryFieldsInSelection(section, "No Selection", "Top"), nullptr);
    EXPECT_EQ(p.GetEntryFieldsInSelection("Missing", "no Selection", "Top"), nullptr);
}

// The rows a section reader walks: every entry in file order with its place, its comments and
// its fields; a reader makes strings of its own of the texts it keeps.
TEST(NewEDSParserQueryTest, KeywordRowsHoldEveryEntryOfTheSection)
{
    ReadEds eds("[S]\r\n"
                "$ before A\r\n"
                "A = $ behind A\r\n"
                "    1,          $ behind 1\r\n"
                "    \"a long text of many letters\";\r\n"
                "B = ;\r\n"
                "a = 2;\r\n"
                "[T]\r\n"
                "C = 3;\r\n");
    ASSERT_TRUE(eds.ok);
    std::vector<KeywordRow> rows = ReadKeywordRows(&eds.parser, "s");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].position, 1);
    EXPECT_EQ(rows[0].keyword, "A");
    EXPECT_EQ(rows[0].comments.before, "before A");
    EXPECT_EQ(rows[0].comments.behind, "behind A");
    ASSERT_EQ(rows[0].fields.GetCount(), 2);
    EXPECT_EQ(rows[0].fields.GetText(1), "1");
    EXPECT_EQ(rows[0].fields.GetCommentAfter(1), "behind 1");
    EXPECT_EQ(rows[1].keyword, "B");
    EXPECT_EQ(rows[1].fields.GetCount(), 1);
    EXPECT_EQ(rows[1].fields.GetText(1), "");
    // The position counts every entry, so the repeated keyword is at 3, not 2, and keeps the case
    // it has in the file.
    EXPECT_EQ(rows[2].position, 3);
    EXPECT_EQ(rows[2].keyword, "a");
    EXPECT_TRUE(ReadKeywordRows(&eds.parser, "Missing").empty());
    EXPECT_TRUE(ReadKeywordRows(nullptr, "S").empty());

    // Taking a text makes a string of its own; the row still reads the same.
    const RowFields& fields = rows[0].fields;
    // The quotes are part of the field's text and are kept.
    EXPECT_EQ(fields.TakeText(2), "\"a long text of many letters\"");
    EXPECT_EQ(fields.TakeCommentAfter(1), "behind 1");
    EXPECT_EQ(fields.GetText(2), "\"a long text of many letters\"");
    EXPECT_EQ(fields.TakeComments(1).behind, "behind 1");
    EXPECT_EQ(fields.GetCommentBefore(2), "");
    EXPECT_EQ(fields.GetCount(), 2);
    // Fields the keyword does not have read as empty.
    EXPECT_EQ(fields.GetText(3), "");
    EXPECT_EQ(fields.TakeText(3), "");
    EXPECT_EQ(fields.GetCommentAfter(-1), "");
    EXPECT_EQ(fields.TakeCommentBefore(0), "");
    // Every row was built from the same text: the second reading gives the same rows.
    EXPECT_EQ(ReadKeywordRows(&eds.parser, "S")[0].fields.GetText(2), "\"a long text of many letters\"");
}

namespace {

// Every entry of a section as one text: keyword, its comments, then each field with its comments.
Strings RowTexts(const NewEDSParser& parser, const std::string& section)
{
    // An entry reads keyword|before|behind, then |text<before>behind for each field. The texts are
    // copied into strings, so the result stays valid for comparison after the parser has released
    // its rows.
    Strings texts;
    for (const KeywordRow& row : parser.GetKeywordRows(section)) {
        std::string text = row.keyword + "|" + row.comments.before + "|" + row.comments.behind;
        for (int n = 1; n <= row.fields.GetCount(); ++n)
            text += "|" + std::string(row.fields.GetText(n)) + "<" + std::string(row.fields.GetCommentBefore(n)) +
                    ">" + std::string(row.fields.GetCommentAfter(n));
        texts.push_back(text);
    }
    return texts;
}

} // namespace

TEST(NewEDSParserQueryTest, ReleasingTheRowsOfBuiltSectionsKeepsThoseStillToBuild)
{
    ReadEds eds("0x01;\r\n"
                "$ before A\r\n"
                "[A]\r\n"
                "$ before X\r\n"
                "X = $ behind X\r\n"
                "    1,          $ behind 1\r\n"
                "    2;\r\n"
                "Y = 3;\r\n"
                "[B]\r\n"
                "Z =\r\n"
                "    $ before 4\r\n"
                "    4,          $ behind 4\r\n"
                "    5;          $ behind 5\r\n"
                "V = 0;\r\n"
                "Z = 6;\r\n"
                "[C]\r\n"
                "W = $ behind W\r\n"
                "    7;\r\n"
                "$ the end\r\n");
    ASSERT_TRUE(eds.ok);
    const Strings b = RowTexts(eds.parser, "B");
    const Strings c = RowTexts(eds.parser, "C");
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0], "Z|||4<before 4>behind 4|5<>behind 5");
    ASSERT_EQ(c, Strings{"W||behind W|7<>"});
    EXPECT_EQ(eds.parser.FindEntryPosition("A", "Y"), 2);
    std::string sectionBefore;
    std::string sectionBehind;
    ASSERT_TRUE(eds.parser.GetSectionComments("A", sectionBefore, sectionBehind));
    // Checked for content first, so that the comparison after the release cannot pass on two empty
    // texts.
    EXPECT_FALSE(sectionBefore.empty());
    const std::string endComment = eds.parser.GetEndComment();
    EXPECT_FALSE(endComment.empty());

    // Kept in any order; a name the file lacks is no harm.
    const std::vector<std::string_view> kept{"c", "Missing", "B"};
    eds.parser.ReleaseRowsExcept(kept);
    EXPECT_EQ(RowTexts(eds.parser, "B"), b);
    EXPECT_EQ(RowTexts(eds.parser, "C"), c);
    EXPECT_EQ(eds.Fields("B", "Z", 2), Strings{"6"});
    EXPECT_EQ(eds.parser.GetFieldCount("B", "Z"), 2);
    // The released section keeps its entries, lines and own comments, without fields or comments.
    EXPECT_EQ(RowTexts(eds.parser, "A"), (Strings{"X||", "Y||"}));
    EXPECT_EQ(eds.parser.GetEntryFields("A", "X"), nullptr);
    EXPECT_TRUE(eds.parser.KeywordExists("A", "y"));
    EXPECT_EQ(eds.parser.FindEntryPosition("A", "Y"), 2);
    ASSERT_EQ(eds.parser.GetKeywordLines("A").size(), 2u);
    EXPECT_EQ(eds.parser.GetKeywordLines("A")[1].line, 8u);
    std::string before;
    std::string behind;
    EXPECT_TRUE(eds.parser.GetSectionComments("A", before, behind));
    EXPECT_EQ(before, sectionBefore);
    EXPECT_EQ(behind, sectionBehind);
    EXPECT_EQ(eds.parser.GetEndComment(), endComment);

    // Released again with fewer kept, and at last all.
    eds.parser.ReleaseRowsExcept(std::vector<std::string_view>{"C"});
    EXPECT_EQ(RowTexts(eds.parser, "C"), c);
    EXPECT_EQ(RowTexts(eds.parser, "B"), (Strings{"Z||", "V||", "Z||"}));
    eds.parser.ReleaseRows();
    EXPECT_EQ(RowTexts(eds.parser, "C"), Strings{"W||"});
}
