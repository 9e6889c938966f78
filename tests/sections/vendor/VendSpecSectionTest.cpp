/*
 * Checks how a vendor section is named, checked, written and copied, without opening an EDS file.
 * The tests fill sections and entries directly over a recording host and document, then compare
 * whole results, so that a missing, extra or reordered message fails too. Entries hold their data
 * as one flat list of strings.
 */
#include "sections/vendor/VendSpecSection.h"

#include "model/NewVendSpecEntry.h"
#include "model/TextWriter.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

class VendSpecSectionTest : public ::testing::Test {
protected:
    // fields is flat: two strings for the keyword line, then three for each field with the value
    // in the middle, so that values stand at index 3, 6 and so on. The entry is handed over to the
    // section.
    NewVendSpecEntry* Add(VendSpecSection& section, const std::string& keyword, std::vector<std::string> fields)
    {
        auto entry = std::make_unique<NewVendSpecEntry>(keyword);
        entry->m_fields = std::move(fields);
        return static_cast<NewVendSpecEntry*>(section.AddEntry(std::move(entry), nullptr));
    }

    std::vector<std::string> Check(VendSpecSection& section)
    {
        CErrorLog log;
        section.Validate(&log, nullptr);
        return LogTexts(log);
    }

    // Must stand before doc, which is built from it; members are destroyed in reverse order, so
    // doc goes first.
    RecordingHost host;
    RecordingDocument doc{host};
};

}  // namespace

TEST_F(VendSpecSectionTest, NewSectionTakesTheVendorIdAndOnlyVendorEntries)
{
    doc.InsertSection(std::make_unique<TestSection>(doc, 0x010E0002, "Device"));
    // The section's keyword is made from this code on construction, so it has to be set before.
    static_cast<TestSection*>(doc.FindSection(kSectionKindDevice, 0))->m_nVendorCode = 1234;
    VendSpecSection section(doc);
    EXPECT_EQ(section.m_strSectionKeyword, "1234_Vendor_Section");
    EXPECT_EQ(section.m_dwKind, 0x01000077u);
    EXPECT_TRUE(section.Parse(nullptr));

    EntryId id{3, 0x200};
    // Given no entry, the section makes one itself, with kind 0x1977 and number 0 and not the
    // values in id.
    Entry* entry = section.AddEntry(nullptr, &id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_dwKind, 0x1977u);
    EXPECT_EQ(entry->m_nNumber, 0u);
    EXPECT_EQ(entry->GetKeyword(), "1234_Vendor_Specific");
    EXPECT_EQ(section.m_nNormalCount, 0);

    EXPECT_EQ(Check(section),
              (std::vector<std::string>{
                  "[1234_Vendor_Section] - Unknown Section Keyword. Vendor Specific Section shall be named "
                  "ClassN_VendorM, see details in Vol1 7-3.6.1.2",
                  "[1234_Vendor_Section] - 1234_Vendor_Specific - Does not contain any field.",
              }));
}

TEST_F(VendSpecSectionTest, Validate)
{
    VendSpecSection section(doc);
    section.m_strSectionKeyword = "Class1_Vendor1";
    Add(section, "A", {"", "", "", "1", ""});
    Add(section, "B", {"", "", "", "2", ""});
    // Repeats A: the comparison ignores case and outer blanks, yet the message shows the keyword
    // as it stands.
    Add(section, " a ", {"", "", "", "3", ""});
    // Only the keyword line's two strings, hence no field; with the blank in the keyword that
    // makes two findings.
    Add(section, "C D", {"", ""});
    // Eight strings are 2 + 2 * 3, so two fields; x y at index 6 is the value of field 2.
    Add(section, "E", {"", "", "", "1", "", "", "x y", ""});
    EXPECT_EQ(Check(section), (std::vector<std::string>{
                                  "[Class1_Vendor1] -  a  - Duplicate Entry.",
                                  "[Class1_Vendor1] - C D - Invalid Entry Keyword.",
                                  "[Class1_Vendor1] - C D - Does not contain any field.",
                                  "[Class1_Vendor1] - E - Field 2: Invalid Field Value. It cannot be written as read.",
                              }));
}

// Keywords are compared whole: "A B" is not a repetition of A and B standing before it.
TEST_F(VendSpecSectionTest, KeywordWithBlankIsNoDuplicateOfItsParts)
{
    VendSpecSection section(doc);
    section.m_strSectionKeyword = "Class1_Vendor1";
    Add(section, "A", {"", "", "", "1", ""});
    Add(section, "B", {"", "", "", "2", ""});
    Add(section, "A B", {"", "", "", "3", ""});
    EXPECT_EQ(Check(section), (std::vector<std::string>{"[Class1_Vendor1] - A B - Invalid Entry Keyword."}));
}

TEST_F(VendSpecSectionTest, WritesDigitKeywordsLast)
{
    VendSpecSection section(doc);
    section.m_strSectionKeyword = "Anything";
    section.m_headerComments.before = "above";
    section.m_headerComments.behind = "beside";
    // Added before Key but written after it. 2_Key still precedes 1_Key: the digit keywords keep
    // their order and are not sorted.
    Add(section, "2_Key", {"", "", "", "2", "two"});
    Add(section, "Key", {"k", "", "", "\"text\"", ""});
    Add(section, "1_Key", {"", "", "", "1", ""});
    TextWriter out;
    section.DumpEDS(&out);
    EXPECT_EQ(out.Data(), Crlf("$ above\n"
                               "[Anything]      $ beside\n"
                               "    $ k\n"
                               "        Key = \"text\";\n"
                               "        2_Key = 2;                      $ two\n"
                               "        1_Key = 1;\n"
                               "\n"));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(VendSpecSectionTest, CopyTakesEntriesAndHeaderComments)
{
    VendSpecSection source(doc);
    source.m_strSectionKeyword = "Class1_Vendor1";
    source.m_headerComments.before = "before";
    source.m_headerComments.behind = "behind";
    Add(source, "A", {"", "", "", "1", ""});

    RecordingDocument other(host);
    VendSpecSection copy(other);
    copy.Copy(&source, nullptr);
    EXPECT_EQ(copy.m_strSectionKeyword, "Class1_Vendor1");
    EXPECT_EQ(copy.m_headerComments.before, "before");
    EXPECT_EQ(copy.m_headerComments.behind, "behind");
    ASSERT_EQ(copy.GetEntryListSize(), 1);
    // Null here would mean that the copy lost the entry's class.
    auto* entry = dynamic_cast<NewVendSpecEntry*>(copy.GetEntry(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetKeyword(), "A");
    EXPECT_EQ(entry->m_fields, (std::vector<std::string>{"", "", "", "1", ""}));
    EXPECT_EQ(entry->m_dwKind, 0x1977u);
}
