/*
 * Tests the text that sections write, down to each blank and line end. Fields are given as triples
 * of comment before, value and comment behind; the writers trim and compact the values, choose
 * between one line and a line per field, and place comments by column. Comments behind an item aim
 * at column 40 and those behind a section header at the column passed in, with four blanks if the
 * line is already too long. The bit mask helpers, which turn numbers into binary text and read
 * masks back, are checked on their own.
 */
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextWriter.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

std::string Fields(const std::vector<std::string>& triples, const std::string& keyword = "Key",
                   const std::string& before = {}, const std::string& behind = {})
{
    TextWriter out;
    Section::WriteFields(&out, triples, keyword, before, behind);
    return out.Data();
}

std::string Blanks(size_t n)
{
    return std::string(n, ' ');
}

}  // namespace

TEST(SectionWritingTest, KeywordLineForms)
{
    EXPECT_EQ(Fields({"", "value", ""}), Crlf("        Key = value;\n"));
    EXPECT_EQ(Fields({}), Crlf("        Key = ;\n"));
    EXPECT_EQ(Fields({"", "1", "", "", "2", ""}), Crlf("        Key =\n                1,\n                2;\n"));
    // A comment before the only field, or behind the keyword, gives the field-per-line form.
    EXPECT_EQ(Fields({"why", "7", ""}), Crlf("        Key =\n                $ why\n                7;\n"));
    EXPECT_EQ(Fields({"", "7", ""}, "Key", "", "note"),
              Crlf("        Key =" + Blanks(27) + "$ note\n                7;\n"));
    // Comment before the keyword at column 4.
    EXPECT_EQ(Fields({"", "7", ""}, "Key", "head"), Crlf("    $ head\n        Key = 7;\n"));
}

TEST(SectionWritingTest, CommentBehindAnItem)
{
    // 8 + 3 + 3 + value + 1 characters: the value length sets the line length.
    auto line = [](size_t length) {
        std::string value(length - 15, 'x');
        return Fields({"", value, "c"}, "Key");
    };
    std::string value20(5, 'x');
    EXPECT_EQ(line(20), Crlf("        Key = " + value20 + ";" + Blanks(20) + "$ c\n"));
    EXPECT_EQ(line(40), Crlf("        Key = " + std::string(25, 'x') + ";$ c\n"));
    // At length 40 the "$" follows without a blank, since the line ends right at the column; one
    // character more puts it past the column and four blanks are used instead.
    EXPECT_EQ(line(41), Crlf("        Key = " + std::string(26, 'x') + ";    $ c\n"));
}

TEST(SectionWritingTest, CommentLines)
{
    TextWriter out;
    // The first number is the column where the line stands, the second the one for the "$". The
    // empty line in the middle gets no "$", and the line end at the close of the text opens no
    // further line.
    Section::WriteComment(0, 16, "one\r\n\r\nthree\r\n", &out);
    EXPECT_EQ(out.Data(), Crlf(Blanks(16) + "$ one\n\n" + Blanks(16) + "$ three\n"));

    out.Clear();
    Section::WriteComment(0, 4, "", &out);
    EXPECT_EQ(out.Data(), "");
    // An empty comment behind an item still has to end the item's line; at column 0 there is
    // nothing to end.
    Section::WriteComment(10, 40, "", &out);
    EXPECT_EQ(out.Data(), "\r\n");

    // Behind an item, the further lines stand below the first "$".
    out.Clear();
    Section::WriteComment(20, 40, "a\r\nb", &out);
    EXPECT_EQ(out.Data(), Crlf(Blanks(20) + "$ a\n" + Blanks(40) + "$ b\n"));
}

// A comment written into the file stands as it stands in a value text, with CR LF line ends.
TEST(SectionWritingTest, CommentInTheFileAsInValueText)
{
    const char* comments[] = {"", "a", "a\r\nb", "a\r\n\r\nb\r\n", "a\nb\r\nc", "a\rb", "a\r", "\r\n",
                              // Lines of sixteen bytes and more, with their ends in and across the
                              // blocks of sixteen the line ends are looked for in.
                              "0123456789abcdefg\r\n0123456789abcdef\r\n0123456789abcde",
                              "0123456789abcdef0123456789\nabcdef\r\nz", "0123456789abcdef\n\r\n\n",
                              "0123456789abcdef01\r", "\r\n0123456789abcdef0123456789abcdef\r\n\r\n",
                              // One line of every length class the line is copied in.
                              "abcd", "abcdefgh", "0123456789abcdef", "0123456789abcdef0123456789 $ x"};
    // The first line's blanks, from none to more than one text of blanks and mark holds.
    const int columns[][2] = {{0, 16}, {0, 4}, {20, 40}, {44, 40}, {-3, -7}, {40, 40}, {0, 48}, {0, 49}, {3, 90}};
    for (const char* comment : comments) {
        for (const auto& column : columns) {
            TextWriter out;
            Section::WriteComment(column[0], column[1], comment, &out);
            std::string text;
            Section::WriteValueComments(column[0], column[1], comment, text);
            EXPECT_EQ(out.Data(), Crlf(text)) << testing::PrintToString(std::string(comment)) << " " << column[0];
        }
    }
}

TEST(SectionWritingTest, ValuePreparation)
{
    // Blanks between items go, blanks inside strings stay.
    EXPECT_EQ(Fields({"", "1, 2", ""}), Crlf("        Key = 1,2;\n"));
    EXPECT_EQ(Fields({"", "{ 1,\r\n 2 }", ""}), Crlf("        Key = {1,2};\n"));
    EXPECT_EQ(Fields({"", "\"Max Speed\"", ""}), Crlf("        Key = \"Max Speed\";\n"));
    EXPECT_EQ(Fields({"", "{ \"a b\", \"c\\\" d\" }", ""}), Crlf("        Key = {\"a b\",\"c\\\" d\"};\n"));
    // With a comment inside nothing is compacted.
    EXPECT_EQ(Fields({"", "{ 1, $ x\r\n 2 }", ""}), Crlf("        Key = { 1, $ x\n 2 };\n"));

    // Quotes are escaped exactly once.
    EXPECT_EQ(Fields({"", "\"a\\\"b\"", ""}), Crlf("        Key = \"a\\\"b\";\n"));
    // The inner quote comes bare here and escaped in the check before, and both give the same
    // text.
    EXPECT_EQ(Fields({"", "\"a\"b\"", ""}), Crlf("        Key = \"a\\\"b\";\n"));

    // A \n continues the string below its opening quote.
    EXPECT_EQ(Fields({"", "\"a\\nb\"", ""}, "Name"),
              Crlf("        Name = \"a\\n\"\n" + Blanks(15) + "\"b\";\n"));
    // On the keyword line the string opens at column 15, behind 8 blanks, "Name" and " = "; with a
    // line per field it opens at column 16. The continuation follows that column, and the
    // backslash and n stay in the text.
    EXPECT_EQ(Fields({"", "\"a\\nb\"", "", "", "2", ""}, "Name"),
              Crlf("        Name =\n                \"a\\n\"\n" + Blanks(16) + "\"b\",\n                2;\n"));

    NewVendSpecEntry entry("1_Key");
    entry.m_fields = {"", "", "", "  a  b ", ""};
    TextWriter out;
    Section::WriteEntry(&out, &entry);
    EXPECT_EQ(out.Data(), Crlf("        1_Key = a  b;\n"));
}

TEST(SectionWritingTest, VendorEntryWithComments)
{
    NewVendSpecEntry entry("MyKey");
    // Two comments of the keyword, then one triple with value 1 and comment "one" behind it, and
    // one with comment "two" before the value "x". The comment "two" therefore gets a line of its
    // own at column 16, not at column 40.
    entry.m_fields = {"before", "behind", "", "1", "one", "two", "\"x\"", ""};
    TextWriter out;
    Section::WriteEntry(&out, &entry);
    EXPECT_EQ(out.Data(), Crlf("    $ before\n"
                               "        MyKey =" +
                               Blanks(25) +
                               "$ behind\n"
                               "                1," +
                               Blanks(22) +
                               "$ one\n"
                               "                $ two\n"
                               "                \"x\";\n"));

    NewVendSpecEntry empty("Empty");
    empty.m_fields = {"", "note"};
    out.Clear();
    Section::WriteEntry(&out, &empty);
    EXPECT_EQ(out.Data(), Crlf("        Empty = ;" + Blanks(23) + "$ note\n"));
}

TEST(SectionWritingTest, WrapText)
{
    EXPECT_EQ(Section::WrapText("", 16, 60), "");
    // Indent 2 and pieces of 3 characters: seven characters make abc, def and g, each quoted, with
    // no line end after the last. An empty text gives nothing, not a pair of quotes.
    EXPECT_EQ(Section::WrapText("abcdefg", 2, 3), "  \"abc\"\n  \"def\"\n  \"g\"");
}

TEST(SectionWritingTest, ObjectHeaderAndServiceDescriptions)
{
    RecordingHost host;
    RecordingDocument doc(host);
    TestSection section(doc, kIdentityClassWord, "Identity Class");
    section.m_strObjectName = "Identity Object";
    section.m_strObjectClassCode = "0x01";
    TextWriter out;
    section.WriteObjectHeader(&out);
    EXPECT_EQ(out.Data(), Crlf("        Object_Name = \"Identity Object\";\n"
                               "        Object_Class_Code = 0x01;\n"));

    std::vector<std::unique_ptr<ServiceDescription>> list;
    list.push_back(std::make_unique<ServiceDescription>());
    ServiceDescription& sd = *list.back();
    sd.m_strServiceCode = "0x4B";
    sd.m_strServiceName = "My Service";
    sd.m_strServicePath = "20 01";
    sd.m_strRequestData = "{ 0xC6 }";
    // An empty last field still writes its ";", which ends the entry: 16 blanks and the ";" make
    // 17 characters, and 23 blanks bring the comment to column 40.
    sd.m_strResponseData = "";
    sd.m_keywordComments.behind = "k";
    sd.m_serviceNameComments.before = "n";
    sd.m_responseDataComments.behind = "r";
    out.Clear();
    Section::WriteServiceDescriptions(&out, list);
    EXPECT_EQ(out.Data(), Crlf("        Service_Description1 = " + Blanks(9) +
                               "$ k\n"
                               "                0x4B,\n"
                               "    $ n\n"
                               "                \"My Service\",\n"
                               "                \"20 01\",\n"
                               "                { 0xC6 },\n"
                               "                ;" +
                               Blanks(23) + "$ r\n"));
    EXPECT_EQ(list.size(), 1u);
}

TEST(SectionWritingTest, BitMaskTexts)
{
    EXPECT_EQ(Section::FormatBinary(5, 8), "0b00000101");
    EXPECT_EQ(Section::FormatBinary(0, 0), "0b");
    EXPECT_EQ(Section::FormatBinary(0x80000001u, 32), "0b10000000000000000000000000000001");
    // Mask 0x6 has bits 1 and 2 set, counted from 0 at the right, so the last three digits 101
    // become MM1. Mask bits beyond the digits have no effect, as the next check shows.
    EXPECT_EQ(Section::MaskBinary("0b00000101", 0x6), "0b00000MM1");
    EXPECT_EQ(Section::MaskBinary("0b01", 0xFF), "0bMM");

    struct Case {
        const char* text;
        int maxBits;
        const char* out;
        uint32_t mask;
        bool ok;
    };
    // An M counts as 1 and sets its bit in the mask: 1M0 gives value 110 and mask 2. At 2 and 8
    // bits the result is binary, at 16 and 32 it is hexadecimal with four and eight digits. Higher
    // bits are cut: 12345678 is 0xBC614E and leaves 0x614E, and M1M at 2 bits leaves 11 with mask
    // 1. A failure gives 0x0000 and mask 0 at each width shown.
    const Case cases[] = {
        {"0b1M0", 8, "0b00000110", 0x2, true},
        {"0bM2", 8, "0x0000", 0, false},
        {"0x1234", 16, "0x1234", 0, true},
        {"0b101", 16, "0x0005", 0, true},
        {"0b101", 32, "0x00000005", 0, true},
        {"12345678", 16, "0x614E", 0, true},
        {"junk", 16, "0x0000", 0, false},
        {"0bM1M", 2, "0b11", 0x1, true},
        {"0b0000000000000000000000000000000000M", 32, "0x0000", 0, false},
    };
    for (const Case& c : cases) {
        // Both outputs start with values no row expects, so a failed call that left them alone
        // would be noticed.
        std::string out = "old";
        uint32_t mask = 99;
        EXPECT_EQ(Section::ParseBinaryMask(c.text, c.maxBits, &out, &mask), c.ok) << c.text;
        EXPECT_EQ(out, c.out) << c.text;
        EXPECT_EQ(mask, c.mask) << c.text;
    }
}

// The comment behind a section header starts where the header line ends, or, for the families
// that write it from a fixed column, as if the line ended there.
TEST(SectionWritingTest, SectionHeaderComments)
{
    struct Case {
        std::string keyword;
        std::string before;
        std::string behind;
        int behindColumn;
        int startColumn;
        std::string written;
    };
    // The blanks are the target column less the start: [Params] ends at 8, so 16 - 8 gives 8,
    // while [Connection Manager] ends at 20, past the target. A start column other than -1
    // replaces the real end, so 12 gives 4 blanks. Further comment lines stand at column 16 in
    // either case.
    const std::vector<Case> cases = {
        {"Params", "", "", 16, -1, "[Params]\n"},
        {"Params", "", "c", 16, -1, "[Params]" + Blanks(8) + "$ c\n"},
        {"Params", "head", "a\r\nb", 16, -1, "$ head\n[Params]" + Blanks(8) + "$ a\n" + Blanks(16) + "$ b\n"},
        // A header longer than the column: the "$" four blanks behind it.
        {"Connection Manager", "", "c", 16, -1, "[Connection Manager]" + Blanks(4) + "$ c\n"},
        // From a fixed start column the "$" keeps its distance whatever the header's length.
        {"Connection Manager", "", "c", 16, 8, "[Connection Manager]" + Blanks(8) + "$ c\n"},
        {"Assembly", "", "c", 16, 8, "[Assembly]" + Blanks(8) + "$ c\n"},
        {"ParamClass", "", "c", 16, 12, "[ParamClass]" + Blanks(4) + "$ c\n"},
        {"ParamClass", "", "a\r\nb", 16, 12, "[ParamClass]" + Blanks(4) + "$ a\n" + Blanks(16) + "$ b\n"},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        RecordingDocument doc(host);
        TestSection section(doc, kParamsWord, c.keyword);
        TextWriter out;
        section.WriteSectionHeader(&out, c.before, c.behind, c.behindColumn, c.startColumn);
        EXPECT_EQ(out.Data(), Crlf(c.written)) << c.keyword << " " << c.startColumn;
    }
}
