// The comparison of a document with its file on disk from the text kept at the load: on every
// fixture and corpus file, after edits of many kinds, it lists what comparing with the file
// loaded again lists; it reads the pieces that differ wherever it may, and tells when the file
// changed since.

#include "compare/DiskSideText.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "model/ItemKind.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "sections/params/ParamEntry.h"
#include "support/CorpusFiles.h"
#include "support/EdsFixtures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every part of each difference, one line each.
std::vector<std::string> Lines(const std::vector<Difference>& differences)
{
    std::vector<std::string> lines;
    for (const Difference& d : differences)
        lines.push_back(fmt::format("{} [{}] {} {} '{}' -> {} comment={} '{}' '{}' ({})", DifferenceKindWord(d.kind),
                                    d.place.section, d.place.keyword, d.place.field, d.place.name, d.newKeyword,
                                    d.comment, d.oldText, d.newText, d.note));
    return lines;
}

// The files the tests open: the fixtures and the corpus.
std::vector<std::filesystem::path> Files()
{
    std::vector<std::filesystem::path> files = CorpusFiles();
    for (const char* folder : {TARNO_TEST_DATA_DIR, TARNO_TEST_DATA_DIR "/compare"})
        for (const auto& file : std::filesystem::directory_iterator(folder))
            if (file.is_regular_file() && file.path().extension() == ".eds")
                files.push_back(file.path());
    return files;
}

// The document of a file with its text as on disk kept, told of every change.
struct Kept {
    explicit Kept(const std::string& bytes) : eds(bytes)
    {
        if (eds.doc)
            text = std::make_unique<DiskSideText>(*eds.doc);
    }
    // Tells the text the changes made since the last call.
    void Tell()
    {
        for (; told < eds.host.documentChanges.size(); ++told)
            text->Note(eds.host.documentChanges[told]);
    }
    std::vector<Difference> Expected() const
    {
        OpenedEds disk(ReadBytes(eds.path), "disk.eds");
        EXPECT_TRUE(disk.doc);
        return disk.doc ? CompareDocuments(*disk.doc, *eds.doc) : std::vector<Difference>{};
    }

    OpenedEds eds;
    std::unique_ptr<DiskSideText> text;
    size_t told = 0;
};

constexpr auto kAll = std::chrono::nanoseconds::max() / 2;

Section* Largest(CTARNODoc& doc)
{
    Section* largest = nullptr;
    for (const auto& section : doc.m_sections)
        if (!largest || section->GetEntryListSize() > largest->GetEntryListSize())
            largest = section.get();
    return largest;
}

struct EditCase {
    const char* name;
    // Edits the document; false when the file has nothing for it.
    std::function<bool(CTARNODoc&)> edit;
    // Whether the steps tell the differences before the text as on disk is kept: only values
    // changed in steps (no item added or taken, nothing changed outside the steps).
    bool stepsTell = true;
};

bool EditParams(CTARNODoc& doc, int every, const char* name = "Edited")
{
    Section* params = doc.FindSection(kSectionKindParams);
    if (!params || params->GetEntryListSize() < 2)
        return false;
    for (int i = 1; i < params->GetEntryListSize(); i += every) {
        auto* param = dynamic_cast<ParamEntry*>(params->GetEntry(i));
        if (!param)
            continue;
        EditStep step(doc, "Edit");
        step.Touch(*param);
        param->SetField(PF_ParameterName, fmt::format("{} {}", name, i));
        if (i % 2 == 0)
            param->SetField(PF_DefaultValue, "7");
        step.Commit();
    }
    return true;
}

const EditCase kEdits[] = {
    {"every third parameter's name", [](CTARNODoc& doc) { return EditParams(doc, 3); }},
    {"one parameter's name", [](CTARNODoc& doc) { return EditParams(doc, 1000000); }},
    {"an entry of the largest section taken",
     [](CTARNODoc& doc) {
         Section* section = Largest(doc);
         if (!section || section->GetEntryListSize() < 3)
             return false;
         EditStep step(doc, "Delete");
         step.TakeEntry(*section, *section->GetEntry(section->GetEntryListSize() / 2));
         step.Commit();
         return true;
     },
     false},
    {"the first and the last section taken",
     [](CTARNODoc& doc) {
         if (doc.m_sections.size() < 3)
             return false;
         EditStep step(doc, "Delete");
         step.TakeSection(*doc.m_sections.back());
         step.TakeSection(*doc.m_sections.front());
         step.Commit();
         return true;
     },
     false},
    {"names edited and an entry taken, then all undone",
     [](CTARNODoc& doc) {
         if (!EditParams(doc, 2))
             return false;
         Section* section = Largest(doc);
         EditStep step(doc, "Delete");
         step.TakeEntry(*section, *section->GetEntry(0));
         step.Commit();
         while (doc.History().CanUndo())
             doc.History().Undo();
         return true;
     }},
    {"[File]'s modification date, a section written whole",
     [](CTARNODoc& doc) {
         Section* file = doc.FindSection(kSectionKindFile);
         if (!file || !file->GetEntry(0))
             return false;
         EditStep step(doc, "File");
         step.Touch(*file);
         step.Touch(*file->GetEntry(0));
         std::tm date{};
         date.tm_year = 126;
         date.tm_mday = 3;
         HooksOf(*file).setModificationTime(*file, date);
         step.Commit();
         return true;
     }},
    {"a parameter's name changed outside the steps",
     [](CTARNODoc& doc) {
         Section* params = doc.FindSection(kSectionKindParams);
         auto* param = params ? dynamic_cast<ParamEntry*>(params->GetEntry(0)) : nullptr;
         if (!param)
             return false;
         param->SetField(PF_ParameterName, "Unrecorded");
         doc.History().NoteChangeOutsideSteps();
         return true;
     },
     false},
};

// Each edit of kEdits made on each file loaded afresh, and told: beforeEdit is given the document
// as loaded, afterEdit the document edited (an edit a file has no place for is left out). A file
// that does not load (the corpus holds one) has nothing to compare.
void EveryEditOnEveryFile(const std::function<void(Kept&)>& beforeEdit,
                          const std::function<void(Kept&, const EditCase&)>& afterEdit)
{
    for (const auto& path : Files()) {
        const std::string bytes = ReadBytes(path.string());
        for (const EditCase& edit : kEdits) {
            SCOPED_TRACE(path.filename().string() + ": " + edit.name);
            Kept kept(bytes);
            if (!kept.eds.doc)
                continue;
            beforeEdit(kept);
            if (::testing::Test::HasFatalFailure())
                return;
            if (!edit.edit(*kept.eds.doc))
                continue;
            kept.Tell();
            afterEdit(kept, edit);
        }
    }
}

TEST(DiskSideTextTest, ListsWhatTheFileLoadedAgainListsAfterEveryKindOfEdit)
{
    size_t byPieces = 0;
    EveryEditOnEveryFile(
        [](Kept& kept) {
            ASSERT_TRUE(kept.text->Make(kAll));
            ASSERT_TRUE(kept.text->Kept());
        },
        [&](Kept& kept, const EditCase&) {
            // The pieces of the text now made between events, or all by the comparison.
            kept.text->Make(kAll);
            const auto differences = kept.text->CompareWithDisk();
            ASSERT_TRUE(differences);
            EXPECT_EQ(Lines(*differences), Lines(kept.Expected()));
            byPieces += kept.text->LastWay() == DiskSideText::Way::Pieces;
        });
    // Most of the edits are compared by their pieces.
    EXPECT_GT(byPieces, Files().size());
}

// The edits come at once after the open, before the text as on disk is made: the steps back to
// the file's state tell the differences, or the comparison answers none and the file is loaded.
TEST(DiskSideTextTest, EditsBeforeTheTextIsKeptAreComparedThroughTheirSteps)
{
    size_t bySteps = 0;
    EveryEditOnEveryFile([](Kept&) {}, [&](Kept& kept, const EditCase& edit) {
        const uint64_t state = kept.eds.doc->History().StateId();
        const bool modified = kept.eds.doc->IsModified();
        const std::string before = kept.eds.doc->BuildSaveBytes();
        const auto differences = kept.text->CompareWithDisk();
        // The document is as it was: its state, its mark and its text.
        EXPECT_EQ(kept.eds.doc->History().StateId(), state);
        EXPECT_EQ(kept.eds.doc->IsModified(), modified);
        EXPECT_EQ(kept.eds.doc->BuildSaveBytes(), before);
        EXPECT_FALSE(kept.text->Kept());
        EXPECT_EQ(differences.has_value(), edit.stepsTell);
        if (!differences)
            return;
        EXPECT_EQ(Lines(*differences), Lines(kept.Expected()));
        EXPECT_EQ(kept.text->LastWay(), DiskSideText::Way::Steps);
        bySteps += !differences->empty();
    });
    EXPECT_GT(bySteps, Files().size());
}

TEST(DiskSideTextTest, ThePiecesOfTheTextAsOnDiskAreReadWithTheirNeighbours)
{
    // Every third parameter of the compare fixture edited: the parameters between them are not
    // read, and the rows name the fields as the whole texts do.
    Kept kept(ReadBytes(TARNO_TEST_DATA_DIR "/compare/new.eds"));
    ASSERT_TRUE(kept.eds.doc);
    ASSERT_TRUE(kept.text->Make(kAll));
    ASSERT_TRUE(EditParams(*kept.eds.doc, 3));
    kept.Tell();
    const auto differences = kept.text->CompareWithDisk();
    ASSERT_TRUE(differences);
    EXPECT_EQ(kept.text->LastWay(), DiskSideText::Way::Pieces);
    ASSERT_FALSE(differences->empty());
    EXPECT_EQ(Lines(*differences), Lines(kept.Expected()));
    EXPECT_EQ(differences->front().place.name, "Parameter Name");
}

TEST(DiskSideTextTest, NothingIsKeptWhileTheDocumentIsNotAsOnDiskAndAFileChangedSinceIsReadAgain)
{
    Kept kept(ReadBytes(TARNO_TEST_DATA_DIR "/compare/new.eds"));
    ASSERT_TRUE(kept.eds.doc);
    // Edited before the text was made: the text now is not the file's, the steps tell.
    ASSERT_TRUE(EditParams(*kept.eds.doc, 2));
    kept.Tell();
    EXPECT_TRUE(kept.text->Make(kAll));
    EXPECT_FALSE(kept.text->Kept());
    const auto bySteps = kept.text->CompareWithDisk();
    ASSERT_TRUE(bySteps);
    EXPECT_EQ(kept.text->LastWay(), DiskSideText::Way::Steps);
    EXPECT_EQ(Lines(*bySteps), Lines(kept.Expected()));
    // Back as on disk: kept now.
    while (kept.eds.doc->History().CanUndo())
        kept.eds.doc->History().Undo();
    kept.Tell();
    EXPECT_TRUE(kept.text->Make(kAll));
    EXPECT_TRUE(kept.text->Kept());
    ASSERT_TRUE(kept.text->CompareWithDisk());
    EXPECT_TRUE(kept.text->CompareWithDisk()->empty());
    // Another program writes the file, with the same size: it is read and loaded again.
    std::string bytes = ReadBytes(kept.eds.path);
    const size_t at = bytes.find("ProdName = \"");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 12] = bytes[at + 12] == 'X' ? 'Y' : 'X';
    WriteBytes(kept.eds.path, bytes);
    EXPECT_FALSE(kept.text->CompareWithDisk());
    // So it is where the steps would tell: they lead back to what the file held.
    Kept early(ReadBytes(TARNO_TEST_DATA_DIR "/compare/new.eds"));
    ASSERT_TRUE(early.eds.doc);
    ASSERT_TRUE(EditParams(*early.eds.doc, 2));
    early.Tell();
    ASSERT_TRUE(early.text->CompareWithDisk());
    WriteBytes(early.eds.path, ReadBytes(TARNO_TEST_DATA_DIR "/compare/old.eds"));
    EXPECT_FALSE(early.text->CompareWithDisk());
}

// [Params] of numbered entries, each keyword once: after an entry taken (and its neighbours
// edited, which the whole section matches by their places) only the entries between those alike
// at the start and at the end are read, with the nearest of each of their families: parameters
// alone, and parameters with enumerations between them.
TEST(DiskSideTextTest, ASectionOfNumberedEntriesThatLostAnEntryIsReadBetweenItsEntriesAlike)
{
    const std::string head = "[File]\n        DescText = \"Test\";\n        CreateDate = 01-02-1998;\n"
                             "        CreateTime = 10:00:00;\n        Revision = 1.0;\n"
                             "[Device]\n        VendCode = 1;\n        VendName = \"Vendor\";\n        ProdType = 12;\n"
                             "        ProdTypeStr = \"Adapter\";\n        ProdCode = 1;\n        MajRev = 1;\n"
                             "        MinRev = 1;\n        ProdName = \"Product\";\n[Params]\n";
    for (const bool enums : {false, true}) {
        std::string text = head;
        for (int n = 1; n <= 12; ++n) {
            text += fmt::format(
                "        Param{} = 0,,,0x0000,0xC7,2,\"Speed {}\",\"rpm\",\"\",0,100,{},1,1,1,0,,,,,0;\n", n, n, n);
            if (enums && n % 3 != 0)
                text += fmt::format("        Enum{} = 0, \"Off {}\", 1, \"On\";\n", n, n);
        }
        for (const bool neighboursEdited : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", enums ? "with enumerations" : "parameters alone",
                                     neighboursEdited ? "neighbours edited" : "alone"));
            Kept kept(text);
            ASSERT_TRUE(kept.eds.doc);
            ASSERT_TRUE(kept.text->Make(kAll));
            Section* params = kept.eds.doc->FindSection(kSectionKindParams);
            ASSERT_TRUE(params);
            {
                EditStep step(*kept.eds.doc, "Delete");
                step.TakeEntry(*params, *params->FindEntryByKeyword("Param6"));
                // Param7 and Param8 edited are like Param6 and Param7 were: renumbered.
                for (const char* keyword : {"Param7", "Param8"}) {
                    auto* param = dynamic_cast<ParamEntry*>(params->FindEntryByKeyword(keyword));
                    ASSERT_TRUE(param);
                    if (!neighboursEdited)
                        continue;
                    step.Touch(*param);
                    param->SetField(PF_ParameterName, fmt::format("Edited {}", keyword));
                    param->SetField(PF_DefaultValue, "99");
                }
                step.Commit();
            }
            kept.Tell();
            const auto differences = kept.text->CompareWithDisk();
            ASSERT_TRUE(differences);
            EXPECT_EQ(Lines(*differences), Lines(kept.Expected()));
            if (!neighboursEdited) {
                EXPECT_EQ(kept.text->LastWay(), DiskSideText::Way::Pieces);
            }
        }
    }
}

TEST(DiskSideTextTest, ASaveMakesTheTextSavedTheTextAsOnDisk)
{
    Kept kept(ReadBytes(TARNO_TEST_DATA_DIR "/compare/new.eds"));
    ASSERT_TRUE(kept.eds.doc);
    ASSERT_TRUE(kept.text->Make(kAll));
    ASSERT_TRUE(EditParams(*kept.eds.doc, 2));
    kept.Tell();
    ASSERT_TRUE(kept.eds.doc->SaveEDS(kept.eds.path));
    kept.Tell();
    // The text kept is the file's as it was opened, no longer the file's; the document is as
    // the file now.
    EXPECT_FALSE(kept.text->Kept());
    ASSERT_TRUE(kept.text->CompareWithDisk());
    EXPECT_TRUE(kept.text->CompareWithDisk()->empty());
    EXPECT_TRUE(kept.text->Make(kAll));
    ASSERT_TRUE(kept.text->Kept());
    ASSERT_TRUE(EditParams(*kept.eds.doc, 5, "Saved and edited"));
    kept.Tell();
    const auto differences = kept.text->CompareWithDisk();
    ASSERT_TRUE(differences);
    EXPECT_FALSE(differences->empty());
    EXPECT_EQ(Lines(*differences), Lines(kept.Expected()));

    // An entry taken before the text was kept, which the steps do not tell, then a save: the
    // edits after it are told by their steps.
    Kept taken(ReadBytes(TARNO_TEST_DATA_DIR "/compare/new.eds"));
    ASSERT_TRUE(taken.eds.doc);
    Section* params = taken.eds.doc->FindSection(kSectionKindParams);
    ASSERT_TRUE(params);
    {
        EditStep step(*taken.eds.doc, "Delete");
        step.TakeEntry(*params, *params->GetEntry(0));
        step.Commit();
    }
    taken.Tell();
    EXPECT_FALSE(taken.text->CompareWithDisk());
    ASSERT_TRUE(taken.eds.doc->SaveEDS(taken.eds.path));
    taken.text->LookAgain();
    ASSERT_TRUE(EditParams(*taken.eds.doc, 5, "Saved and edited"));
    taken.Tell();
    const auto bySteps = taken.text->CompareWithDisk();
    ASSERT_TRUE(bySteps);
    EXPECT_EQ(taken.text->LastWay(), DiskSideText::Way::Steps);
    EXPECT_FALSE(bySteps->empty());
    EXPECT_EQ(Lines(*bySteps), Lines(taken.Expected()));
}

}  // namespace
