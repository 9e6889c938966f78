// The check of the items edits touched (CTARNODoc::NoteTouchedItems, CheckTouchedItems): the
// findings of each item touched replaced by its findings now, those of the others kept, those of
// an item gone dropped.

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "model/CErrorLog.h"
#include "model/Entry.h"
#include "model/Section.h"
#include "sections/params/ParamEntry.h"
#include "support/CorpusFiles.h"
#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Each finding as severity, section, keyword and text, in the order of the list.
Strings Findings(const CTARNODoc& doc)
{
    Strings findings;
    for (const ErrorLogMessage& message : doc.GetLastFindings())
        findings.push_back(std::to_string(message.m_nSeverity) + " [" + message.m_location.section + "] " +
                           message.m_location.keyword + ": " + message.m_strText);
    return findings;
}

// Every file the tests read: the corpus, the fixtures and the checker's files.
std::vector<std::filesystem::path> EveryTestFile()
{
    std::vector<std::filesystem::path> files = CorpusFiles();
    for (const char* folder : {"", "/check/files"})
        for (const auto& file : std::filesystem::directory_iterator(std::string(TARNO_TEST_DATA_DIR) + folder))
            if (file.path().extension() == ".eds")
                files.push_back(file.path());
    return files;
}

// [Params] with three parameters: Param1 asks for scaling without a base (a warning), Param2
// and Param3 are sound.
const std::string kThreeParams =
    std::string(kMinimalEds) +
    "[Device Classification]\r\n"
    "        Class1 = EtherNetIP;\r\n"
    "[Params]\r\n"
    "        Param1 = 0,,,0x0004,0xC7,2,\"Speed\",\"\",\"\",0,10,1,1,1,0,0,,,,,0;\r\n"
    "        Param2 = 0,,,0x0000,0xC7,2,\"Mode\",\"\",\"\",0,10,1,,,,,,,,,0;\r\n"
    "        Param3 = 0,,,0x0000,0xC7,2,\"Level\",\"\",\"\",0,10,1,,,,,,,,,0;\r\n";

DocumentChange Changed(std::vector<EDSItem*> items)
{
    DocumentChange change;
    change.changed = std::move(items);
    return change;
}

}  // namespace

// With every entry touched, or every section, the findings are those of the whole check, in
// its order: the check of an entry alone finds what the section's check finds of it, and a
// section checked again finds what it found in the whole check.
TEST(TouchedItemsCheckTest, EveryItemTouchedGivesTheWholeCheck)
{
    int opened = 0;
    for (const std::filesystem::path& path : EveryTestFile()) {
        SCOPED_TRACE(path.filename().string());
        OpenedEds eds(ReadBytes(path.string()), "touched.eds");
        // A file the program refuses to open has no findings to keep.
        if (!eds.doc)
            continue;
        ++opened;
        CTARNODoc& doc = *eds.doc;
        const Strings whole = Findings(doc);
        std::vector<EDSItem*> entries;
        std::vector<EDSItem*> sections;
        for (const auto& section : doc.m_sections) {
            sections.push_back(section.get());
            for (int i = 0; i < section->GetEntryListSize(); ++i)
                entries.push_back(section->GetEntry(i));
        }
        // The entries a few at a time (many of one section are checked with their section), then
        // all of them, then every section.
        std::vector<std::vector<EDSItem*>> touches;
        for (size_t i = 0; i < entries.size(); i += 50)
            touches.emplace_back(entries.begin() + static_cast<std::ptrdiff_t>(i),
                                 entries.begin() + static_cast<std::ptrdiff_t>(std::min(i + 50, entries.size())));
        touches.push_back(entries);
        touches.push_back(sections);
        for (const std::vector<EDSItem*>& touched : touches) {
            doc.NoteTouchedItems(Changed(touched));
            ASSERT_TRUE(doc.HasTouchedItems());
            doc.CheckTouchedItems(0);
            EXPECT_FALSE(doc.HasTouchedItems());
            EXPECT_EQ(Findings(doc), whole);
            EXPECT_EQ(doc.GetLastFindingItems().size(), doc.GetLastFindings().size());
        }
    }
    EXPECT_GT(opened, 20);
}

TEST(TouchedItemsCheckTest, TouchedItemsAreCheckedAgainAndTheOthersKeepTheirFindings)
{
    OpenedEds eds(kThreeParams);
    ASSERT_TRUE(eds.doc);
    CTARNODoc& doc = *eds.doc;
    Section* params = eds.Get(kSectionKindParams);
    ASSERT_TRUE(params);
    auto* param1 = dynamic_cast<ParamEntry*>(params->GetEntry(0));
    auto* param2 = dynamic_cast<ParamEntry*>(params->GetEntry(1));
    auto* param3 = dynamic_cast<ParamEntry*>(params->GetEntry(2));
    ASSERT_TRUE(param1 && param2 && param3);
    const std::string scaling = "1 [Params] Param1: [Params] - Param1 - Scaling Base is missing or 0.";
    ASSERT_EQ(Findings(doc), Strings{scaling});
    const unsigned checks = doc.GetCheckCount();
    const unsigned version = doc.GetFindingsVersion();

    // Param3 takes the name of Param1: its name is judged against the parameters before it.
    param3->m_fields[PF_ParameterName] = std::string("Speed");
    doc.NoteTouchedItems(Changed({param3}));
    doc.CheckTouchedItems(0);
    const std::string repeated3 = "1 [Params] Param3: [Params] - Param3 - Duplicate Parameter Name.";
    EXPECT_EQ(Findings(doc), (Strings{scaling, repeated3}));
    EXPECT_EQ(doc.GetCheckCount(), checks);
    EXPECT_GT(doc.GetFindingsVersion(), version);

    // Param1 renamed: its own findings are found again; Param3's repeat is the whole check's to
    // see, and stays until it runs.
    param1->m_fields[PF_ParameterName] = std::string("Mode");
    doc.NoteTouchedItems(Changed({param1}));
    doc.CheckTouchedItems(0);
    EXPECT_EQ(Findings(doc), (Strings{scaling, repeated3}));
    EXPECT_EQ(eds.CheckAll().size(), 2u);
    const std::string repeated2 = "1 [Params] Param2: [Params] - Param2 - Duplicate Parameter Name.";
    EXPECT_EQ(Findings(doc), (Strings{scaling, repeated2}));

    // An entry removed and destroyed before the check: its findings go, and nothing else.
    DocumentChange removal;
    removal.removed.push_back({param1, params});
    doc.NoteTouchedItems(removal);
    ASSERT_TRUE(params->RemoveEntry(param1));
    doc.CheckTouchedItems(0);
    EXPECT_EQ(Findings(doc), Strings{repeated2});

    // A section removed: its findings go with it.
    DocumentChange sectionGone;
    sectionGone.removed.push_back({params, nullptr});
    doc.NoteTouchedItems(sectionGone);
    ASSERT_TRUE(doc.RemoveSection(params));
    doc.CheckTouchedItems(0);
    EXPECT_EQ(Findings(doc), Strings{});
}
