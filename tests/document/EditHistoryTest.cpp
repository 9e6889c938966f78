// The history of a document: steps recorded by EditStep, undone and redone in order, several at
// once, dropped when a new step follows an undo or when they hold too much; the modified mark
// that follows the saved point; nested steps and Cancel; a step that changes nothing. Each undo
// is judged by the bytes a save would write and by the links the entries hold.

#include "document/DocumentFixtures.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "document/ItemStateEdit.h"
#include "model/ItemChanges.h"
#include "model/ItemKind.h"
#include "sections/misc/GroupEditing.h"
#include "sections/assembly/AssemEntry.h"
#include "sections/connection/ConnEntry.h"
#include "sections/intl/InternationalizationEntry.h"
#include "sections/misc/GroupEntry.h"
#include "sections/params/ParamEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

const std::string kEds = std::string(kMinimalEds) +
                         "[Params]\n"
                         "        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                         "        Param2 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",0,100,5;\n"
                         "        Param3 = 0,,,0x0000,0xC7,2,\"Three\",\"\",\"\",0,100,5;\n"
                         "[Groups]\n"
                         "        Group1 = \"G\", 3, 1, 2, 3;\n"
                         "        Group2 = \"H\", 2, 3, 1;\n";

struct Document : OpenedEds {
    Document() : OpenedEds(kEds) {}

    CTARNODoc& Doc() { return *doc; }
    EditHistory& History() { return doc->History(); }
    Section& Params() { return *Get(kSectionKindParams); }
    Section& Groups() { return *Get(kSectionKindGroups); }
    ParamEntry& Param(int n) { return *dynamic_cast<ParamEntry*>(Params().FindEntry(EntryKindValue(EK_Normal), n)); }
    GroupEntry& Group(int n) { return *dynamic_cast<GroupEntry*>(Groups().FindEntry(EntryKindValue(EK_Normal), n)); }

    // One step that gives parameter n another name.
    bool Rename(int n, const std::string& name)
    {
        EditStep step(Doc(), "Parameter Name");
        step.Touch(Param(n));
        Param(n).SetField(PF_ParameterName, name);
        return step.Commit();
    }

    Strings Labels()
    {
        Strings labels;
        for (size_t i = 0; i < History().Count(); ++i)
            labels.push_back(History().Label(i));
        return labels;
    }
};

Strings Keywords(const std::vector<const Entry*>& entries)
{
    Strings keywords;
    for (const Entry* entry : entries)
        keywords.push_back(entry ? entry->GetKeyword() : "<null>");
    return keywords;
}

Strings Links(const Entry& entry)
{
    return Keywords(std::vector<const Entry*>(entry.m_links.begin(), entry.m_links.end()));
}

// The entries an assembly's members name, in member order.
Strings Members(const AssemEntry& assembly)
{
    std::vector<const Entry*> entries;
    for (const AssemMember& member : assembly.m_members)
        entries.push_back(member.m_pEntry);
    return Keywords(entries);
}

// The entries a connection's slots name, in slot order.
Strings Slots(const ConnEntry& connection)
{
    return Keywords(std::vector<const Entry*>(connection.m_pReferences.begin(), connection.m_pReferences.end()));
}

}  // namespace

TEST(EditHistoryTest, UndoRedoAndSetIndexGoThroughTheSteps)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    std::vector<std::string> bytes{eds.Written()};
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(eds.Rename(n, "Renamed " + std::to_string(n)));
        bytes.push_back(eds.Written());
    }
    EXPECT_EQ(eds.Labels(), (Strings{"Parameter Name", "Parameter Name", "Parameter Name"}));
    EXPECT_EQ(eds.History().Index(), 3u);
    EXPECT_EQ(eds.History().UndoLabel(), "Parameter Name");
    EXPECT_EQ(eds.History().RedoLabel(), "");
    EXPECT_FALSE(eds.History().CanRedo());

    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Written(), bytes[2]);
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Written(), bytes[1]);
    EXPECT_EQ(eds.Param(2).GetName(), "Two");
    ASSERT_TRUE(eds.History().Redo());
    EXPECT_EQ(eds.Written(), bytes[2]);
    EXPECT_TRUE(eds.History().CanUndo());
    EXPECT_TRUE(eds.History().CanRedo());

    // The history view's click: several steps at once, told once.
    eds.host.documentChanges.clear();
    eds.History().SetIndex(0);
    EXPECT_EQ(eds.Written(), bytes[0]);
    EXPECT_FALSE(eds.History().CanUndo());
    EXPECT_FALSE(eds.History().Undo());
    ASSERT_EQ(eds.host.documentChanges.size(), 1u);
    const DocumentChange& back = eds.host.documentChanges.front();
    EXPECT_EQ(back.cause, DocumentChange::Cause::Undo);
    EXPECT_EQ(back.changed, (std::vector<EDSItem*>{&eds.Param(2), &eds.Param(1)}));
    EXPECT_EQ(back.focus, &eds.Param(1));

    eds.History().SetIndex(3);
    EXPECT_EQ(eds.Written(), bytes[3]);
    EXPECT_FALSE(eds.History().Redo());
    ASSERT_EQ(eds.host.documentChanges.size(), 2u);
    EXPECT_EQ(eds.host.documentChanges.back().cause, DocumentChange::Cause::Redo);
    EXPECT_EQ(eds.host.documentChanges.back().focus, &eds.Param(3));
}

// A look at an earlier state goes there and back through the steps telling no one: no change,
// no history change, the modified mark as it was; no second look starts within it.
TEST(EditHistoryTest, ALookAtAnEarlierStateTellsNoOneAndComesBack)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    const std::string opened = eds.Written();
    ASSERT_TRUE(eds.Rename(1, "A"));
    ASSERT_TRUE(eds.Rename(2, "B"));
    const std::string now = eds.Written();
    eds.host.documentChanges.clear();
    eds.host.historyChanges = 0;
    std::string seen;
    EXPECT_TRUE(eds.History().LookAt(0, [&] {
        seen = eds.Written();
        EXPECT_FALSE(eds.History().LookAt(1, [] {}));
    }));
    EXPECT_EQ(seen, opened);
    EXPECT_EQ(eds.Written(), now);
    EXPECT_EQ(eds.History().Index(), 2u);
    EXPECT_TRUE(eds.Doc().IsModified());
    EXPECT_TRUE(eds.host.documentChanges.empty());
    EXPECT_EQ(eds.host.historyChanges, 0);
    EXPECT_FALSE(eds.History().LookAt(3, [] {}));
}

TEST(EditHistoryTest, ANewStepAfterAnUndoDropsTheStepsThatCouldBeRedone)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    ASSERT_TRUE(eds.Rename(1, "A"));
    ASSERT_TRUE(eds.Rename(2, "B"));
    ASSERT_TRUE(eds.Rename(3, "C"));
    eds.History().SetIndex(1);
    const std::string afterFirst = eds.Written();

    EditStep step(eds.Doc(), "Group Name");
    step.Touch(eds.Group(1));
    eds.Group(1).m_strGroupName = "Renamed";
    ASSERT_TRUE(step.Commit());
    EXPECT_EQ(eds.Labels(), (Strings{"Parameter Name", "Group Name"}));
    EXPECT_FALSE(eds.History().CanRedo());
    EXPECT_EQ(eds.Param(2).GetName(), "Two");

    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Written(), afterFirst);
    EXPECT_EQ(eds.History().RedoLabel(), "Group Name");
}

TEST(EditHistoryTest, TheMarkFollowsTheSavedPoint)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_FALSE(eds.doc->IsModified());
    EXPECT_EQ(eds.History().Count(), 0u);

    ASSERT_TRUE(eds.Rename(1, "A"));
    EXPECT_TRUE(eds.doc->IsModified());
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_FALSE(eds.doc->IsModified());
    EXPECT_TRUE(eds.History().IsClean());
    ASSERT_TRUE(eds.History().Redo());
    EXPECT_TRUE(eds.doc->IsModified());

    // A save moves the saved point and keeps the steps.
    ASSERT_TRUE(eds.doc->OnFileSave());
    EXPECT_FALSE(eds.doc->IsModified());
    EXPECT_EQ(eds.History().Count(), 1u);
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_TRUE(eds.doc->IsModified());
    ASSERT_TRUE(eds.History().Redo());
    EXPECT_FALSE(eds.doc->IsModified());

    // A form edit not yet a step marks the document at once.
    eds.History().NotePendingEdit();
    EXPECT_TRUE(eds.doc->IsModified());
    eds.History().ClearPendingEdit();
    EXPECT_FALSE(eds.doc->IsModified());

    // A change outside the history keeps the mark until a save, whatever the history does.
    eds.doc->SetModifiedFlag();
    ASSERT_TRUE(eds.History().Undo());
    ASSERT_TRUE(eds.History().Redo());
    EXPECT_TRUE(eds.doc->IsModified());
    ASSERT_TRUE(eds.doc->OnFileSave());
    EXPECT_FALSE(eds.doc->IsModified());
}

TEST(EditHistoryTest, ANewDocumentStaysModifiedUntilSaved)
{
    RecordingHost host;
    CTARNODoc doc(host);
    doc.OnNewDocument();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.History().Count(), 0u);
    EXPECT_FALSE(doc.History().IsClean());
}

TEST(EditHistoryTest, TheOldestStepsGoWhenTheStepsHoldTooMuch)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    Entry* param3 = &eds.Param(3);
    const std::string before = eds.Written();
    {
        EditStep step(eds.Doc(), "Delete Param3");
        step.TakeEntry(eds.Params(), *param3);
        ASSERT_TRUE(step.Commit());
    }
    const size_t oneStep = eds.History().Bytes();
    ASSERT_GT(oneStep, 0u);
    eds.host.destroyedItems.clear();
    eds.History().SetMaxBytes(oneStep * 4);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(eds.Rename(1, "Name " + std::to_string(i)));
    EXPECT_LE(eds.History().Bytes(), oneStep * 4);
    EXPECT_LT(eds.History().Count(), 21u);
    EXPECT_EQ(eds.History().Index(), eds.History().Count());
    EXPECT_EQ(eds.History().UndoLabel(), "Parameter Name");
    // The deleted entry lived as long as its step, and went with it.
    EXPECT_EQ(eds.host.destroyedItems, (std::vector<EDSItem*>{param3}));

    // The saved point went with the oldest steps: undone as far as it goes, the document is not
    // the saved one.
    eds.History().SetIndex(0);
    EXPECT_TRUE(eds.doc->IsModified());
    EXPECT_NE(eds.Written(), before);

    // The last step applied stays however much it holds.
    eds.History().SetIndex(eds.History().Count());
    eds.History().SetMaxBytes(1);
    EXPECT_EQ(eds.History().Count(), 1u);
}

TEST(EditHistoryTest, AnEntryTakenAndPutBackKeepsItsPlaceAndItsLinks)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    Entry& param1 = eds.Param(1);
    const std::string before = eds.Written();
    const Strings referrers = Keywords(eds.doc->Referrers(param1));
    const Strings group1 = Links(eds.Group(1));
    const Strings group2 = Links(eds.Group(2));
    EXPECT_EQ(referrers, (Strings{"Group1", "Group2"}));
    EXPECT_EQ(group2, (Strings{"Param3", "Param1"}));

    {
        EditStep step(eds.Doc(), "Delete Param1");
        step.TakeEntry(eds.Params(), param1);
        ASSERT_TRUE(step.Commit());
    }
    const std::string after = eds.Written();
    EXPECT_EQ(Links(eds.Group(1)), (Strings{"Param2", "Param3"}));
    EXPECT_EQ(eds.Group(2).m_nMemberCount, 1u);
    EXPECT_EQ(eds.Params().GetEntryListSize(), 2);
    ASSERT_EQ(eds.host.documentChanges.size(), 1u);
    EXPECT_EQ(eds.host.documentChanges[0].removed, (std::vector<DocumentChange::Place>{{&param1, &eds.Params()}}));

    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Written(), before);
    EXPECT_EQ(eds.Params().GetEntry(0), &param1);
    EXPECT_EQ(Keywords(eds.doc->Referrers(param1)), referrers);
    EXPECT_EQ(Links(eds.Group(1)), group1);
    EXPECT_EQ(Links(eds.Group(2)), group2);
    EXPECT_EQ(eds.host.documentChanges.back().added, (std::vector<DocumentChange::Place>{{&param1, &eds.Params()}}));
    EXPECT_EQ(eds.host.documentChanges.back().focus, &param1);

    ASSERT_TRUE(eds.History().Redo());
    EXPECT_EQ(eds.Written(), after);
    EXPECT_EQ(eds.host.documentChanges.back().focus, &eds.Params());
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Written(), before);
    EXPECT_EQ(eds.CheckAll(), OpenedEds(kEds).CheckAll());
}

TEST(EditHistoryTest, LinksOfSeveralEntriesComeBackInTheirOrder)
{
    // Group1 holds Param1, Param2, Param3; each parameter holds the groups it is in. Two members
    // go in one step: the group's list gets both back at their places, whichever comes first.
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    const std::string before = eds.Written();
    const Strings group1 = Links(eds.Group(1));
    {
        EditStep step(eds.Doc(), "Remove Members");
        for (int n : {3, 1}) {
            step.Touch(eds.Group(1));
            step.Touch(eds.Param(n));
            ASSERT_TRUE(GroupEditing::RemoveMember(eds.Group(1), &eds.Param(n)));
        }
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(Links(eds.Group(1)), (Strings{"Param2"}));
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(Links(eds.Group(1)), group1);
    EXPECT_EQ(eds.Written(), before);

    // The group's own state left out: the members put the list back in order by themselves.
    {
        EditStep step(eds.Doc(), "Remove Members");
        for (int n : {2, 1})
            step.Touch(eds.Param(n));
        for (int n : {1, 2}) {
            eds.Group(1).Entry::RemoveLink(&eds.Param(n), -1);
            eds.Param(n).RemoveLink(&eds.Group(1), -1);
        }
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(Links(eds.Group(1)), (Strings{"Param3"}));
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(Links(eds.Group(1)), group1);
    EXPECT_EQ(Keywords(eds.doc->Referrers(eds.Param(2))), (Strings{"Group1"}));
}

TEST(EditHistoryTest, ASectionTakenAndPutBackKeepsItsEntriesAndTheLinksIntoIt)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    Section* params = &eds.Params();
    const std::string before = eds.Written();
    {
        EditStep step(eds.Doc(), "Delete Section [Params]");
        step.TakeSection(*params);
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(eds.Get(kSectionKindParams), nullptr);
    EXPECT_EQ(eds.Group(1).m_links.size(), 0u);
    const std::string after = eds.Written();
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Get(kSectionKindParams), params);
    EXPECT_EQ(eds.doc->FindSectionByName("Params"), params);
    EXPECT_EQ(eds.Written(), before);
    EXPECT_EQ(Keywords(eds.doc->Referrers(eds.Param(3))), (Strings{"Group1", "Group2"}));
    ASSERT_TRUE(eds.History().Redo());
    EXPECT_EQ(eds.Written(), after);
}

TEST(EditHistoryTest, ParametersTakenKeepTheLinksOfTheirTranslationsAndTheValuesOfTheirReferrers)
{
    // The translations of the parameters lose only their links with [Params]; the groups lose
    // their members too, the assembly the references of its members and the connection those of
    // its slots (kept with their links, not as whole states). A translation, an assembly or a
    // connection changed later in the step (or in an outer step) keeps its links and references
    // as they were before the step; two members of a group taken at once come back at their
    // places. Undo and redo give the same bytes and the same links, and the check of the tests
    // finds no item changed behind the step's back.
    const std::string text = "{1, {\"eng\", 0xD0, 4, \"x\"}}";
    const std::string eds = kEds + "[Internationalization]\n"
                                   "        Param1 = " + text + ";\n"
                                   "        Param3 = " + text + ";\n"
                                   "[Assembly]\n"
                                   "        Assem1 = \"In\", \"\", 6, 0x0000, , , 16, Param1, 16, Param2, 16, Param3;\n"
                                   "[Connection Manager]\n"
                                   "        Connection1 = 0x04010002, 0x44640405, Param1, Param3, Assem1, 10000, Param2,"
                                   " Assem1, , , , Assem1, \"C\", \"\", \"20 04 24 01 2C 01 2C 02\";\n";
    auto comment = [](Section& intl) {
        EDSDocument& doc = intl.GetDocument();
        EDSItem& translation = *intl.GetEntry(0);
        doc.NoteChanging(translation);
        dynamic_cast<InternationalizationEntry&>(translation).m_KeywordComments[0].behind = "$ kept";
        for (auto [kind, keyword] : {std::pair(kSectionKindAssembly, "Assem1"),
                                     std::pair(kSectionKindConnectionManager, "Connection1")}) {
            Entry& referrer = *doc.FindSection(kind, 0)->FindEntryByKeyword(keyword);
            doc.NoteChanging(referrer);
            referrer.m_strName = "Renamed";
        }
    };
    struct Case {
        const char* name;
        bool commented;
        std::function<void(CTARNODoc&, Section& params, Section& intl)> act;
    };
    const Case cases[] = {
        {"section", false, [](CTARNODoc& doc, Section& params, Section&) {
             EditStep step(doc, "Delete Section [Params]");
             step.TakeSection(params);
             step.Commit();
         }},
        {"two entries", false, [](CTARNODoc& doc, Section& params, Section&) {
             EditStep step(doc, "Delete Entries");
             step.TakeEntries(params, {params.GetEntry(0), params.GetEntry(2)});
             step.Commit();
         }},
        {"section, then a translation and the referrers changed", true,
         [&comment](CTARNODoc& doc, Section& params, Section& intl) {
             EditStep step(doc, "Delete Section [Params]");
             step.TakeSection(params);
             comment(intl);
             step.Commit();
         }},
        {"section in an inner step, then a translation and the referrers changed", true,
         [&comment](CTARNODoc& doc, Section& params, Section& intl) {
             EditStep step(doc, "Delete Section [Params]");
             {
                 EditStep inner(doc, "Delete Section [Params]");
                 inner.TakeSection(params);
                 inner.Commit();
             }
             comment(intl);
             step.Commit();
         }},
        {"an entry, then the translation and the referrers changed in an inner step", true,
         [&comment](CTARNODoc& doc, Section& params, Section& intl) {
             EditStep step(doc, "Delete Entry");
             step.TakeEntry(params, *params.GetEntry(0));
             {
                 EditStep inner(doc, "Comment");
                 comment(intl);
                 inner.Commit();
             }
             step.Commit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedEds opened(eds);
        ASSERT_NE(opened.doc, nullptr);
        Section* params = opened.Get(kSectionKindParams);
        Section* intl = opened.Get(kSectionKindInternationalization);
        ASSERT_TRUE(params && intl);
        Entry* param1 = params->GetEntry(0);
        Entry* param3 = params->GetEntry(2);
        auto referrers = [&] {
            return std::vector<Strings>{Keywords(opened.doc->Referrers(*param1)),
                                        Keywords(opened.doc->Referrers(*param3))};
        };
        auto* assembly = dynamic_cast<AssemEntry*>(opened.Get(kSectionKindAssembly)->FindEntryByKeyword("Assem1"));
        auto* connection =
            dynamic_cast<ConnEntry*>(opened.Get(kSectionKindConnectionManager)->FindEntryByKeyword("Connection1"));
        ASSERT_TRUE(assembly && connection);
        auto links = [&] {
            return std::vector<Strings>{Links(*intl->GetEntry(0)), Links(*intl->GetEntry(1)),
                                        Links(*opened.Get(kSectionKindGroups)->GetEntry(0)), Members(*assembly),
                                        Links(*connection),
                                        Slots(*connection)};
        };
        const std::string before = opened.Written();
        const std::vector<Strings> referrersBefore = referrers();
        const std::vector<Strings> linksBefore = links();
        const Strings slotsBefore = {"<null>", "<null>", "<null>", "Assem1", "Param1",
                                     "Param3", "Assem1", "<null>", "Param2", "Assem1"};
        ASSERT_EQ(linksBefore.size(), 6u);
        EXPECT_EQ(std::vector<Strings>(linksBefore.begin(), linksBefore.begin() + 4),
                  (std::vector<Strings>{{"Param1"}, {"Param3"}, {"Param1", "Param2", "Param3"},
                                        {"Param1", "Param2", "Param3"}}));
        EXPECT_EQ(linksBefore[5], slotsBefore);

        Strings named;
        EditStep::SetUntouchedCheck([&named](const EditStep&, const EDSItem* item) {
            const auto* entry = dynamic_cast<const Entry*>(item);
            named.push_back(entry ? entry->GetKeyword() : std::string("?"));
        });
        c.act(*opened.doc, *params, *intl);
        EditStep::SetUntouchedCheck(nullptr);
        EXPECT_EQ(named, Strings{});
        ASSERT_EQ(opened.doc->History().Count(), 1u);
        const std::string after = opened.Written();
        const std::vector<Strings> linksAfter = links();
        EXPECT_EQ(linksAfter[0], Strings{});
        EXPECT_EQ(after.find("kept") != std::string::npos, c.commented);
        EXPECT_EQ(after.find("Renamed") != std::string::npos, c.commented);
        // Param1 leaves in every case: the assembly and the connection name it no more.
        for (const char* keyword : {"Assem1 =", "Connection1 ="}) {
            const size_t line = after.find(keyword);
            ASSERT_NE(line, std::string::npos);
            EXPECT_EQ(after.substr(line, after.find(';', line) - line).find("Param1"), std::string::npos) << keyword;
        }

        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(opened.doc->History().Undo());
            EXPECT_EQ(opened.Written(), before);
            EXPECT_EQ(referrers(), referrersBefore);
            EXPECT_EQ(links(), linksBefore);
            ASSERT_TRUE(opened.doc->History().Redo());
            EXPECT_EQ(opened.Written(), after);
            EXPECT_EQ(links(), linksAfter);
        }
    }
}

TEST(EditHistoryTest, StepsNestAndCancelPutsBackOnlyWhatItRecorded)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    const std::string before = eds.Written();
    {
        EditStep outer(eds.Doc(), "Dialog");
        EXPECT_EQ(eds.doc->OpenStep(), &outer);
        outer.Touch(eds.Param(1));
        eds.Param(1).SetField(PF_ParameterName, "Outer");
        {
            EditStep inner(eds.Doc(), "Inner");
            EXPECT_EQ(eds.doc->OpenStep(), &inner);
            inner.Touch(eds.Param(2));
            eds.Param(2).SetField(PF_ParameterName, "Cancelled");
            // A consequence the model tells of itself joins the innermost step.
            eds.doc->NoteChanging(eds.Group(1));
            eds.Group(1).m_strGroupName = "Cancelled too";
            inner.Cancel();
        }
        EXPECT_EQ(eds.doc->OpenStep(), &outer);
        EXPECT_EQ(eds.Param(2).GetName(), "Two");
        EXPECT_EQ(eds.Group(1).m_strGroupName, "G");
        EXPECT_EQ(eds.Param(1).GetName(), "Outer");
        {
            EditStep inner(eds.Doc(), "Inner");
            inner.Touch(eds.Param(3));
            eds.Param(3).SetField(PF_ParameterName, "Kept");
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(eds.History().Count(), 0u);
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(eds.doc->OpenStep(), nullptr);
    EXPECT_EQ(eds.Labels(), (Strings{"Dialog"}));
    const std::string after = eds.Written();
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Written(), before);
    ASSERT_TRUE(eds.History().Redo());
    EXPECT_EQ(eds.Written(), after);
    EXPECT_EQ(eds.Param(3).GetName(), "Kept");

    // A step that ends without a commit is cancelled: the values, and the mark, come back.
    ASSERT_TRUE(eds.doc->OnFileSave());
    {
        EditStep step(eds.Doc(), "Escape");
        step.Touch(eds.Param(1));
        eds.Param(1).SetField(PF_ParameterName, "Gone");
        EditStep added(eds.Doc(), "Add");
        const EntryId id{4, EntryKindValue(EK_Normal)};
        EXPECT_NE(added.AddEntry(eds.Params(), std::make_unique<ParamEntry>(), &id), nullptr);
        EXPECT_EQ(eds.Params().GetEntryListSize(), 4);
    }
    EXPECT_EQ(eds.Written(), after);
    EXPECT_EQ(eds.History().Count(), 1u);
    EXPECT_FALSE(eds.doc->IsModified());
}

TEST(EditHistoryTest, AStepThatChangesNothingPushesNothing)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    {
        EditStep step(eds.Doc(), "Nothing");
        step.Touch(eds.Param(1));
        step.Touch(eds.Group(1));
        step.TouchDocument();
        step.TouchOrder(eds.Params());
        EXPECT_FALSE(step.Commit());
    }
    {
        // Changed and changed back.
        EditStep step(eds.Doc(), "Back and forth");
        step.Touch(eds.Param(1));
        eds.Param(1).SetField(PF_ParameterName, "Other");
        eds.Param(1).SetField(PF_ParameterName, "One");
        EXPECT_FALSE(step.Commit());
    }
    EXPECT_EQ(eds.History().Count(), 0u);
    EXPECT_FALSE(eds.doc->IsModified());
    EXPECT_TRUE(eds.host.documentChanges.empty());

    // An edit of one item keeps one item, and its links only when they changed.
    ASSERT_TRUE(eds.Rename(1, "Renamed"));
    EXPECT_LT(eds.History().Bytes(), 4096u);
}

TEST(EditHistoryTest, AnEntryOrderAndTheDocumentValuesComeBack)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    const std::string before = eds.Written();
    {
        EditStep step(eds.Doc(), "Move");
        step.TouchOrder(eds.Params());
        step.TouchDocument();
        eds.Params().MoveEntry(2, 0);
        eds.doc->m_strDescription = "Other";
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(eds.Params().GetEntry(0), &eds.Param(3));
    EXPECT_TRUE(eds.host.documentChanges.back().documentValues);
    EXPECT_EQ(eds.host.documentChanges.back().reordered, (std::vector<Section*>{&eds.Params()}));
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Written(), before);
    EXPECT_EQ(eds.doc->m_strDescription, "Test");
    ASSERT_TRUE(eds.History().Redo());
    EXPECT_EQ(eds.Params().GetEntry(0), &eds.Param(3));
}

TEST(EditHistoryTest, KeystrokesIntoOneFieldMergeIntoOneStep)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    const std::string before = eds.Written();
    for (const char* text : {"O", "On", "One!"}) {
        EditStep step(eds.Doc(), "Parameter Name");
        step.SetMergeKey(7);
        step.Touch(eds.Param(1));
        eds.Param(1).SetField(PF_ParameterName, text);
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(eds.History().Count(), 1u);
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Written(), before);
    ASSERT_TRUE(eds.History().Redo());
    EXPECT_EQ(eds.Param(1).GetName(), "One!");
}

TEST(EditHistoryTest, AStepThatKeptLinksAloneMergesWithNoStepThatChangedValues)
{
    // Undoing the merged step would give the links back and leave the later value.
    OpenedEds opened(kEds + "[Internationalization]\n        Param1 = {1, {\"eng\", 0xD0, 4, \"x\"}};\n");
    ASSERT_NE(opened.doc, nullptr);
    auto& translation = dynamic_cast<InternationalizationEntry&>(*opened.Get(kSectionKindInternationalization)->GetEntry(0));
    Entry& param1 = *opened.Get(kSectionKindParams)->GetEntry(0);
    const std::string before = opened.Written();
    {
        EditStep step(*opened.doc, "Unlink");
        step.SetMergeKey(7);
        step.TouchLinks(translation);
        translation.UnlinkFrom(param1);
        ASSERT_TRUE(step.Commit());
    }
    {
        EditStep step(*opened.doc, "Comment");
        step.SetMergeKey(7);
        step.Touch(translation);
        translation.m_KeywordComments[0].behind = "$ kept";
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(opened.doc->History().Count(), 2u);
    while (opened.doc->History().CanUndo())
        ASSERT_TRUE(opened.doc->History().Undo());
    EXPECT_EQ(opened.Written(), before);
    EXPECT_EQ(Links(translation), Strings{"Param1"});
}

// The state id names a state the history comes back to (whoever keeps what a state gave, the
// hits of a search, takes it again after an undo) and no other one.
TEST(EditHistoryTest, TheStateIdNamesTheStateAnUndoOrRedoComesBackTo)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    EditHistory& history = eds.History();
    const uint64_t opened = history.StateId();
    ASSERT_TRUE(eds.Rename(1, "A"));
    const uint64_t renamed = history.StateId();
    EXPECT_NE(renamed, opened);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.StateId(), opened);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(history.StateId(), renamed);

    // Another step from the same state is another state.
    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(eds.Rename(1, "B"));
    const uint64_t other = history.StateId();
    EXPECT_NE(other, renamed);
    EXPECT_NE(other, opened);

    // Keystrokes merged into the last step change the state it gives.
    for (const char* text : {"C", "Ca"}) {
        const uint64_t before = history.StateId();
        EditStep step(eds.Doc(), "Parameter Name");
        step.SetMergeKey(7);
        step.Touch(eds.Param(2));
        eds.Param(2).SetField(PF_ParameterName, text);
        ASSERT_TRUE(step.Commit());
        EXPECT_NE(history.StateId(), before) << text;
    }
    ASSERT_EQ(history.Count(), 2u);

    // The oldest step dropped for room: the state before the oldest kept is the one it gave.
    const uint64_t last = history.StateId();
    history.SetMaxBytes(1);
    ASSERT_EQ(history.Count(), 1u);
    EXPECT_EQ(history.StateId(), last);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.StateId(), other);

    // A history cleared (a file opened again) names a new state.
    history.Clear(true);
    EXPECT_NE(history.StateId(), other);
    EXPECT_NE(history.StateId(), opened);
}

TEST(EditHistoryTest, ARemovalOutsideTheHistoryDropsItsSteps)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    ASSERT_TRUE(eds.Rename(1, "A"));
    ASSERT_TRUE(eds.doc->OnFileSave());
    ASSERT_TRUE(eds.Rename(1, "B"));
    eds.Params().RemoveEntry(&eds.Param(1));
    EXPECT_EQ(eds.History().Count(), 0u);
    EXPECT_TRUE(eds.doc->IsModified());
}

TEST(EditHistoryTest, TheCheckOfTheTestsNamesAnItemChangedWithoutATouch)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    Strings named;
    struct Check {
        explicit Check(Strings& named)
        {
            EditStep::SetUntouchedCheck([&named](const EditStep& step, const EDSItem* item) {
                const auto* entry = dynamic_cast<const Entry*>(item);
                named.push_back(step.Label() + ": " + (entry ? entry->GetKeyword() : std::string("?")));
            });
        }
        ~Check() { EditStep::SetUntouchedCheck(nullptr); }
    } check(named);

    // Param2 renamed in a step that touched Param1 alone: its undo would keep the new name.
    {
        EditStep step(eds.Doc(), "Parameter Name");
        step.Touch(eds.Param(1));
        eds.Param(1).SetField(PF_ParameterName, "Uno");
        eds.Param(2).SetField(PF_ParameterName, "Dos");
        EXPECT_TRUE(step.Commit());
    }
    // A member removed with its group touched: the member's side of the link comes back with
    // the group's state.
    {
        EditStep step(eds.Doc(), "Remove Member");
        step.Touch(eds.Group(1));
        ASSERT_TRUE(GroupEditing::RemoveMember(eds.Group(1), &eds.Param(3)));
        EXPECT_TRUE(step.Commit());
    }
    // Cancel puts back only what was touched.
    {
        EditStep step(eds.Doc(), "Cancelled");
        eds.Param(3).SetField(PF_ParameterName, "Tres");
        step.Cancel();
    }
    EXPECT_EQ(named, (Strings{"Parameter Name: Param2", "Cancelled: Param3"}));
}

TEST(EditHistoryTest, AStepKeptAsideHoldsItsStatesUntilCommittedOrDropped)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    // The typing of a form: its states are kept before the first key, pushed when it ends; a
    // step opened meanwhile neither joins it nor is joined.
    {
        EditStep typed(eds.Doc(), std::string(), EditStep::Aside{});
        typed.Touch(eds.Param(1));
        eds.Param(1).SetField(PF_ParameterName, "Uno");
        {
            EditStep other(eds.Doc(), "Other");
            EXPECT_EQ(other.Outer(), nullptr);
            EXPECT_EQ(eds.Doc().OpenStep(), &other);
        }
        EXPECT_EQ(eds.Doc().OpenStep(), nullptr);
        typed.SetLabel("Parameter Name");
        EXPECT_TRUE(typed.Commit());
    }
    EXPECT_EQ(eds.Labels(), Strings{"Parameter Name"});
    ASSERT_TRUE(eds.History().Undo());
    EXPECT_EQ(eds.Param(1).GetField(PF_ParameterName), "One");

    // Dropped (the form shows its items anew), or gone without a commit, it puts nothing back
    // and pushes nothing.
    {
        EditStep typed(eds.Doc(), std::string(), EditStep::Aside{});
        typed.Touch(eds.Param(2));
        eds.Param(2).SetField(PF_ParameterName, "Dos");
        typed.Drop();
        EXPECT_FALSE(typed.Commit());
    }
    {
        EditStep typed(eds.Doc(), std::string(), EditStep::Aside{});
        typed.Touch(eds.Param(3));
        eds.Param(3).SetField(PF_ParameterName, "Tres");
    }
    EXPECT_EQ(eds.Param(2).GetField(PF_ParameterName), "Dos");
    EXPECT_EQ(eds.Param(3).GetField(PF_ParameterName), "Tres");
    EXPECT_EQ(eds.Labels(), Strings{"Parameter Name"});
}

TEST(EditHistoryTest, TheCheckOfTheTestsNamesWhatATypingChangedWithoutATouch)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    Strings named;
    struct Check {
        explicit Check(Strings& named)
        {
            EditStep::SetUntouchedCheck([&named](const EditStep& step, const EDSItem* item) {
                const auto* entry = dynamic_cast<const Entry*>(item);
                named.push_back(step.Label() + ": " + (entry ? entry->GetKeyword() : std::string("?")));
            });
        }
        ~Check() { EditStep::SetUntouchedCheck(nullptr); }
    } check(named);

    // Kept aside long before the typing begins: only what changes after its first key counts.
    EditStep typed(eds.Doc(), std::string(), EditStep::Aside{});
    typed.Touch(eds.Param(1));
    ASSERT_TRUE(eds.Rename(3, "Tres"));
    typed.BeginUntouchedCheck();
    eds.Param(1).SetField(PF_ParameterName, "Uno");
    eds.Param(2).SetField(PF_ParameterName, "Dos");
    typed.SetLabel("Parameter Name");
    EXPECT_TRUE(typed.Commit());
    EXPECT_EQ(named, Strings{"Parameter Name: Param2"});
}

TEST(EditHistoryTest, ASetterTellsTheStepOpenElseTheTypingKeptAside)
{
    Document eds;
    ASSERT_NE(eds.doc, nullptr);
    ParamEntry& renumbered = eds.Param(2);
    const std::string before = eds.Doc().BuildSaveBytes();
    // Nobody touches the entry, nor the order of its list, by hand: the setter and the move
    // tell the document, which gives them to the step open, else to the typing a form keeps
    // aside. Either undo is whole.
    for (const bool typing : {false, true}) {
        SCOPED_TRACE(typing ? "typing kept aside" : "step open");
        if (typing) {
            auto typed = std::make_shared<EditStep>(eds.Doc(), std::string(), EditStep::Aside{});
            eds.History().SetTypingStep(typed);
            EXPECT_TRUE(SetEntryNumber(eds.Doc(), renumbered, 7));
            EXPECT_TRUE(typed->Touches(renumbered));
            EXPECT_TRUE(eds.Params().MoveEntry(0, 2));
            typed->SetLabel("Typing");
            ASSERT_TRUE(typed->Commit());
        } else {
            EditStep step(eds.Doc(), "Renumber");
            EXPECT_TRUE(SetEntryNumber(eds.Doc(), renumbered, 7));
            EXPECT_TRUE(eds.Params().MoveEntry(0, 2));
            ASSERT_TRUE(step.Commit());
        }
        const std::string after = eds.Doc().BuildSaveBytes();
        EXPECT_NE(after, before);
        EXPECT_EQ(eds.History().Count(), 1u);
        ASSERT_TRUE(eds.History().Undo());
        EXPECT_EQ(eds.Doc().BuildSaveBytes(), before);
        ASSERT_TRUE(eds.History().Redo());
        EXPECT_EQ(eds.Doc().BuildSaveBytes(), after);
        ASSERT_TRUE(eds.History().Undo());
    }
    // The document's own values tell it as well: the description in a step, undone whole.
    {
        const std::string description = eds.Doc().m_strDescription;
        EditStep step(eds.Doc(), "Description");
        EXPECT_TRUE(SetDocumentDescription(eds.Doc(), description + " (2)"));
        ASSERT_TRUE(step.Commit());
        ASSERT_TRUE(eds.History().Undo());
        EXPECT_EQ(eds.Doc().m_strDescription, description);
        ASSERT_TRUE(eds.History().Redo());
        EXPECT_EQ(eds.Doc().m_strDescription, description + " (2)");
        ASSERT_TRUE(eds.History().Undo());
        EXPECT_FALSE(SetDocumentDescription(eds.Doc(), description));
    }
    // The number it has already is no change; with neither a step nor a typing (the typing's
    // step is gone) a change is one outside the history: no step, and the mark stays.
    EXPECT_FALSE(SetEntryNumber(eds.Doc(), renumbered, 2));
    EXPECT_FALSE(eds.Doc().IsModified());
    EXPECT_TRUE(SetEntryNumber(eds.Doc(), renumbered, 9));
    EXPECT_EQ(eds.History().Index(), 0u);
    EXPECT_TRUE(eds.Doc().IsModified());
}
