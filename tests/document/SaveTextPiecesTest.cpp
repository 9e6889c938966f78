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
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/connection/ConnEntry.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamSection.h"

#include "LargeEds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Add Section, Add Entry and Delete answered as the test wants.
struct AnsweringUi : ItemCommandUi {
    // Returns true as a user who confirms would, with the kind taken from sectionKind, so a test
    // can choose another section by setting that field.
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
    // The confirming answer, so a command that shows the links of an entry first is not stopped by
    // them.
    int ShowLinkList(const Entry&) override { return IDOK; }
    bool AskEntryProperties(EntryPropLayout& layout) override
    {
        // Well above the 40 parameters of SmallCounts, so the new number does not meet one in use.
        // The rest of the layout stays as the command passed it.
        layout.number = 900;
        return true;
    }
    int sectionKind = kSectionKindCapacity;
};

// Small enough to build the whole text again after each edit of a long series, yet large enough
// for the more than 50 pieces that the test of single edits asks for.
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

// An opened document with its pieces and the commands that edit it. Changes collect in
// host.documentChanges and reach the pieces only when a test passes them on, so a test decides
// what the pieces know at each moment.
struct PiecedDocument : OpenedEds {
    explicit PiecedDocument(const std::string& text = MakeLargeEds(SmallCounts()))
        : OpenedEds(text), pieces(*doc), commands(*doc, host, ui)
    {
    }

    Section& Params() { return *Get(kSectionKindParams); }
    // The number must belong to an existing parameter, since the result is dereferenced unchecked.
    // The entry is looked up anew at each call, so no reference is held across a delete or an
    // undo.
    ParamEntry& Param(int n) { return *dynamic_cast<ParamEntry*>(Params().FindEntry(EntryKindValue(EK_Normal), n)); }

    // The pieces hear of the changes since the last time, then are made up to date.
    std::string Pieced()
    {
        // told is the count of changes already passed on, so each one is noted once and in order,
        // and a second call without edits notes nothing.
        for (; told < host.documentChanges.size(); ++told)
            pieces.Note(host.documentChanges[told]);
        // An hour is far more than the work needs, so one call must finish it; Make returns true
        // when nothing is left to do.
        EXPECT_TRUE(pieces.Make(std::chrono::hours(1)));
        return pieces.Text().Joined();
    }

    void SetParamField(int n, int field, const std::string& text)
    {
        EditStep step(*doc, "Edit");
        // Touched before the change and committed after it, the order SetConnectionName and
        // SetDocument keep too, so that the step knows the state an undo brings back.
        step.Touch(Param(n));
        Param(n).SetField(field, text);
        step.Commit();
    }

    // The n-th connection entry of [Connection Manager] (from 0).
    ConnEntry& Connection(int n)
    {
        Section& manager = *Get(kSectionKindConnectionManager);
        // The index i runs over all entries, while n goes down only when the cast succeeds,
        // because && stops before n-- otherwise. With n = 1 the first connection lowers it to 0
        // and the second one is returned.
        for (int i = 0; Entry* entry = manager.GetEntry(i); ++i)
            if (auto* connection = dynamic_cast<ConnEntry*>(entry); connection && n-- == 0)
                return *connection;
        // A reference cannot say "none", so a wrong number throws, which GoogleTest reports as a
        // failure of the test.
        throw std::runtime_error("no such connection");
    }

    void SetConnectionName(int n, const std::string& name)
    {
        EditStep step(*doc, "Edit");
        step.Touch(Connection(n));
        Connection(n).m_strName = name;
        step.Commit();
    }

    // For values of the document itself, such as the network type or Safety, which belong to no
    // entry or section. The change runs between the touch and the commit.
    void SetDocument(const std::function<void()>& change)
    {
        EditStep step(*doc, "Document");
        step.TouchDocument();
        change();
        step.Commit();
    }

    // Each edit in turn; after each the pieces joined are what a save would write.
    struct Edit {
        const char* name;
        std::function<void()> act;
    };
    // The edits run on one document, each from the state the last one left. The order therefore
    // matters: an edit put in before an "undo" changes what that undo takes back.
    void ExpectSaveBytesAfterEach(const std::vector<Edit>& edits)
    {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(edit.name);
            edit.act();
            // Made in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed. The pieces are thus finished before BuildSaveBytes runs.
            const std::string pieced = Pieced();
            EXPECT_EQ(pieced, doc->BuildSaveBytes());
        }
    }

    // Declared before commands, which is given a reference to it. Members are built in the order
    // of declaration, whatever the order of the initializers.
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
    // The lambdas look up entries and sections when they run, not when the list is built, so they
    // find what the earlier edits left.
    eds.ExpectSaveBytesAfterEach({
        {"nothing yet", [] {}},
        {"a parameter's name", [&] { eds.SetParamField(3, PF_ParameterName, "Renamed"); }},
        {"undo", [&] { doc.History().Undo(); }},
        {"redo", [&] { doc.History().Redo(); }},
        {"a member parameter's data type and size", [&] {
             // Two steps of the history, but the pieces hear of both at once, as they are brought
             // up to date just once after the whole edit.
             eds.SetParamField(2, PF_DataType, "200");
             eds.SetParamField(2, PF_DataSize, "4");
         }},
        {"a minimum above the maximum (an error)", [&] { eds.SetParamField(5, PF_MinimumValue, "70000"); }},
        {"a check", [&] { eds.CheckAll(); }},
        {"a connection's name", [&] { eds.SetConnectionName(4, "Renamed connection"); }},
        {"two parameters added", [&] { eds.commands.AddEntries(eds.Params(), "Param"); }},
        {"a linked parameter deleted", [&] { eds.commands.OnDeleteItem(&eds.Param(1)); }},
        {"undo of the delete", [&] { doc.History().Undo(); }},
        {"redo of the delete", [&] { doc.History().Redo(); }},
        {"a linked parameter renumbered", [&] { eds.commands.OnEntryProperties(&eds.Param(4)); }},
        {"undo of the renumbering", [&] { doc.History().Undo(); }},
        {"an assembly deleted", [&] {
             // An entry from the middle, so that there are neighbours on both sides whose pieces
             // must still join up.
             Section& assemblies = *eds.Get(kSectionKindAssembly);
             eds.commands.OnDeleteItem(assemblies.GetEntry(assemblies.GetEntryListSize() / 2));
         }},
        {"a vendor keyword added to the assemblies", [&] { eds.commands.OnAddVendorEntry(eds.Get(kSectionKindAssembly)); }},
        {"a section added", [&] { eds.commands.OnAddSection(); }},
        {"an assembly section deleted", [&] { eds.commands.OnDeleteItem(eds.Get(kSectionKindAssembly)); }},
        {"undo of the section's delete", [&] { doc.History().Undo(); }},
        {"entries sorted", [&] { eds.commands.SortSectionEntries(eds.Params()); }},
        {"[Params] saved with the obsolete codes", [&] {
             // The switch belongs to the section, so the section is touched rather than an entry.
             // No parameter is edited, yet the saved text may differ in many of them.
             EditStep step(doc, "Params");
             step.Touch(eds.Params());
             dynamic_cast<ParamSection&>(eds.Params()).m_bSaveWithObsoleteCodes = true;
             step.Commit();
         }},
        {"undo of the obsolete codes", [&] { doc.History().Undo(); }},
        {"the network type", [&] { eds.SetDocument([&] { doc.m_networkType = NetworkType::DeviceNet; }); }},
        {"Safety", [&] { eds.SetDocument([&] { doc.SetSafety(true); }); }},
        {"a parameter of the Safety EDS", [&] { eds.SetParamField(7, PF_ParameterName, "Safe"); }},
        {"a check of the Safety EDS", [&] { eds.CheckAll(); }},
        {"[File] of the Safety EDS", [&] {
             EditStep step(doc, "File");
             Section& file = *eds.Get(kSectionKindFile);
             step.Touch(file);
             // The hook is given the section, but what it sets may stand in an entry, so the first
             // entry is touched along with the section before the call.
             if (Entry* entry = file.GetEntry(0)) {
                 step.Touch(*entry);
                 std::tm now{};
                 // tm_year counts from 1900 and tm_mon from 0, so 126 with the month left at 0 and
                 // day 3 is 3 January 2026. A fixed date keeps the test independent of the clock.
                 now.tm_year = 126;
                 now.tm_mday = 3;
                 HooksOf(file).setModificationTime(file, now);
             }
             step.Commit();
         }},
        {"a change outside the history", [&] {
             // Set without an EditStep, so no step tells which entry changed. The call after it
             // only says that something did, and the pieces must still come out right.
             eds.Param(9).SetField(PF_ParameterName, "Unrecorded");
             doc.History().NoteChangeOutsideSteps();
         }},
        {"a parameter after it", [&] { eds.SetParamField(11, PF_ParameterName, "After"); }},
        {"a change outside the history and a step before the pieces are made", [&] {
             // Both changes reach the pieces in one go. The step names parameter 15 alone, and
             // that must not hide the unrecorded change to parameter 13.
             eds.Param(13).SetField(PF_ParameterName, "Unrecorded too");
             doc.History().NoteChangeOutsideSteps();
             eds.SetParamField(15, PF_ParameterName, "Stepped");
         }},
        {"undo back to the start", [&] { doc.History().SetIndex(0); }},
    });
}

// The translations of a [Variant_IO_Info] block stand between its SelectionN and EndSelectionN
// lines, with the comments the block keeps.
TEST(SaveTextPiecesTest, BlocksOfTranslationsOpenAndCloseAroundTheirPieces)
{
    PiecedDocument eds(ReadBytes(std::string(TARNO_TEST_DATA_DIR) + "/intl-selections.eds"));
    ASSERT_NE(eds.doc, nullptr);
    CTARNODoc& doc = *eds.doc;
    // The return type is spelled out because the lambda returns both an Entry* and nullptr, from
    // which none could be deduced. ADD_FAILURE does not end the function, hence the return after
    // it.
    auto intl = [&](const std::string& keyword) -> Entry* {
        Section& section = *eds.Get(kSectionKindInternationalization);
        for (int i = 0; Entry* entry = section.GetEntry(i); ++i)
            if (entry->GetKeyword() == keyword)
                return entry;
        ADD_FAILURE() << keyword;
        return nullptr;
    };
    // Searches at each call, since the block is deleted and brought back in the course of the
    // series.
    auto variant = [&](const char* keyword) { return eds.Get(kSectionKindVariantIOInfo)->FindEntryByKeyword(keyword); };
    eds.ExpectSaveBytesAfterEach({
        {"as loaded", [] {}},
        {"the only translation of the second block deleted", [&] { eds.commands.OnDeleteItem(intl("Selection2 - Input1")); }},
        {"undo", [&] { doc.History().Undo(); }},
        {"a translation of the first block deleted", [&] { eds.commands.OnDeleteItem(intl("Selection1 - Output1")); }},
        {"a vendor keyword added", [&] { eds.commands.OnAddVendorEntry(eds.Get(kSectionKindInternationalization)); }},
        {"a comment the first block keeps for its line", [&] {
             // ASSERT_NE returns from this lambda alone, not from the test; the comparison after
             // the edit still runs.
             auto* block = dynamic_cast<VariantIOInfoEntry*>(variant("Selection1"));
             ASSERT_NE(block, nullptr);
             EditStep step(doc, "Comment");
             step.Touch(*block);
             block->m_intlLineComments[1] += " again";
             step.Commit();
         }},
        {"the first block deleted", [&] { eds.commands.OnDeleteItem(variant("Selection1")); }},
        {"undo", [&] { doc.History().Undo(); }},
        {"undo back to the start", [&] { doc.History().SetIndex(0); }},
    });
}

TEST(SaveTextPiecesTest, AnEditOfOneEntryMakesOnlyItsPiecesAgain)
{
    // Each time the entry's part, and its section's head and tail; the entries that name it by
    // its keyword stay as they were.
    struct Case {
        const char* name;
        std::function<void(PiecedDocument&)> edit;
    };
    const Case cases[] = {
        {"a parameter", [](PiecedDocument& eds) { eds.SetParamField(2, PF_ParameterName, "Renamed"); }},
        {"a connection", [](PiecedDocument& eds) { eds.SetConnectionName(3, "Renamed"); }},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.name);
        // A new document for each case, so the count of pieces starts from nothing made.
        PiecedDocument eds;
        ASSERT_NE(eds.doc, nullptr);
        eds.Pieced();
        const uint64_t whole = eds.pieces.PiecesMade();
        // Guards the meaning of the last check: making 3 pieces again says little unless the whole
        // text has many more.
        ASSERT_GT(whole, 50u);
        edit.edit(eds);
        EXPECT_EQ(eds.Pieced(), eds.doc->BuildSaveBytes());
        // PiecesMade adds up over all calls, so the difference is the work of the Pieced() call in
        // the line above. Had the first making taken 80 pieces, the count would now be 83.
        EXPECT_EQ(eds.pieces.PiecesMade() - whole, 3u);
    }
}

TEST(SaveTextPiecesTest, TimeSlicesGoOnWhereTheLastOneStopped)
{
    PiecedDocument eds;
    ASSERT_NE(eds.doc, nullptr);
    // Starts at 1 for the call in the loop's condition and grows with each one that returns false,
    // so at the end it is the number of calls to Make.
    int slices = 1;
    // With no time allowed, each call does the least it can before it stops. It must still get a
    // little further each time, or this loop would never end.
    while (!eds.pieces.Make(std::chrono::nanoseconds(0))) {
        ++slices;
        // A change between two slices.
        if (slices == 5)
            eds.SetParamField(1, PF_ParameterName, "Between");
        // Passed on here by hand, because Pieced() would finish all the work in one call and leave
        // no slices to test.
        for (; eds.told < eds.host.documentChanges.size(); ++eds.told)
            eds.pieces.Note(eds.host.documentChanges[eds.told]);
    }
    // The edit is made when the count reaches 5, after four unfinished slices. More than 5 proves
    // that it was made, and that at least one slice after it was unfinished too.
    EXPECT_GT(slices, 5);
    EXPECT_EQ(eds.pieces.Text().Joined(), eds.doc->BuildSaveBytes());
}

// A document large enough that registering its entries takes slices of its own: a change
// while they are registered, or while [Params] is half made, is in the text the slices end with.
TEST(SaveTextPiecesTest, ChangesBetweenSlicesOfTheFirstMakingAreInItsText)
{
    LargeEdsCounts counts = SmallCounts();
    // Only the parameters grow, so most pieces are those of [Params] and half of all pieces falls
    // inside that section.
    counts.params = 700;
    const std::string text = MakeLargeEds(counts);
    struct Case {
        const char* name;
        // Made before any piece (while the entries are registered), else once half the pieces
        // are made (most of them are those of [Params]).
        bool beforeAnyPiece;
        std::function<void(PiecedDocument&)> change;
    };
    const Case cases[] = {
        {"a name while registering", true, [](PiecedDocument& eds) { eds.SetParamField(600, PF_ParameterName, "Early"); }},
        {"parameters added while registering", true, [](PiecedDocument& eds) { eds.commands.AddEntries(eds.Params(), "Param"); }},
        {"a parameter deleted while registering", true, [](PiecedDocument& eds) { eds.commands.OnDeleteItem(&eds.Param(1)); }},
        {"a name made before", false, [](PiecedDocument& eds) { eds.SetParamField(2, PF_ParameterName, "Late"); }},
        {"a parameter made before deleted", false, [](PiecedDocument& eds) { eds.commands.OnDeleteItem(&eds.Param(3)); }},
        {"a parameter not made yet deleted", false, [](PiecedDocument& eds) { eds.commands.OnDeleteItem(&eds.Param(690)); }},
        {"a connection's name", false, [](PiecedDocument& eds) { eds.SetConnectionName(1, "Late"); }},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.name);
        PiecedDocument eds(text);
        ASSERT_NE(eds.doc, nullptr);
        // A second set of pieces on the same document, made in one go just to learn how many there
        // are. The set under test is untouched by it and still starts at 0.
        SaveTextPieces whole(*eds.doc);
        ASSERT_TRUE(whole.Make(std::chrono::hours(1)));
        const uint64_t half = whole.PiecesMade() / 2;
        bool changed = false;
        for (int slice = 1; !eds.pieces.Make(std::chrono::nanoseconds(0)); ++slice) {
            const uint64_t made = eds.pieces.PiecesMade();
            // The change is made once, after at least two unfinished slices. With 800 pieces in
            // all, an early case acts while none is made, a late one at the first slice that ends
            // with 400 or more.
            if (!changed && slice >= 2 && (change.beforeAnyPiece ? made == 0 : made >= half)) {
                change.change(eds);
                changed = true;
            }
            // Runs after the change and before the next call to Make, so the pieces never go on
            // with a change they have not heard of.
            for (; eds.told < eds.host.documentChanges.size(); ++eds.told)
                eds.pieces.Note(eds.host.documentChanges[eds.told]);
        }
        // Fails if the wanted moment never came, for example when registering took fewer than two
        // slices. Otherwise the comparison below would pass without having tested a change.
        EXPECT_TRUE(changed);
        EXPECT_EQ(eds.pieces.Text().Joined(), eds.doc->BuildSaveBytes());
    }
}
