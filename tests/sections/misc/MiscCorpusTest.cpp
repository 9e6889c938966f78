// The corpus files with [Capacity], [Modular] or [Groups]: their sections go through the classes of
// the family, find nothing to report, link every group member, and are written the same way again.

#include "document/DocumentFixtures.h"

#include "model/CErrorLog.h"
#include "model/TextWriter.h"
#include "sections/misc/CapacitySection.h"
#include "sections/misc/GroupEntry.h"
#include "sections/misc/GroupSection.h"
#include "sections/misc/ModSection.h"
#include "support/CorpusFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

// This order, not that of the file, decides how FamilyBytes strings the sections together, so two
// documents can be compared directly.
constexpr int kFamilyKinds[] = {kSectionKindGroups, kSectionKindModular, kSectionKindCapacity};

std::string FamilyBytes(CTARNODoc& doc)
{
    TextWriter writer;
    for (int kind : kFamilyKinds)
        if (Section* section = doc.FindSection(kind, 0))
            section->DumpEDS(&writer);
    return writer.Data();
}

// Works on a copy inside dir, so the corpus file itself is not touched. The log directory is set
// before the document is opened.
std::unique_ptr<CTARNODoc> Open(const TempDir& dir, const std::string& name, const std::string& bytes,
                                RecordingHost& host)
{
    host.logDirectory = dir.Path().string();
    WriteBytes(dir / name, bytes);
    return OpenEDS(dir / name, host);
}

}  // namespace

TEST(MiscCorpusTest, FamilySectionsOfTheCorpus)
{
    // The members of each group, as the files count them.
    const std::map<std::string, std::vector<uint32_t>> groups = {
        {"SerafinTech__node-st-eds-parse__00010003012C0100.eds", {5, 5, 3, 11, 8}},
        {"SerafinTech__node-st-eds-parse__SIOL-EI8B_STRIDE_IO-Link_Basic_DIO8_IOL8_AB_Rev1_6.eds",
         {1, 14, 15, 15, 15, 15, 15, 15, 15, 15, 1}},
        {"SerafinTech__node-st-eds-parse__SIOL-EI8B_STRIDE_IO-Link_Basic_DIO8_IOL8_Rev1_6.eds",
         {1, 14, 15, 15, 15, 15, 15, 15, 15, 15, 1}},
    };
    // Counts the files that reach the checks. Files that do not open are skipped without a
    // failure, so the total at the end is what notices one that stops opening.
    int files = 0;
    for (const auto& path : CorpusFiles()) {
        const std::string name = path.filename().string();
        TempDir dir;
        RecordingHost host;
        auto doc = Open(dir, "copy.eds", ReadBytes(path.string()), host);
        if (!doc)
            continue;
        bool hasFamily = false;
        for (int kind : kFamilyKinds)
            hasFamily = hasFamily || doc->FindSection(kind, 0);
        if (!hasFamily)
            continue;
        ++files;
        EXPECT_EQ(host.BoxTexts(), std::vector<std::string>{}) << name;
        // A file need not have every section of the family, but one that is present must have been
        // built by its own class.
        if (Section* capacity = doc->FindSection(kSectionKindCapacity, 0)) {
            EXPECT_NE(dynamic_cast<CapacitySection*>(capacity), nullptr) << name;
        }
        if (Section* modular = doc->FindSection(kSectionKindModular, 0)) {
            EXPECT_NE(dynamic_cast<ModSection*>(modular), nullptr) << name;
        }
        std::vector<uint32_t> members;
        if (Section* section = doc->FindSection(kSectionKindGroups, 0)) {
            ASSERT_NE(dynamic_cast<GroupSection*>(section), nullptr) << name;
            // GetEntry gives null past the last entry, which ends the loop. Entries that are not
            // groups are passed over, so the list has one count for each group.
            for (int i = 0; Entry* entry = section->GetEntry(i); ++i)
                if (auto* group = dynamic_cast<GroupEntry*>(entry))
                    members.push_back(static_cast<uint32_t>(group->CountMembers()));
        }
        auto expected = groups.find(name);
        // A file not listed above must have no groups at all, so a new corpus file with [Groups]
        // fails here until its counts are added.
        EXPECT_EQ(members, expected == groups.end() ? std::vector<uint32_t>{} : expected->second) << name;
        for (int kind : kFamilyKinds) {
            // Each section gets a fresh log, and a null first item means that nothing was
            // reported. If there is one, its text goes into the failure message.
            CErrorLog log;
            if (Section* section = doc->FindSection(kind, 0))
                section->Validate(&log, doc.get());
            EXPECT_EQ(log.GetAt(0), nullptr) << name << " " << (log.GetAt(0) ? log.GetAt(0)->m_strText : "");
        }

        // The written file gives the same sections when it is read and written again.
        RecordingHost again;
        // A host of its own keeps the boxes of the second reading apart from those of the first.
        auto reread = Open(dir, "again.eds", doc->BuildSaveBytes(), again);
        ASSERT_NE(reread, nullptr) << name;
        EXPECT_EQ(again.BoxTexts(), std::vector<std::string>{}) << name;
        // Compares the sections of this family alone, so differences elsewhere in the file do not
        // matter here.
        EXPECT_EQ(FamilyBytes(*reread), FamilyBytes(*doc)) << name;
    }
    // A sixth file, with [Modular], is one the reader refuses.
    EXPECT_EQ(files, 5);
}
