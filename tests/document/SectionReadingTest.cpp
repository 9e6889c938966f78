// Keeping the keywords a section does not know, with their comments, from the reader's rows.

#include "document/CTARNODoc.h"
#include "document/NewEDSParser.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextWriter.h"
#include "support/ModelFixtures.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Reads the text with the real parser and adds a vendor-specific section to the document. The
// constructor does not fill the section: a test does that through Parse or
// AddVendSpecEntryFromParser, handing over the parser that holds the rows.
struct ReadSection {
    explicit ReadSection(const std::string& text, const std::string& name)
    {
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(parser.ReadText(text));
        section = doc.CreateSection(kSectionKindVendorSpecific);
        // The keyword ties the section to its rows in the parser. Case does not matter:
        // "class1_vendor1" finds the rows under [Class1_Vendor1].
        section->m_strSectionKeyword = name;
    }

    const NewVendSpecEntry& Entry(int i) const
    {
        return *dynamic_cast<const NewVendSpecEntry*>(section->GetEntry(i));
    }

    // Declared before doc and parser, which are built from it; members are constructed in the
    // order of their declaration.
    RecordingHost host;
    CTARNODoc doc{host};
    NewEDSParser parser{host};
    Section* section = nullptr;
};

constexpr const char* kRepeatedKeyword = "[Class1_Vendor1]\n"
                                         "    $ first A\n"
                                         "        A = 1;\n"
                                         "        B = 2;\n"
                                         "    $ second A\n"
                                         "        A =                             $ behind second A\n"
                                         "                3;\n";

}  // namespace

TEST(SectionReadingTest, RepeatedKeywordKeepsEachValueAndComments)
{
    ReadSection read(kRepeatedKeyword, "Class1_Vendor1");
    ASSERT_TRUE(read.section->Parse(&read.parser));
    ASSERT_EQ(read.section->GetEntryListSize(), 3);
    EXPECT_EQ(read.Entry(0).GetKeyword(), "A");
    // m_fields holds two strings for the keyword, the comment above it and the one behind it, then
    // three per field, with the value in the middle and the comment behind it last. One field
    // makes 2 + 3 = 5 strings.
    EXPECT_EQ(read.Entry(0).m_fields, (Strings{"first A", "", "", "1", ""}));
    EXPECT_EQ(read.Entry(1).m_fields, (Strings{"", "", "", "2", ""}));
    EXPECT_EQ(read.Entry(2).GetKeyword(), "A");
    EXPECT_EQ(read.Entry(2).m_fields, (Strings{"second A", "behind second A", "", "3", ""}));
}

TEST(SectionReadingTest, WithoutPositionEachCallTakesTheNextOccurrence)
{
    ReadSection read(kRepeatedKeyword, "class1_vendor1");
    read.section->AddVendSpecEntryFromParser(&read.parser, "A", std::string());
    // The search ignores case, so "a" passes over B to the second "A" row and gets 3; the entry
    // keeps the spelling of the call.
    read.section->AddVendSpecEntryFromParser(&read.parser, "a", std::string());
    ASSERT_EQ(read.section->GetEntryListSize(), 2);
    EXPECT_EQ(read.Entry(0).GetFieldValue(0), "1");
    EXPECT_EQ(read.Entry(1).GetFieldValue(0), "3");
    EXPECT_EQ(read.Entry(1).GetKeyword(), "a");
    // A third has no row: the keyword is kept without fields.
    read.section->AddVendSpecEntryFromParser(&read.parser, "A", std::string());
    EXPECT_EQ(read.Entry(2).m_fields, (Strings{"", ""}));
}

TEST(SectionReadingTest, UnknownKeywordKeepsEveryCommentAndIsWrittenWithThem)
{
    ReadSection read("$ header\n"
                     "[Class1_Vendor1]    $ behind header\n"
                     "    $ before\n"
                     "        Key =                           $ behind keyword\n"
                     "                1,\n"
                     "                2;                      $ behind two\n",
                     "Class1_Vendor1");
    read.section->Parse(&read.parser);
    ASSERT_EQ(read.section->GetEntryListSize(), 1);
    EXPECT_EQ(read.Entry(0).m_fields, (Strings{"before", "behind keyword", "", "1", "", "", "2", "behind two"}));

    std::string before;
    std::string behind;
    read.section->GetKeywordComments(&read.parser, "CLASS1_VENDOR1", &before, &behind);
    EXPECT_EQ(before, "header");
    EXPECT_EQ(behind, "behind header");
    // Both strings still hold the texts of the call before, so a section that is not found must
    // empty them.
    read.section->GetKeywordComments(&read.parser, "Class1_Vendor2", &before, &behind);
    EXPECT_EQ(before, "");
    EXPECT_EQ(behind, "");

    TextWriter out;
    read.section->DumpEDS(&out);
    // DumpEDS gets no parser, so the comments come from what the section kept. Spacing is not
    // kept: the four blanks before "$ behind header" are gone.
    EXPECT_EQ(out.Data(), Crlf("$ header\n"
                               "[Class1_Vendor1]$ behind header\n"
                               "    $ before\n"
                               "        Key =                           $ behind keyword\n"
                               "                1,\n"
                               "                2;                      $ behind two\n"
                               "\n"));
}
