// The text a save would write, kept in pieces from one edit to the next: after every edit of a
// series (values, undo and redo, entries and sections added and deleted, the network type, a
// Safety EDS with its CRC, errors the check finds, a change outside the history) the pieces
// joined are the bytes BuildSaveBytes gives at that moment, and an edit of one entry makes only
// a few pieces again.

#include "document/DocumentChange.h"
#include "document/DocumentFixtures.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "document/ItemCommandUi.h"
#include "document/ItemCommands.h"
#include "document/SaveTextPieces.h"
#include "model/ItemKind.h"
#include "sections/params/ParamEntry.h"

#include "LargeEds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

// Add Section, Add Entry and Delete answered as the test wants.
struct AnsweringUi : ItemCommandUi {
    bool AskNewSection(int& kind) override
    {
        kind = sectionKind;
        return true;
    }
    bool AskAddEntries(AddEntriesRequest& request) override
    {
        request.entryKind = EntryKindValue(EK_Normal);
        request.count = 2;
        return true;
    }
    int ShowLinkList(const Entry&) override { return IDOK; }
    int sectionKind = kSectionKindCapacity;
};

LargeEdsCounts SmallCounts()
{
    LargeEdsCounts counts;
    counts.params = 40;
    counts.assemblies = 12;
    counts.connections = 10;
    counts.vendorSections = 2;
    counts.objectClassItems = 4;
    return counts;
}

struct PiecedDocument : OpenedEds {
    PiecedDocument() : OpenedEds(MakeLargeEds(SmallCounts())), pieces(*doc), commands(*doc, host, ui) {}

    Section& Params() { return *Get(kSectionKindParams); }
    ParamEntry& Param(int n) { return *dynamic_cast<ParamEntry*>(Params().FindEntry(EntryKindValue(EK_Normal), n)); }

    // The pieces hear of the changes since the last time, then are made up to date.
    std::string Pieced()
    {
        for (; told < host.documentChanges.size(); ++told)
            pieces.Note(host.documentChanges[told]);
        EXPECT_TRUE(pieces.Make(std::chrono::hours(1)));
        return pieces.Text().Joined();
    }

    void SetParamField(int n, int field, const std::string& text)
    {
        EditStep step(*doc, "Edit");
        step.Touch(Param(n));
        Param(n).SetField(field, text);
        step.Commit();
    }

    void SetDocument(const std::function<void()>& change)
    {
        EditStep step(*doc, "Document");
        step.TouchDocument();
        change();
        step.Commit();
    }

    AnsweringUi ui;
    SaveTextPieces pieces;
    ItemCommands commands;
    size_t told = 0;
};

}  // namespace

TEST(SaveTextPiecesTest, JoinedPiecesAreTheSaveBytesAfterEveryEdit)
{
    PiecedDocument eds;
    ASSERT_NE(eds.doc, nullptr);
    CTARNODoc& doc = *eds.doc;
    struct Edit {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Edit> edits = {
        {"nothing yet", [] {}},
        {"a parameter's name", [&] { eds.SetParamField(3, PF_ParameterName, "Renamed"); }},
        {"undo", [&] { doc.History().Undo(); }},
        {"redo", [&] { doc.History().Redo(); }},
        {"a minimum above the maximum (an error)", [&] { eds.SetParamField(5, PF_MinimumValue, "70000"); }},
        {"a check", [&] { eds.CheckAll(); }},
        {"two parameters added", [&] { eds.commands.AddEntries(eds.Params(), "Param"); }},
        {"a linked parameter deleted", [&] { eds.commands.OnDeleteItem(&eds.Param(1)); }},
        {"undo of the delete", [&] { doc.History().Undo(); }},
        {"redo of the delete", [&] { doc.History().Redo(); }},
        {"a section added", [&] { eds.commands.OnAddSection(); }},
        {"an assembly section deleted", [&] { eds.commands.OnDeleteItem(eds.Get(kSectionKindAssembly)); }},
        {"undo of the section's delete", [&] { doc.History().Undo(); }},
        {"entries sorted", [&] { eds.commands.SortSectionEntries(eds.Params()); }},
        {"the network type", [&] { eds.SetDocument([&] { doc.m_nEDSType = 2; }); }},
        {"Safety", [&] { eds.SetDocument([&] { doc.SetSafety(true); }); }},
        {"a parameter of the Safety EDS", [&] { eds.SetParamField(7, PF_ParameterName, "Safe"); }},
        {"a check of the Safety EDS", [&] { eds.CheckAll(); }},
        {"[File] of the Safety EDS", [&] {
             EditStep step(doc, "File");
             Section& file = *eds.Get(kSectionKindFile);
             step.Touch(file);
             if (Entry* entry = file.GetEntry(0)) {
                 step.Touch(*entry);
                 std::tm now{};
                 now.tm_year = 126;
                 now.tm_mday = 3;
                 file.SetModificationTime(now);
             }
             step.Commit();
         }},
        {"a change outside the history", [&] {
             eds.Param(9).SetField(PF_ParameterName, "Unrecorded");
             doc.History().NoteChangeOutsideSteps();
         }},
        {"a parameter after it", [&] { eds.SetParamField(11, PF_ParameterName, "After"); }},
        {"undo back to the start", [&] { doc.History().SetIndex(0); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.act();
        const std::string pieced = eds.Pieced();
        EXPECT_EQ(pieced, doc.BuildSaveBytes());
    }
}

TEST(SaveTextPiecesTest, AnEditOfOneEntryMakesOnlyItsPiecesAgain)
{
    PiecedDocument eds;
    ASSERT_NE(eds.doc, nullptr);
    eds.Pieced();
    const uint64_t whole = eds.pieces.PiecesMade();
    ASSERT_GT(whole, 50u);
    eds.SetParamField(2, PF_ParameterName, "Renamed");
    EXPECT_EQ(eds.Pieced(), eds.doc->BuildSaveBytes());
    // The parameter, the entries linked with it (or their whole sections) and [Params]' tail.
    EXPECT_LT(eds.pieces.PiecesMade() - whole, 12u);
}

TEST(SaveTextPiecesTest, TimeSlicesGoOnWhereTheLastOneStopped)
{
    PiecedDocument eds;
    ASSERT_NE(eds.doc, nullptr);
    int slices = 1;
    while (!eds.pieces.Make(std::chrono::nanoseconds(0))) {
        ++slices;
        // A change between two slices.
        if (slices == 5)
            eds.SetParamField(1, PF_ParameterName, "Between");
        for (; eds.told < eds.host.documentChanges.size(); ++eds.told)
            eds.pieces.Note(eds.host.documentChanges[eds.told]);
    }
    EXPECT_GT(slices, 5);
    EXPECT_EQ(eds.pieces.Text().Joined(), eds.doc->BuildSaveBytes());
}
