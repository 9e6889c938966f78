// Acts that change more than the item their form shows: a choice used in every entry of the
// section, a delete that renumbers the rest, [Internationalization] following a delete or a new
// name, links made both ways. Each is made as the user makes it, then undone and redone through
// the window's commands: Undo gives back the bytes a save wrote before the act (every entry the
// act reached, not only the one shown), Redo the bytes after it. The check of the tests' main
// (EditStep::SetUntouchedCheck) names any item an act changed without telling its step.

#include "sections/misc/ui/MiscFormFixture.h"

#include "app/CommandIds.h"
#include "document/EditHistory.h"
#include "sections/assembly/ui/AssemEntryForm.h"
#include "sections/intl/ui/InternationalizationEntryForm.h"
#include "sections/misc/ui/CapacityForm.h"
#include "sections/misc/ui/GroupEntryForm.h"
#include "sections/misc/ui/TSpecEntryForm.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"

#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <string>

using namespace FormDriver;

namespace {

const std::string kParams = "[Params]\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,100,5;\n"
                            "        Param2 = 0,,,0x0000,0xC7,2,\"Torque\",\"\",\"\",0,100,5;\n"
                            "        Param3 = 0,,,0x0000,0xC7,2,\"Load\",\"\",\"\",0,100,5;\n";

const std::string kTranslations = "[Internationalization]\n"
                                  "        Param1 = {1, {\"deu\", 0xD0, 4, \"Drehzahl\"}}, {1, {\"deu\", 0xD0, 4, \"U\"}},"
                                  " {1, {\"deu\", 0xD0, 4, \"D\"}};\n"
                                  "        Param2 = {1, {\"deu\", 0xD0, 4, \"Moment\"}}, {1, {\"deu\", 0xD0, 4, \"N\"}},"
                                  " {1, {\"deu\", 0xD0, 4, \"M\"}};\n";

class UndoOfOtherEntriesTest;

// One act: the sections of the file, the act, and a text that the bytes hold after it and not
// before (a line of another entry than the one shown), empty when the bytes of the other item
// do not show the change (a link's other side).
struct OtherEntriesCase {
    const char* name;
    std::string sections;
    std::function<void(UndoOfOtherEntriesTest&)> act;
    const char* elsewhere;
};

class UndoOfOtherEntriesTest : public MiscFormFixture {
public:
    template <class Form>
    Form* Show(int sectionKind, const char* keyword)
    {
        EDSItem* item = keyword ? static_cast<EDSItem*>(EntryOf(sectionKind, keyword)) : SectionOf(sectionKind);
        EXPECT_NE(item, nullptr) << (keyword ? keyword : "section");
        return item ? ShowForm<Form>(item) : nullptr;
    }
    ModalScript& Script() { return script; }

protected:
    // Each case in a file of its own: the window shows a file already open instead of reading it.
    void Check(const OtherEntriesCase& test, const std::string& file)
    {
        SCOPED_TRACE(test.name);
        m_frame = OpenText(kTestFile + kTestDevice + test.sections, file.c_str());
        ASSERT_NE(m_frame, nullptr);
        const std::string before = Doc()->BuildSaveBytes();
        const size_t steps = Doc()->History().Index();
        test.act(*this);
        m_frame->CommitForm();
        const std::string after = Doc()->BuildSaveBytes();
        ASSERT_EQ(Doc()->History().Index(), steps + 1) << "one act, one step";
        ASSERT_NE(after, before);
        if (*test.elsewhere) {
            EXPECT_EQ(before.find(test.elsewhere), std::string::npos) << test.elsewhere;
            EXPECT_NE(after.find(test.elsewhere), std::string::npos) << test.elsewhere;
        }
        app.OnCommand(CommandId::EditUndo);
        EXPECT_EQ(Doc()->BuildSaveBytes(), before) << "Undo of \"" << Doc()->History().RedoLabel() << "\"";
        EXPECT_FALSE(Doc()->IsModified());
        app.OnCommand(CommandId::EditRedo);
        EXPECT_EQ(Doc()->BuildSaveBytes(), after) << "Redo";
        EXPECT_TRUE(Doc()->IsModified());
        app.OnCommand(CommandId::EditUndo);
        EXPECT_EQ(Doc()->BuildSaveBytes(), before) << "Undo after Redo";
    }
};

const OtherEntriesCase kCases[] = {
    {"TxRx is used in every TSpecN",
     "[Capacity]\n        TSpec1 = Tx, 500, 10;\n        TSpec2 = Rx, 100, 20;\n",
     [](UndoOfOtherEntriesTest& t) {
         auto* form = t.Show<TSpecEntryForm>(kSectionKindCapacity, "TSpec2");
         ASSERT_NE(form, nullptr);
         Choose(form, TSpecEntryForm::kTxRxId, "TxRx (NOTE: Will be used in ALL TSpecN entries!)");
     },
     "TSpec1 = TxRx"},
    {"a TSpecN deleted renumbers the others",
     "[Capacity]\n        TSpec1 = Tx, 500, 10;\n        TSpec2 = Rx, 100, 20;\n        TSpec3 = Rx, 300, 30;\n",
     [](UndoOfOtherEntriesTest& t) {
         auto* form = t.Show<CapacityForm>(kSectionKindCapacity, nullptr);
         ASSERT_NE(form, nullptr);
         SelectRow(form, CapacityForm::kListId, 0);
         ClickAnswering(t.Script(), form, CapacityForm::kDeleteId, QMessageBox::Yes);
     },
     "TSpec2 = Rx, 300"},
    {"a parameter deleted takes its translation along",
     kParams + kTranslations,
     [](UndoOfOtherEntriesTest& t) {
         auto* form = t.Show<ParamSectionForm>(kSectionKindParams, nullptr);
         ASSERT_NE(form, nullptr);
         // Its translation refers to it: the references are shown, and OK deletes.
         SelectRow(form, ParamSectionForm::kListId, 1);
         t.Script().ThenClick(IDOK);
         Click(form, ParamSectionForm::kDeleteId);
     },
     ""},
    {"a parameter's new name is its translation's name",
     kParams + kTranslations,
     [](UndoOfOtherEntriesTest& t) {
         auto* form = t.Show<ParamEntryForm>(kSectionKindParams, "Param2");
         ASSERT_NE(form, nullptr);
         Type(form, ParamEntryForm::kNameId, "Twist");
         emit Find<QLineEdit>(form, ParamEntryForm::kNameId)->editingFinished();
     },
     ""},
    {"members of a group link both ways",
     kParams + "[Groups]\n        Group1 = \"First\", 1, 2;\n",
     [](UndoOfOtherEntriesTest& t) {
         auto* form = t.Show<GroupEntryForm>(kSectionKindGroups, "Group1");
         ASSERT_NE(form, nullptr);
         auto* list = Find<QListWidget>(form, GroupEntryForm::kCandidatesId);
         ASSERT_GT(list->count(), 0);
         list->item(0)->setSelected(true);
         Click(form, GroupEntryForm::kAddMembersId);
     },
     ""},
    {"a member of an assembly links both ways",
     kParams + "[Assembly]\n        Assem1 = \"In\", , , 0x0000,,;\n",
     [](UndoOfOtherEntriesTest& t) {
         auto* form = t.Show<AssemEntryForm>(kSectionKindAssembly, "Assem1");
         ASSERT_NE(form, nullptr);
         Choose(form, AssemEntryForm::kMemberReferenceId, "Param2 - Torque");
         Click(form, AssemEntryForm::kAddMemberId);
     },
     ""},
    {"the comment of a translated block's end is the block's",
     "[Params]\n"
     "        Param1 = 0,,,0x0000,0xC6,1,\"Selector\",\"\",\"\",0,3,0;\n"
     "[Variant_IO_Info]\n"
     "        Selector = Param1;\n"
     "        Selection1 = 1;\n"
     "        Default = 0x0001;\n"
     "        PollInfo = 0x0001, 1, 0;\n"
     "        Input1 = 2, 16, 0x0001, \"Speed\", 6, \"20 04 24 01 30 03\", \"Help\";\n"
     "        EndSelection1 = 1;\n"
     "[Internationalization]\n"
     "        Selection1 = ;\n"
     "        Input1 = {1, {\"eng\", 0xD0, 4, \"x\"}}, {1, {\"eng\", 0xD0, 4, \"y\"}};\n"
     "        EndSelection1 = ;\n",
     [](UndoOfOtherEntriesTest& t) {
         auto* form = t.Show<InternationalizationEntryForm>(kSectionKindInternationalization, "Selection1 - Input1");
         ASSERT_NE(form, nullptr);
         std::string label;
         AnswerComment(t.Script(), &label, nullptr, "new end");
         Click(form, InternationalizationEntryForm::kEndSelectionCommentId);
     },
     "$ new end"},
};

}  // namespace

TEST_F(UndoOfOtherEntriesTest, UndoGivesBackEveryEntryAnActChanged)
{
    int number = 0;
    for (const OtherEntriesCase& test : kCases) {
        Check(test, "case" + std::to_string(++number) + ".eds");
        if (HasFatalFailure())
            return;
    }
}

// What the user sees of the TSpecN after the undo of "TxRx" chosen on one of them: every row as
// it was, not only the row of the entry shown.
TEST_F(UndoOfOtherEntriesTest, TheListOfTSpecNShowsEveryDirectionBackAfterUndo)
{
    ASSERT_NE(OpenSections("[Capacity]\n        TSpec1 = Tx, 500, 10;\n        TSpec2 = Rx, 100, 20;\n"), nullptr);
    auto* form = Show<TSpecEntryForm>(kSectionKindCapacity, "TSpec2");
    ASSERT_NE(form, nullptr);
    Choose(form, TSpecEntryForm::kTxRxId, "TxRx (NOTE: Will be used in ALL TSpecN entries!)");
    EXPECT_EQ(Column(form, TSpecEntryForm::kListId, 1), (Strings{"TxRx", "TxRx"}));
    app.OnCommand(CommandId::EditUndo);
    form = dynamic_cast<TSpecEntryForm*>(m_frame->GetFormPane());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, TSpecEntryForm::kTxRxId), "Rx");
    EXPECT_EQ(Column(form, TSpecEntryForm::kListId, 0), (Strings{"TSpec2", "TSpec1"}));
    EXPECT_EQ(Column(form, TSpecEntryForm::kListId, 1), (Strings{"Rx", "Tx"}));
}
