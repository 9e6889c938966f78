// A vendor-specific section read by the reader is written back so that reading the written
// text gives every keyword, value and comment again; values that are not one field as the
// reader reads it would not survive, which is why the checks report them.

#include "sections/vendor/VendSpecSection.h"

#include "compare/WrittenRows.h"
#include "document/NewEDSParser.h"
#include "model/LexicalField.h"
#include "model/NewVendSpecEntry.h"
#include "model/TextWriter.h"
#include "support/ModelFixtures.h"

#include "model/TextUtil.h"
#include "support/CorpusFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The section's entries as vendor-specific entries, the way its parser keeps them.
void ReadSection(const NewEDSParser& parser, const std::string& name, VendSpecSection& section)
{
    // The ASSERT below leaves only this helper, not the test that called it; the caller goes on
    // with an empty section.
    auto entries = parser.GetSectionEntries(name);
    ASSERT_NE(entries, nullptr);
    for (int n = 1; n <= entries->GetCount(); ++n) {
        auto entry = std::make_unique<NewVendSpecEntry>(entries->GetText(n));
        // The array starts with the entry's own two comments, followed by three strings per field:
        // comment before, text, comment after. The text of field f is therefore at index 3f, so
        // field 1 is at 3 and field 2 at 6.
        entry->m_fields = {entries->GetCommentBefore(n), entries->GetCommentAfter(n)};
        // Fetched by position and not by keyword, so entries that share a keyword still get their
        // own fields.
        auto fields = parser.GetEntryFieldsAt(name, n);
        for (int f = 1; fields && f <= fields->GetCount(); ++f) {
            entry->m_fields.push_back(fields->GetCommentBefore(f));
            entry->m_fields.push_back(fields->GetText(f));
            entry->m_fields.push_back(fields->GetCommentAfter(f));
        }
        section.AddEntry(std::move(entry), nullptr);
    }
}

std::string Write(VendSpecSection& section)
{
    TextWriter out;
    section.DumpEDS(&out);
    return out.Data();
}

// Keyword and field array of every entry, in the order in which the section writes them.
std::vector<std::vector<std::string>> Contents(const VendSpecSection& section)
{
    std::vector<std::vector<std::string>> contents;
    // GetEntry() counts from 0, unlike the parser, and its null past the last entry ends the loop.
    for (int i = 0; section.GetEntry(i); ++i) {
        const auto* entry = static_cast<const NewVendSpecEntry*>(section.GetEntry(i));
        contents.push_back(entry->m_fields);
        contents.back().insert(contents.back().begin(), entry->GetKeyword());
    }
    // Keywords that begin with a digit go behind all others, and both groups keep their order:
    // Plain, 12_X, Wide becomes Plain, Wide, 12_X. Without this a section and its reread copy
    // would differ in order alone. The test for an empty keyword must come first, as the next one
    // reads its first character.
    std::stable_partition(contents.begin(), contents.end(),
                          [](const auto& entry) { return entry[0].empty() || !IsDigit(entry[0][0]); });
    return contents;
}

// Covers what is easily lost in writing: an empty last field, escapes, two strings in a row,
// comments before, inside and behind a group, and a comma and a brace inside quotes, which must
// not split or close it.
constexpr const char* kSection = "[Class1_Vendor1]\r\n"
                                 "        Plain = 0x1234, abc{}, ;\r\n"
                                 "        Quoted = \"Max Speed\", \"a\\\"b\", \"abc\" \"def\", \"x\\ny\";\r\n"
                                 "    $ before\r\n"
                                 "        Group = { 1, $ first\r\n"
                                 "                  {\"eng\", 0xD0, 4, \"a, b }\"},\r\n"
                                 "                  2 };                 $ behind\r\n"
                                 "        Wide = L\"w\";\r\n";

}  // namespace

TEST(VendSpecRoundTripTest, ReadValuesPassAndSurviveWriting)
{
    RecordingHost host;
    RecordingDocument doc(host);
    NewEDSParser parser(host);
    ASSERT_TRUE(parser.ReadText(kSection));
    VendSpecSection section(doc);
    section.m_strSectionKeyword = "Class1_Vendor1";
    ReadSection(parser, "Class1_Vendor1", section);
    ASSERT_EQ(section.GetEntryListSize(), 4);

    CErrorLog log;
    // What the reader itself produced must give no message at all.
    section.Validate(&log, nullptr);
    EXPECT_EQ(LogTexts(log), std::vector<std::string>{});

    std::string written = Write(section);
    NewEDSParser again(host);
    ASSERT_TRUE(again.ReadText(written)) << written;
    VendSpecSection reread(doc);
    reread.m_strSectionKeyword = "Class1_Vendor1";
    ReadSection(again, "Class1_Vendor1", reread);
    EXPECT_EQ(Contents(reread), Contents(section));
    // The second writing is compared with the first and not with the text above, since the layout
    // may change once but must then stay the same.
    EXPECT_EQ(Write(reread), written);
}

TEST(VendSpecRoundTripTest, ValuesThatAreNotOneFieldWouldReadDifferently)
{
    // Each value breaks in its own way: a comma splits the field, a brace stays open, and $ starts
    // a comment that swallows the rest.
    for (const char* value : {"a b", "1, 2", "\"x\" \"y\"", "\"a\"b\"", "{1", "ab$c"}) {
        ASSERT_FALSE(IsOneLexicalField(value)) << value;
        RecordingHost host;
        RecordingDocument doc(host);
        VendSpecSection section(doc);
        section.m_strSectionKeyword = "Class1_Vendor1";
        auto entry = std::make_unique<NewVendSpecEntry>("Key");
        // The value goes to index 3, the text of the first field; the other four strings are empty
        // comments.
        entry->m_fields = {"", "", "", value, ""};
        section.AddEntry(std::move(entry), nullptr);

        NewEDSParser parser(host);
        bool read = parser.ReadText(Write(section));
        std::vector<std::string> fields;
        if (auto list = parser.GetEntryFields("Class1_Vendor1", "Key"))
            for (int f = 1; f <= list->GetCount(); ++f)
                fields.push_back(list->GetText(f));
        // Either outcome proves the point: the text is refused, or it gives other fields, as "1,
        // 2" comes back as two.
        EXPECT_TRUE(!read || fields != std::vector<std::string>{value}) << value;
    }
}

TEST(VendSpecRoundTripTest, EveryCorpusSectionSurvivesWriting)
{
    int files = 0;
    for (const auto& path : CorpusFiles()) {
        const std::filesystem::directory_entry file(path);
        RecordingHost host;
        RecordingDocument doc(host);
        NewEDSParser parser(host);
        // A file that the reader refuses is passed over and not counted.
        if (!parser.ReadFile(file.path().string()))
            continue;
        ++files;
        const EDSRows& rows = parser.GetRows();
        // Sections of every kind are read as vendor-specific ones here, so the corpus tests the
        // plain field handling far beyond real vendor sections.
        for (const EDSRows::SectionRow& row : rows.Sections()) {
            const std::string name(WrittenSectionName(rows, row));
            // ReadSection() asserts that there are entries, so sections without any are left out.
            if (name.empty() || parser.GetEntryCount(name) == 0)
                continue;
            VendSpecSection section(doc);
            section.m_strSectionKeyword = name;
            ReadSection(parser, name, section);
            // This is the reverse of the test above: whatever the reader returns as a value must
            // pass the check for one field.
            for (int i = 0; section.GetEntry(i); ++i) {
                const auto* entry = static_cast<const NewVendSpecEntry*>(section.GetEntry(i));
                for (int k = 0; k < entry->GetFieldCount(); ++k)
                    EXPECT_TRUE(IsOneLexicalField(entry->GetFieldValue(k)))
                        << file.path() << " [" << name << "] " << entry->GetKeyword() << " " << entry->GetFieldValue(k);
            }

            std::string written = Write(section);
            NewEDSParser again(host);
            // A text that cannot be read back ends the whole test, while the comparisons below
            // only record a failure and go on.
            ASSERT_TRUE(again.ReadText(written)) << file.path() << " [" << name << "]";
            VendSpecSection reread(doc);
            reread.m_strSectionKeyword = name;
            ReadSection(again, name, reread);
            EXPECT_EQ(Contents(reread), Contents(section)) << file.path() << " [" << name << "]";
            EXPECT_EQ(Write(reread), written) << file.path() << " [" << name << "]";
        }
    }
    // Without this the test would pass on an empty corpus, or if no file could be read.
    EXPECT_GT(files, 0);
}
