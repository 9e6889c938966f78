// The corpus files with the identity classes: what the checks of [File], [Device] and
// [Device Classification] find in each, that no keyword of these sections is lost, and that
// their written form reads back to the same bytes.

#include "document/DocumentFixtures.h"

#include "document/NewEDSParser.h"
#include "model/CErrorLog.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "support/ModelFixtures.h"
#include "support/CorpusFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

using Strings = std::vector<std::string>;

constexpr const char* kIdentitySections[] = {"File", "Device", "Device Classification"};

// The keywords of a section of EDS text, upper-cased.
std::set<std::string> Keywords(const std::string& text, const std::string& section)
{
    // Parsing with a host of its own keeps boxes raised here away from the host of the document
    // under test.
    RecordingHost host;
    NewEDSParser parser(host);
    // This is an EXPECT because the fatal ASSERT macros of GoogleTest can only be used in
    // functions returning void.
    EXPECT_TRUE(parser.ReadText(text));
    std::set<std::string> keywords;
    auto entries = parser.GetSectionEntries(section);
    // Entries count from 1, and a missing section gives a null list and so an empty set. Being a
    // set, the result ignores order and repetition, which lets the writer reorder keywords freely.
    for (int n = 1; entries && n <= entries->GetCount(); ++n)
        keywords.insert(ToUpper(entries->GetText(n)));
    return keywords;
}

std::string IdentityBytes(CTARNODoc& doc)
{
    // The sections present go into one writer in a fixed order, so a section missing on one side
    // shows up as a difference.
    TextWriter writer;
    for (int kind : {1, 2, 3})
        if (Section* section = doc.FindSection(kind, 0))
            section->DumpEDS(&writer);
    return writer.Data();
}

}  // namespace

TEST(IdentityCorpusTest, FindingsKeywordsAndStableWriting)
{
    const std::string badMonth = "Field value is invalid (mm = 01 through 12).";
    // Files not named find nothing; the status assemblies of the controller name its Assem2 and
    // Assem3.
    const std::map<std::string, Strings> findings = {
        {"SerafinTech__node-st-eds-parse__IND131_ETHIP.eds",
         {"[File] - CreateDate - " + badMonth, "[File] - ModDate - " + badMonth}},
        {"SerafinTech__node-st-eds-parse__IND131_ETHIP_V2_02.eds", {"[File] - CreateDate - " + badMonth}},
        {"omidbimo__eds_pie__demo__f5d4bf5.eds",
         {"[Device] - Icon - This conditional field is missing.",
          "[Device] - IconContents - The encoded data is invalid. It does not consist of a multiple of 4 "
          "characters."}},
    };
    int loaded = 0;
    for (const auto& path : CorpusFiles()) {
        const std::filesystem::directory_entry file(path);
        const std::string name = file.path().filename().string();
        if (file.path().extension() != ".eds")
            continue;
        TempDir dir;
        // The document is opened from a copy, and its logs go to the same temporary folder, so the
        // corpus folder stays as it is.
        std::string copy = dir / "copy.eds";
        std::filesystem::copy_file(file.path(), copy);
        RecordingHost host;
        host.logDirectory = dir.Path().string();
        auto doc = OpenEDS(copy, host);
        // A file that does not open is skipped without a failure here; the count at the end
        // notices if their number changes.
        if (!doc)
            continue;
        ++loaded;

        CErrorLog log;
        for (int kind : {1, 2, 3})
            if (Section* section = doc->FindSection(kind, 0))
                section->Validate(&log, doc.get());
        auto expected = findings.find(name);
        // A file without an entry in the map must give an empty log, so a new finding in any
        // loaded file fails the test.
        EXPECT_EQ(LogTexts(log), expected == findings.end() ? Strings{} : expected->second) << name;

        const std::string original = ReadBytes(file.path().string());
        const std::string written = doc->BuildSaveBytes();
        // The comparison runs from the corpus bytes to the full saved text, so a keyword lost
        // while reading is noticed as well as one lost while writing.
        for (const char* section : kIdentitySections)
            EXPECT_EQ(Keywords(written, section), Keywords(original, section)) << name << " " << section;

        WriteBytes(dir / "again.eds", written);
        RecordingHost again;
        again.logDirectory = dir.Path().string();
        auto reread = OpenEDS(dir / "again.eds", again);
        ASSERT_NE(reread, nullptr) << name;
        // Only the three identity sections are compared, not the whole file, so differences
        // elsewhere do not matter here.
        EXPECT_EQ(IdentityBytes(*reread), IdentityBytes(*doc)) << name;
    }
    // Without this number the loop would also pass if no file were found or opened. It has to be
    // adjusted when the corpus gains or loses a file that opens.
    EXPECT_EQ(loaded, 11);
}
