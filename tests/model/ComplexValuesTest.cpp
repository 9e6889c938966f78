#include "model/EDSComplexDataFieldSets.h"
#include "model/EDSItem.h"
#include "model/STRINGIValues.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kSemicolonNote = "Warning: Sets in a Complex Data Field shall be separated by ',' not by ';'";
const std::string kCommentsRemoved = "Some Comments have been removed from the Complex Data.";
const std::string kUnicodeNote = "UNICODE in complex data will be converted into a normal String.";

struct Field {
    std::string text;
    std::string before;
    std::string behind;
    bool operator==(const Field&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Field& f)
{
    return os << "{" << testing::PrintToString(f.text) << ", " << testing::PrintToString(f.before) << ", "
              << testing::PrintToString(f.behind) << "}";
}

std::vector<Field> FieldsOf(const NewEDSFields& sets)
{
    std::vector<Field> fields;
    for (int n = 1; n <= sets.GetCount(); ++n)
        fields.push_back({sets.GetText(n), sets.GetCommentBefore(n), sets.GetCommentAfter(n)});
    return fields;
}

struct ParseCase {
    std::string text;
    std::vector<Field> fields;
    std::vector<std::string> boxes;
};

void ExpectParse(const ParseCase& c, bool unicodeNoteOff = false)
{
    RecordingHost host;
    auto sets = EDSItem::ParseComplexData(c.text, unicodeNoteOff, host);
    ASSERT_TRUE(sets) << testing::PrintToString(c.text);
    EXPECT_EQ(FieldsOf(*sets), c.fields) << testing::PrintToString(c.text);
    EXPECT_EQ(host.BoxTexts(), c.boxes) << testing::PrintToString(c.text);
    for (const auto& box : host.boxes) {
        EXPECT_EQ(box.type, MB_OK);
        EXPECT_EQ(box.caption, "TARNO");
    }
}

} // namespace

TEST(ComplexValuesTest, SplitsTopLevelFields)
{
    const std::vector<ParseCase> cases = {
        {"{1, 2, 3}", {{"1", "", ""}, {"2", "", ""}, {"3", "", ""}}, {}},
        {"1, 2, 3", {{"1", "", ""}, {"2", "", ""}, {"3", "", ""}}, {}},
        {"  {1,2}  ", {{"1", "", ""}, {"2", "", ""}}, {}},
        {"{1, {2, 3}}", {{"1", "", ""}, {"{2, 3}", "", ""}}, {}},
        // Quotes inside a nested group hide its braces and separators.
        {"{\"}\", 1}, 2", {{"{\"}\", 1}", "", ""}, {"2", "", ""}}, {}},
        {"\"ab\" \"cd\", 2", {{"\"abcd\"", "", ""}, {"2", "", ""}}, {}},
        // An empty piece behind a string adds nothing; a tab inside a string stays.
        {"\"ab\"\"\", 2", {{"\"ab\"", "", ""}, {"2", "", ""}}, {}},
        {"\"a\tb\" \"c\"", {{"\"a\tb" "c\"", "", ""}}, {}},
        // An escaped quote stays escaped and does not end the string.
        {"\"a\\\"b,c\", 2", {{"\"a\\\"b,c\"", "", ""}, {"2", "", ""}}, {}},
        {"1, 2,", {{"1", "", ""}, {"2", "", ""}, {"", "", ""}}, {}},
        {",", {{"", "", ""}, {"", "", ""}}, {}},
        // The end mark starts a field, so an empty value is one empty field.
        {"", {{"", "", ""}}, {}},
        {"{}", {{"", "", ""}}, {}},
        {"0x4C, MyName_1", {{"0x4C", "", ""}, {"MyName_1", "", ""}}, {}},
    };
    for (const auto& c : cases)
        ExpectParse(c);
}

TEST(ComplexValuesTest, ShowsItsNotesOnce)
{
    ExpectParse({"{1; 2}", {{"1", "", ""}, {"2", "", ""}}, {kSemicolonNote}});
    ExpectParse({"1; 2; 3", {{"1", "", ""}, {"2", "", ""}, {"3", "", ""}}, {kSemicolonNote, kSemicolonNote}});
    ExpectParse({"L\"ab\"", {{"\"ab\"", "", ""}}, {kUnicodeNote}});
    ExpectParse({"L\"ab\", L\"cd\"", {{"\"ab\"", "", ""}, {"\"cd\"", "", ""}}, {kUnicodeNote, kUnicodeNote}});
    ExpectParse({"L\"ab\"", {{"\"ab\"", "", ""}}, {}}, true);
}

TEST(ComplexValuesTest, UnreadableValuesGiveNoResult)
{
    const std::vector<std::string> texts = {
        "1 2",
        "1\\2",
        "\\1",
        "{1, {2, 3}",
        "1, {2",
        "\"a\nb\"",
        "\"a\\\nb\"",
        "\"ab",
        "\"ab\", \"cd",
        "\"ab\\",
        "{\"ab\\}",
        "\"ab\"x",
        "{1}x, 2",
        "1\"a\"",
        "L \"ab\"",
        "{1, \\x}, 2",
        "{\"a}, 2",
        // Nothing but a comment without line end: no field at all.
        "$ only a comment",
    };
    for (const auto& text : texts) {
        RecordingHost host;
        EXPECT_EQ(EDSItem::ParseComplexData(text, false, host), nullptr) << testing::PrintToString(text);
        EXPECT_TRUE(host.boxes.empty()) << testing::PrintToString(text);
    }
}

TEST(ComplexValuesTest, AListTakenForManyValuesHoldsTheLastOnly)
{
    RecordingHost host;
    EDSComplexDataFieldSets fields;
    ASSERT_TRUE(ParseComplexDataInto("{\"one\", 2 $ x\n, {3, 4}}", false, host, fields));
    EXPECT_EQ(FieldsOf(fields), (std::vector<Field>{{"\"one\"", "", ""}, {"2", "", ""}, {"{3, 4}", "", ""}}));
    ASSERT_TRUE(ParseComplexDataInto("L\"five\"", false, host, fields));
    EXPECT_EQ(FieldsOf(fields), (std::vector<Field>{{"\"five\"", "", ""}}));
    // An unreadable value, and one of no field at all, leave no field behind.
    EXPECT_FALSE(ParseComplexDataInto("{1, {2", false, host, fields));
    EXPECT_EQ(fields.GetCount(), 0);
    ASSERT_TRUE(ParseComplexDataInto("7", false, host, fields));
    EXPECT_TRUE(ParseComplexDataInto("$ only a comment", false, host, fields));
    EXPECT_EQ(fields.GetCount(), 0);
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{kCommentsRemoved, kUnicodeNote}));
}

TEST(ComplexValuesTest, AttributesCommentsByColumn)
{
    // Both lines at column 40 stand right of the next field: the first field keeps them.
    ExpectParse({"{\n"
                 "                1,                      $ a\n"
                 "                                        $ b\n"
                 "                2\n"
                 "}",
                 {{"1", "", "a\r\nb"}, {"2", "", "\r\n"}},
                 {}});
    // A line at the next field's column introduces that field.
    ExpectParse({"1,\n"
                 "                $ c\n"
                 "                2",
                 {{"1", "", ""}, {"2", "c\r\n", ""}},
                 {}});
    // Tabs widen to the next multiple of 8.
    ExpectParse({"1,\t$ a\n\t\t$ b\n\t2", {{"1", "", "a\r\nb"}, {"2", "", ""}}, {}});
    ExpectParse({"1,\t$ a\n\t\t$ b\n\t\t2", {{"1", "", "a"}, {"2", "b\r\n", ""}}, {}});
    // Comments before the first field; a bare "$" stays a comment line; CR LF input.
    ExpectParse({"$ first\r\n$\r\n$   x  \r\n1", {{"1", "first\r\n \r\n  x\r\n", ""}}, {}});
    // The comment behind the last field, before the end of the group.
    ExpectParse({"{1,\n 2 $ last\n}", {{"1", "", ""}, {"2", "", "last\r\n"}}, {}});
    // Comments inside a nested group are part of its text.
    ExpectParse({"1, {2, $ x\n 3}", {{"1", "", ""}, {"{2, $ x\r\n 3}", "", ""}}, {}});
}

TEST(ComplexValuesTest, DropsCommentsThatHaveNoPlace)
{
    // Between a field and its separator, and between joined string pieces.
    ExpectParse({"1 $ x\n, 2", {{"1", "", ""}, {"2", "", ""}}, {kCommentsRemoved}});
    ExpectParse({"\"ab\" $ x\n \"cd\"", {{"\"abcd\"", "", ""}}, {kCommentsRemoved}});
    // Line breaks alone are no comments.
    ExpectParse({"1\n, 2", {{"1", "", ""}, {"2", "", ""}}, {}});
    // A comment that ends the text without a line end is lost without a note.
    ExpectParse({"1, 2 $ lost", {{"1", "", ""}, {"2", "", ""}}, {}});
}

TEST(ComplexValuesTest, FormatsOneFieldWithoutBraces)
{
    EDSComplexDataFieldSets sets;
    sets.AddItem("  0x4C ", "before", "");
    EXPECT_EQ(EDSItem::FormatComplexData(sets), "                $ before\n"
                                                "                0x4C\n");

    EDSComplexDataFieldSets quoted;
    quoted.AddItem("\"say \\\"hi\\\"\\nnow\"", "", "behind");
    EXPECT_EQ(EDSItem::FormatComplexData(quoted), "                \"say \\\"hi\\\"\\n\"\n"
                                                  "                \"now\"    $ behind\n");
}

TEST(ComplexValuesTest, FormatsSeveralFieldsAsGroup)
{
    EDSComplexDataFieldSets sets;
    sets.AddItem("1", "", "a\r\nb");
    sets.AddItem("\"x\"", "c\r\n", "");
    // The start column of a comment behind counts every character of the item's text.
    sets.AddItem("{2,\r\n 3}", "", "end");
    EXPECT_EQ(EDSItem::FormatComplexData(sets), "                {\n"
                                                "                1,                      $ a\n"
                                                "                                        $ b\n"
                                                "                $ c\n"
                                                "                \"x\",\n"
                                                "                {2,\n"
                                                " 3}                 $ end\n"
                                                "                }");

    // A comment before the first field follows the opening brace.
    EDSComplexDataFieldSets first;
    first.AddItem("1", "head", "");
    first.AddItem("2", "", "");
    EXPECT_EQ(EDSItem::FormatComplexData(first), "                {$ head\n"
                                                 "                1,\n"
                                                 "                2\n"
                                                 "                }");
    EXPECT_EQ(EDSItem::FormatComplexData(EDSComplexDataFieldSets()), "");
}

TEST(ComplexValuesTest, FormattedGroupReadsBackToTheSameFields)
{
    RecordingHost host;
    auto sets = EDSItem::ParseComplexData("{1,   $ one\n \"a b\",\n $ before three\n {3, 4} $ three\n}", false, host);
    ASSERT_TRUE(sets);
    auto again = EDSItem::ParseComplexData(EDSItem::FormatComplexData(*sets), false, host);
    ASSERT_TRUE(again);
    EXPECT_EQ(FieldsOf(*again), FieldsOf(*sets));
    EXPECT_EQ(FieldsOf(*sets), (std::vector<Field>{{"1", "", "one"},
                                                   {"\"a b\"", "", ""},
                                                   {"{3, 4}", "before three\r\n", "three\r\n"}}));
    EXPECT_TRUE(host.boxes.empty());
}

TEST(ComplexValuesTest, LoneBraceGroupKeepsItsOwnBraces)
{
    RecordingHost host;
    auto sets = EDSItem::ParseComplexData("{{1, 2}}", false, host);
    ASSERT_TRUE(sets);
    ASSERT_EQ(sets->GetCount(), 1);
    std::string written = EDSItem::FormatComplexData(*sets);
    EXPECT_EQ(written, "                {\n"
                       "                {1, 2}\n"
                       "                }");
    auto again = EDSItem::ParseComplexData(written, false, host);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->GetCount(), 1);
    EXPECT_EQ(again->GetText(1), "{1, 2}");
}

TEST(ComplexValuesTest, CommentsInValueText)
{
    const struct {
        int start;
        int indent;
        std::string comment;
        std::string expected;
    } cases[] = {
        {0, 16, "", ""},
        {20, 40, "", "\n"},
        {20, 40, "a\r\nb", "                    $ a\n                                        $ b\n"},
        {44, 40, "a", "    $ a\n"},
        {0, 4, "a\r\n\r\nb\r\n", "    $ a\n\n    $ b\n"},
        {-3, -7, "a", "    $ a\n"},
    };
    for (const auto& c : cases) {
        std::string out = "x";
        EDSItem::WriteValueComments(c.start, c.indent, c.comment, out);
        EXPECT_EQ(out, "x" + c.expected) << c.start << " " << c.indent << " " << testing::PrintToString(c.comment);
    }
}
