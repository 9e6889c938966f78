// The GroupN form: members chosen from [Params] and [Assembly], moved back, reordered by drag and
// drop, nested references, and lists that lose an entry the document deletes.

#include "sections/misc/ui/MiscFormFixture.h"

#include "app/CommandIds.h"
#include "ui/forms/ValueList.h"
#include "document/EditHistory.h"
#include "document/ItemCommands.h"
#include "sections/misc/GroupEntry.h"
#include "sections/misc/ui/GroupEntryForm.h"
#include "sections/params/ParamEntry.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace FormDriver;
using F = GroupEntryForm;

namespace {

const std::string kGroups = "[Params]\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,100,5;\n"
                            "        Param2 = 0,,,0x0000,0xC7,2,\"Torque\",\"\",\"\",0,100,5;\n"
                            "        Param3 = 0,,,0x0000,0xC7,2,\"Load\",\"\",\"\",0,100,5;\n"
                            "[Assembly]\n"
                            "        Assem1 = \"In\", \"\", , 0, , , 16, Param1;\n"
                            "[Groups]\n"
                            "        Group1 = \"First\", 1, 2;\n";

class GroupEntryFormTest : public MiscFormFixture {
protected:
    F* OpenGroup()
    {
        if (!OpenSections(kGroups))
            return nullptr;
        m_group = dynamic_cast<GroupEntry*>(EntryOf(kSectionKindGroups, "Group1"));
        return m_group ? ShowForm<F>(m_group) : nullptr;
    }
    static void SelectCandidates(F* form, const Strings& texts)
    {
        auto* list = Find<QListWidget>(form, F::kCandidatesId);
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSelected(std::find(texts.begin(), texts.end(),
                                                   FromUi(list->item(row)->text())) != texts.end());
    }

    GroupEntry* m_group = nullptr;
};

}  // namespace

TEST_F(GroupEntryFormTest, MembersComeFromTheReferencesAndGoBackInOrder)
{
    F* form = OpenGroup();
    ASSERT_NE(form, nullptr);
    ExpectShowingChangesNothing(m_frame, {m_group});
    form = ShowForm<F>(m_group);
    EXPECT_EQ(Text(form, F::kCaptionId), "[Groups] Entry - Group1");
    EXPECT_EQ(Text(form, F::kNameId), "First");
    EXPECT_EQ(Text(form, F::kCountId), "1");
    EXPECT_EQ(Items(form, F::kCandidatesId), (Strings{"Param1 - Speed", "Param3 - Load", "Assem1 - In"}));
    EXPECT_EQ(Column(form, F::kMembersId, 0), (Strings{"Param2 - Torque"}));

    SelectCandidates(form, {"Param3 - Load", "Assem1 - In"});
    Click(form, F::kAddMembersId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Column(form, F::kMembersId, 0), (Strings{"Param2 - Torque", "Param3 - Load", "Assem1 - In"}));
    EXPECT_EQ(Items(form, F::kCandidatesId), (Strings{"Param1 - Speed"}));
    EXPECT_EQ(Text(form, F::kCountId), "3");

    // Dragged to the top; the drop function is what the drag calls.
    form->DropMember(2, 0);
    EXPECT_EQ(Column(form, F::kMembersId, 0), (Strings{"Assem1 - In", "Param2 - Torque", "Param3 - Load"}));
    EXPECT_EQ(Written("[Groups]"), "[Groups]|Group1 =|\"First\",|3,|Assem1,2,3;");

    // Moved back, Param3 stands among the parameters again, by N.
    SelectRow(form, F::kMembersId, 2);
    Click(form, F::kRemoveMembersId);
    EXPECT_EQ(Items(form, F::kCandidatesId), (Strings{"Param1 - Speed", "Param3 - Load"}));
    EXPECT_EQ(Text(form, F::kCountId), "2");
    EXPECT_EQ(Written("[Groups]"), "[Groups]|Group1 =|\"First\",|2,|Assem1,2;");

    // A choice in the Reference List is nothing typed: leaving the form asks nothing.
    SelectCandidates(form, {"Param1 - Speed"});
    script.seen.clear();
    EXPECT_TRUE(ValueList::ResolveAllTyped(*form));
    EXPECT_TRUE(script.seen.empty());
}

TEST_F(GroupEntryFormTest, NameNestedReferencesAndADeletedParameter)
{
    F* form = OpenGroup();
    ASSERT_NE(form, nullptr);
    Type(form, F::kNameId, "Motor");
    EXPECT_EQ(m_group->m_strGroupName, "Motor");
    EXPECT_EQ(TreeLabels(kSectionKindGroups), (Strings{"Group1 - Motor"}));

    Type(form, F::kNestedId, "Param2:1");
    Click(form, F::kAddNestedId);
    EXPECT_EQ(Items(form, F::kNestedListId), (Strings{"Param2:1"}));
    EXPECT_EQ(Text(form, F::kNestedId), "");
    // The count written takes in the nested reference.
    EXPECT_EQ(Written("[Groups]"), "[Groups]|Group1 =|\"Motor\",|2,|2,Param2:1;");
    Find<QListWidget>(form, F::kNestedListId)->setCurrentRow(0);
    Click(form, F::kDeleteNestedId);
    EXPECT_TRUE(Items(form, F::kNestedListId).empty());

    // A member deleted in the tree leaves both lists at once.
    Section* params = SectionOf(kSectionKindParams);
    ASSERT_TRUE(m_frame->GetItemCommands().RemoveItem(params, params->FindEntryByKeyword("Param2")));
    ASSERT_TRUE(m_frame->GetItemCommands().RemoveItem(params, params->FindEntryByKeyword("Param1")));
    EXPECT_TRUE(Column(form, F::kMembersId, 0).empty());
    EXPECT_EQ(Items(form, F::kCandidatesId), (Strings{"Param3 - Load", "Assem1 - In"}));
}

// Among many parameters of like names the user tells which is which: each name of the Reference
// List shows whole as its tool tip, and the members just added are the ones selected. Enter in
// the Reference List adds; Move Up and Down order the members, each one step; the Delete key
// takes the selected member back.
TEST_F(GroupEntryFormTest, AddedMembersAreSelectedAndTheUserSetsTheirOrder)
{
    F* form = OpenGroup();
    ASSERT_NE(form, nullptr);
    auto* candidates = Find<QListWidget>(form, F::kCandidatesId);
    Strings tips;
    for (int row = 0; row < candidates->count(); ++row)
        tips.push_back(FromUi(candidates->item(row)->toolTip()));
    EXPECT_EQ(tips, (Strings{"Param1 - Speed", "Param3 - Load", "Assem1 - In"}));

    SelectCandidates(form, {"Param1 - Speed", "Assem1 - In"});
    candidates->setFocus();
    QTest::keyClick(candidates, Qt::Key_Return);
    EXPECT_EQ(Column(form, F::kMembersId, 0), (Strings{"Param2 - Torque", "Param1 - Speed", "Assem1 - In"}));
    // One step, named by a member added and how many more came with it.
    EXPECT_EQ(Doc()->History().UndoLabel(), "Add member \"Assem1 - In\" and 1 more");
    auto* members = Find<QTableWidget>(form, F::kMembersId);
    Strings selected;
    for (int row = 0; row < members->rowCount(); ++row)
        if (members->item(row, 0)->isSelected())
            selected.push_back(FromUi(members->item(row, 0)->text()));
    EXPECT_EQ(selected, (Strings{"Param1 - Speed", "Assem1 - In"}));
    EXPECT_TRUE(candidates->selectedItems().isEmpty());
    EXPECT_EQ(Items(form, F::kCandidatesId), (Strings{"Param3 - Load"}));

    SelectRow(form, F::kMembersId, 2);
    Click(form, F::kMoveMemberUpId);
    EXPECT_EQ(Column(form, F::kMembersId, 0), (Strings{"Param2 - Torque", "Assem1 - In", "Param1 - Speed"}));
    EXPECT_EQ(Written("[Groups]"), "[Groups]|Group1 =|\"First\",|3,|2,Assem1,1;");
    EXPECT_EQ(Doc()->History().UndoLabel(), "Move Up member \"Assem1 - In\"");
    Doc()->History().Undo();
    EXPECT_EQ(Written("[Groups]"), "[Groups]|Group1 =|\"First\",|3,|2,1,Assem1;");

    SelectRow(form, F::kMembersId, 0);
    Click(form, F::kMoveMemberDownId);
    EXPECT_EQ(Written("[Groups]"), "[Groups]|Group1 =|\"First\",|3,|1,2,Assem1;");
    SelectRow(form, F::kMembersId, 0);
    // The buttons follow the selection from the event loop, as they do between two keys.
    SettleQueuedCalls();
    QTest::keyClick(members, Qt::Key_Delete);
    EXPECT_EQ(Column(form, F::kMembersId, 0), (Strings{"Param2 - Torque", "Assem1 - In"}));
    EXPECT_EQ(Items(form, F::kCandidatesId), (Strings{"Param1 - Speed", "Param3 - Load"}));
    Shot(form);
}

// The form Add Entry shows is the form the tree shows: a reference selected with the mouse or
// the arrow keys can go over with "=>" at once.
TEST_F(GroupEntryFormTest, TheFormShownAfterAddEntryTakesReferencesAsFromTheTree)
{
    ShowMainWindow();
    ASSERT_TRUE(OpenSections(kGroups));
    const std::string read = Doc()->BuildSaveBytes();
    Section* groups = SectionOf(kSectionKindGroups);
    ASSERT_NE(groups, nullptr);
    m_frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*groups));
    app.OnCommand(CommandId::AddEntry);
    auto* form = qobject_cast<F*>(m_frame->GetFormPane());
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(Text(form, F::kCaptionId), "[Groups] Entry - Group2");
    Settle();

    auto* add = Find<QPushButton>(form, F::kAddMembersId);
    auto* references = Find<QListWidget>(form, F::kCandidatesId);
    ASSERT_TRUE(add && references && references->count() >= 2);
    QTest::mouseClick(references->viewport(), Qt::LeftButton, {},
                      references->visualItemRect(references->item(0)).center());
    Settle();
    EXPECT_TRUE(references->item(0)->isSelected());
    EXPECT_TRUE(add->isEnabled());
    QTest::keyClick(references, Qt::Key_Down);
    Settle();
    EXPECT_TRUE(references->item(1)->isSelected());
    EXPECT_TRUE(add->isEnabled());
    const std::string chosen = FromUi(references->item(1)->text());
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(Column(form, F::kMembersId, 0), Strings{chosen});
    EXPECT_EQ(Text(form, F::kCountId), "1");
    m_frame->CommitForm();
    EXPECT_EQ(Written("[Groups]"), "[Groups]|Group1 =|\"First\",|1,|2;|Group2 =|\"New Group\",|1,|2;");

    // Undone back to the bytes read: the member, then the entry.
    app.OnCommand(CommandId::EditUndo);
    app.OnCommand(CommandId::EditUndo);
    EXPECT_EQ(Doc()->BuildSaveBytes(), read);
}

// The lists stand side by side while the longest name fits each of them, else one above the
// other; a name that grows or shrinks again is measured as it reads now.
TEST_F(GroupEntryFormTest, TheListsStandSideBySideWhileTheLongestNameFits)
{
    app.GetMainFrame()->resize(1366, 768);
    ShowMainWindow();
    F* form = OpenGroup();
    ASSERT_NE(form, nullptr);
    // Whether the Members list stands in the row of the Reference List.
    auto sideBySide = [&] {
        form = ShowForm<F>(m_group);
        Settle();
        QWidget* candidates = Find<QListWidget>(form, F::kCandidatesId);
        QWidget* members = Find<QTableWidget>(form, F::kMembersId);
        for (QGridLayout* lists : form->findChildren<QGridLayout*>()) {
            const int at = lists->indexOf(candidates);
            const int of = lists->indexOf(members);
            if (at < 0 || of < 0)
                continue;
            int row[2], column, span;
            lists->getItemPosition(at, &row[0], &column, &span, &span);
            lists->getItemPosition(of, &row[1], &column, &span, &span);
            return row[0] == row[1];
        }
        ADD_FAILURE() << "no layout holds both lists";
        return false;
    };
    ASSERT_TRUE(sideBySide());
    auto* param = dynamic_cast<ParamEntry*>(EntryOf(kSectionKindParams, "Param3"));
    ASSERT_NE(param, nullptr);
    const std::string name(param->GetField(PF_ParameterName));
    for (const std::string& grown : {name + std::string(300, 'W'), name}) {
        param->SetField(PF_ParameterName, grown);
        EXPECT_EQ(sideBySide(), grown == name) << grown.size();
    }
    // A member's name counts as well.
    param = dynamic_cast<ParamEntry*>(EntryOf(kSectionKindParams, "Param2"));
    param->SetField(PF_ParameterName, std::string(300, 'W'));
    EXPECT_FALSE(sideBySide());
}
