// The Assem entry form: what it shows of each kind of Assem entry, the member list with its
// candidates, the sizes a reference suggests and the size labels, members changed, dragged and
// deleted with their links, the columns of the member list, the descriptor with its marks and the Module fields, and that
// showing an entry changes nothing.

#include "sections/assembly/ui/AssemblyFormFixture.h"

#include "app/CMainFrame.h"
#include "sections/assembly/ui/AssemEntryForm.h"
#include "document/EditHistory.h"
#include "support/ListEscape.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>

#include <functional>

using namespace FormDriver;

namespace {

using Form = AssemEntryForm;

const std::string kBody = "        Assem1 = \"In\", \"20 04 24 64 30 03\", 4, 0x0000,,,\n"
                          "                16,Param1,\n"
                          "                8,Param3;\n"
                          "        ProxyAssem2 = Module, Module, Module, 0b000000000000MMM0,,,\n"
                          "                ModuleMemberList;\n"
                          "        AssemExa3 = \"Exa\", , Param3, 0x0010,,,\n"
                          "                8,Param3;\n"
                          "        Variant1 = \"V\", \"\", , , , Param3, 1, Param1, 2, Param3;\n";

class AssemEntryFormTest : public AssemblyFormFixture {
protected:
    Form* ShowAssem(const std::string& keyword) { return Show<Form>(m_frame, Find(keyword)); }
};

}  // namespace

TEST_F(AssemEntryFormTest, ShowsTheEntryAndShowingChangesNothing)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = ShowAssem("Assem1");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, Form::kHeaderId), "[Assembly] Entry - Assem1");
    EXPECT_EQ(Text(form, Form::kNameId), "In");
    EXPECT_TRUE(Checked(form, Form::kAddressableId));
    EXPECT_EQ(Text(form, Form::kPathId), "20 04 24 64 30 03");
    EXPECT_EQ(Text(form, Form::kSizeId), "4");
    EXPECT_EQ(Column(form, Form::kMemberListId, 0), (std::vector<std::string>{"Param1 - Speed", "Param3 - Small"}));
    EXPECT_EQ(Column(form, Form::kMemberListId, 1), (std::vector<std::string>{"16", "8"}));
    EXPECT_EQ(Text(form, Form::kBitsId), "Bits: 24");
    EXPECT_EQ(Text(form, Form::kBytesId), "Bytes: 3");
    EXPECT_EQ(Text(form, Form::kWordsId), "Words: 2");
    EXPECT_EQ(Text(form, Form::kMemberCountId), "2");
    EXPECT_FALSE(Shown(form, Form::kDescriptorId));
    EXPECT_FALSE(Shown(form, Form::kNameModuleId));
    EXPECT_TRUE(Shown(form, Form::kNestedListId));
    // An AssemN offers parameters and assemblies, no AssemExaN, Variant or Array.
    EXPECT_EQ(Items(form, Form::kMemberReferenceId),
              (std::vector<std::string>{"<None>", "ExternalID", "InputSlotMask0", "InputSlotMask1", "OutputSlotMask0",
                                        "OutputSlotMask1", "ConfigSlotMask0", "ConfigSlotMask1", "Param1 - Speed",
                                        "Param2 - Label", "Param3 - Small", "Assem1 - In", "ProxyAssem2 - <No Name>"}));

    form = ShowAssem("ProxyAssem2");
    EXPECT_EQ(Text(form, Form::kDescriptorId), "0b000000000000MMM0");
    EXPECT_TRUE(Checked(form, Form::kNameModuleId));
    EXPECT_FALSE(Enabled(form, Form::kNameId));
    EXPECT_TRUE(Checked(form, Form::kPathModuleId));
    EXPECT_FALSE(Enabled(form, Form::kAddressableId));
    EXPECT_FALSE(Enabled(form, Form::kAssemTypeId));
    EXPECT_EQ(Text(form, Form::kAssemTypeId), "MMM");
    EXPECT_TRUE(Enabled(form, Form::kWriteAllowedId));
    EXPECT_EQ(Text(form, Form::kSizeId), "Module");
    EXPECT_FALSE(Shown(form, Form::kNestedListId));
    EXPECT_EQ(Items(form, Form::kMemberReferenceId)[1], "ModuleMemberList");

    form = ShowAssem("AssemExa3");
    EXPECT_EQ(Text(form, Form::kSizeId), "Param3 - Small");
    EXPECT_EQ(Items(form, Form::kSizeId), (std::vector<std::string>{"<None>", "Param1 - Speed", "Param3 - Small"}));
    EXPECT_FALSE(Checked(form, Form::kAddressableId));
    EXPECT_FALSE(Enabled(form, Form::kPathId));
    EXPECT_TRUE(Checked(form, Form::kNotAddressableId));

    ExpectShowingChangesNothing(m_frame, {Find("Assem1"), Find("ProxyAssem2"), Find("AssemExa3")});
}

TEST_F(AssemEntryFormTest, AReferenceChosenSuggestsItsSizeAndAddMakesTheMember)
{
    ASSERT_NE(OpenAssembly("        Assem1 = \"In\", , , 0x0000,,;\n"), nullptr);
    Form* form = ShowAssem("Assem1");
    ASSERT_NE(form, nullptr);
    Choose(form, Form::kMemberReferenceId, "Param2 - Label");
    EXPECT_EQ(Text(form, Form::kMemberSizeId), "96");
    Choose(form, Form::kMemberReferenceId, "Param1 - Speed");
    EXPECT_EQ(Text(form, Form::kMemberSizeId), "16");
    EXPECT_FALSE(Doc()->IsModified());
    Click(form, Form::kAddMemberId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Text(form, Form::kBitsId), "Bits: 16");
    EXPECT_EQ(Text(form, Form::kBytesId), "Bytes: 2");
    EXPECT_EQ(Text(form, Form::kWordsId), "Words: 1");
    EXPECT_EQ(Text(form, Form::kMemberReferenceId), "<None>");
    EXPECT_EQ(Text(form, Form::kMemberSizeId), "");
    // A number typed as a reference, with a size: a literal member.
    Type(form, Form::kMemberReferenceId, "0x12");
    Type(form, Form::kMemberSizeId, "9");
    Click(form, Form::kAddMemberId);
    EXPECT_EQ(Written("Assem1"), "Assem1 =|\"In\",|,|,|0x0000,|,,|16,Param1,|9,0x12;");
    auto* entry = dynamic_cast<AssemEntry*>(Find("Assem1"));
    EXPECT_EQ(Doc()->FindSection(kSectionKindParams, 0)->FindEntryByKeyword("Param1")->m_links,
              std::vector<Entry*>{entry});
    EXPECT_EQ(Text(form, Form::kBitsId), "Bits: 25");
    EXPECT_EQ(Text(form, Form::kBytesId), "Bytes: 4");

    // Neither reference nor size: refused.
    Click(form, Form::kAddMemberId);
    EXPECT_EQ(script.seen.back(), "TARNO|Fill in at least a Member Reference or the Member Size!\nOtherwise the Member "
                                  "cannot be added.");
    EXPECT_EQ(entry->m_members.size(), 2u);
}

TEST_F(AssemEntryFormTest, ADroppedMemberStaysSelectedInTheMemberControls)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = ShowAssem("Assem1");
    ASSERT_NE(form, nullptr);
    auto* list = FormDriver::Find<QTableWidget>(form, Form::kMemberListId);
    auto selectedRows = [list] {
        std::vector<int> rows;
        for (const QModelIndex& index : list->selectionModel()->selectedRows())
            rows.push_back(index.row());
        return rows;
    };
    // The first member dragged below the last: it is the last row, selected and shown.
    SelectRow(form, Form::kMemberListId, 0);
    form->DropMember(0, -1);
    EXPECT_EQ(Column(form, Form::kMemberListId, 0), (std::vector<std::string>{"Param3 - Small", "Param1 - Speed"}));
    EXPECT_EQ(selectedRows(), std::vector<int>{1});
    EXPECT_EQ(Text(form, Form::kMemberReferenceId), "Param1 - Speed");
    EXPECT_EQ(Text(form, Form::kMemberSizeId), "16");
    EXPECT_EQ(Text(form, Form::kMemberCommentId), "Comment\n(Param1)");
    EXPECT_TRUE(Enabled(form, Form::kDeleteMemberId));
    EXPECT_TRUE(Enabled(form, Form::kMemberCommentId));
    EXPECT_FALSE(Enabled(form, Form::kAddMemberId));
    // The member controls edit the member dropped.
    Type(form, Form::kMemberSizeId, "12");
    EXPECT_EQ(Column(form, Form::kMemberListId, 1), (std::vector<std::string>{"8", "12"}));
    Click(form, Form::kDeleteMemberId);
    EXPECT_EQ(Column(form, Form::kMemberListId, 0), std::vector<std::string>{"Param3 - Small"});
}

TEST_F(AssemEntryFormTest, AMemberGivenAParameterTakesABitOffsetAtOnce)
{
    ASSERT_NE(OpenAssembly("        Assem1 = \"In\", , , 0x0000,,,\n                8,;\n"), nullptr);
    Form* form = ShowAssem("Assem1");
    ASSERT_NE(form, nullptr);
    SelectRow(form, Form::kMemberListId, 0);
    EXPECT_EQ(Text(form, Form::kMemberReferenceId), "<None>");
    EXPECT_FALSE(Enabled(form, Form::kBitOffsetId));
    Choose(form, Form::kMemberReferenceId, "Param3 - Small");
    EXPECT_TRUE(Enabled(form, Form::kBitOffsetId));
    EXPECT_EQ(Text(form, Form::kMemberCommentId), "Comment\n(Param3)");
    Type(form, Form::kBitOffsetId, "2");
    EXPECT_EQ(Column(form, Form::kMemberListId, 2), std::vector<std::string>{"2"});
    auto* entry = dynamic_cast<AssemEntry*>(Find("Assem1"));
    EXPECT_EQ(entry->m_members[0].BitOffset(), "2");
    // Back to no parameter: no bit offset to give.
    Choose(form, Form::kMemberReferenceId, "ExternalID");
    EXPECT_FALSE(Enabled(form, Form::kBitOffsetId));
}

// A member read without comments takes them through its Comment button, while the comment and
// the bit offset read with the other member stay; the file written keeps all of them, reading it
// back gives them again, and a second save writes the same bytes.
TEST_F(AssemEntryFormTest, MemberCommentsAndBitOffsetsAreEditedSavedAndReadBack)
{
    ASSERT_NE(OpenAssembly("        Assem1 = \"In\", , , 0x0000,,,\n"
                           "                16,Param1,\n"
                           "                8,Param3:2;             $ offset as read\n"),
              nullptr);
    Form* form = ShowAssem("Assem1");
    ASSERT_NE(form, nullptr);
    SelectRow(form, Form::kMemberListId, 0);
    AnswerComment(script, nullptr, "above speed", "behind speed");
    Click(form, Form::kMemberCommentId);
    EXPECT_EQ(Column(form, Form::kMemberListId, 2), (std::vector<std::string>{"", "2"}));
    const std::string bytes = Doc()->BuildSaveBytes();

    m_frame = OpenText(bytes, "reread.eds");
    ASSERT_NE(m_frame, nullptr);
    auto* reread = dynamic_cast<AssemEntry*>(Find("Assem1"));
    ASSERT_NE(reread, nullptr);
    ASSERT_EQ(reread->m_members.size(), 2u);
    EXPECT_EQ(reread->m_members[0].Comments(), (CommentPair{"above speed", "behind speed"}));
    EXPECT_EQ(reread->m_members[0].BitOffset(), "");
    EXPECT_EQ(reread->m_members[1].Comments(), (CommentPair{"", "offset as read"}));
    EXPECT_EQ(reread->m_members[1].BitOffset(), "2");
    EXPECT_EQ(Doc()->BuildSaveBytes(), bytes);
}

// A member keeps the size and the reference read where the text read has them (the check that
// follows the load narrows a reference with blanks around it); every way they are changed (the
// member controls, the entry a member names deleted) gives the member texts of its own. The
// file written keeps the change, reading it back gives it again, and a second save writes the
// same bytes.
TEST_F(AssemEntryFormTest, MemberSizesAndReferencesChangedAreSavedAndReadBack)
{
    struct Case {
        const char* file;
        std::function<void()> change;
        std::string written;
    };
    const std::string head = "Assem1 =|\"In\",|,|,|0x0000,|,,|";
    const Case cases[] = {
        {"nothing.eds", [] {}, head + "16,Param1,|8,\"20 04\";"},
        {"reference.eds",
         [this] {
             Form* form = ShowAssem("Assem1");
             SelectRow(form, Form::kMemberListId, 0);
             Choose(form, Form::kMemberReferenceId, "Param3 - Small");
         },
         head + "8,Param3,|8,\"20 04\";"},
        {"size.eds",
         [this] {
             Form* form = ShowAssem("Assem1");
             SelectRow(form, Form::kMemberListId, 1);
             Type(form, Form::kMemberSizeId, "12");
         },
         head + "16,Param1,|12,\"20 04\";"},
        {"deleted.eds",
         [this] {
             Section* params = Doc()->FindSection(kSectionKindParams, 0);
             ASSERT_TRUE(params->RemoveEntry(params->FindEntryByKeyword("Param1")));
         },
         head + "16,,|8,\"20 04\";"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        m_frame = OpenText(kTestFile + kTestDevice + kAssemblyParams +
                               "[Assembly]\n"
                               "        Assem1 = \"In\", , , 0x0000,,,\n"
                               "                16,Param1,\n"
                               "                8,\" 20 04 \";\n",
                           c.file);
        ASSERT_NE(m_frame, nullptr);
        c.change();
        const std::string bytes = Doc()->BuildSaveBytes();
        EXPECT_EQ(Keyword(bytes, "Assem1"), c.written);
        m_frame = OpenText(bytes, (std::string("reread-") + c.file).c_str());
        ASSERT_NE(m_frame, nullptr);
        EXPECT_EQ(Doc()->BuildSaveBytes(), bytes);
    }
}

TEST_F(AssemEntryFormTest, EveryMemberTakesOneLineWithItsReferenceInSight)
{
    const std::string reference = "Param22 - Function port 0 pin 4 (Ch00)";
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768)}) {
        app.GetMainFrame()->setGeometry(CMainFrame::DefaultGeometry(screen));
        ShowMainWindow();
        m_frame = OpenText(kTestFile + kTestDevice +
                           "[Params]\n"
                           "        Param22 = 0,,,0x0000,0xC7,2,\"Function port 0 pin 4 (Ch00)\",\"\",\"\",0,1,0;\n"
                           "[Assembly]\n"
                           "        Assem1 = \"In\", , , 0x0000,,,\n"
                           "                16,Param22;\n");
        ASSERT_NE(m_frame, nullptr);
        Form* form = ShowAssem("Assem1");
        ASSERT_NE(form, nullptr);
        Settle();
        auto* list = FormDriver::Find<QTableWidget>(form, Form::kMemberListId);
        const QHeaderView* header = list->horizontalHeader();
        EXPECT_EQ(ShownColumn(list, 0), std::vector<std::string>{reference});
        // One line, cut at its end when the list is narrow, so that the keyword stays.
        EXPECT_FALSE(list->wordWrap());
        EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
        // Size and offset take the width of their content, here their titles; the reference,
        // the rest: here all of its text.
        for (int column : {1, 2})
            EXPECT_EQ(header->sectionSize(column), header->sectionSizeHint(column)) << column;
        EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), list->viewport()->width());
        EXPECT_GT(header->sectionSize(0), list->fontMetrics().horizontalAdvance(ToUi(reference)));
        m_frame->GetDocument()->SetModifiedFlag(false);
        m_frame->parentWidget()->close();
        Settle();
    }
}

TEST_F(AssemEntryFormTest, ASelectedMemberChangesWithItsLinks)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = ShowAssem("Assem1");
    ASSERT_NE(form, nullptr);
    auto* entry = dynamic_cast<AssemEntry*>(Find("Assem1"));
    Section* params = Doc()->FindSection(kSectionKindParams, 0);
    Entry* param1 = params->FindEntryByKeyword("Param1");
    Entry* param2 = params->FindEntryByKeyword("Param2");
    SelectRow(form, Form::kMemberListId, 0);
    EXPECT_EQ(Text(form, Form::kMemberReferenceId), "Param1 - Speed");
    EXPECT_EQ(Text(form, Form::kMemberSizeId), "16");
    EXPECT_EQ(Text(form, Form::kMemberCommentId), "Comment\n(Param1)");
    EXPECT_FALSE(Enabled(form, Form::kAddMemberId));
    Choose(form, Form::kMemberReferenceId, "Param2 - Label");
    EXPECT_EQ(Column(form, Form::kMemberListId, 0), (std::vector<std::string>{"Param2 - Label", "Param3 - Small"}));
    EXPECT_EQ(Column(form, Form::kMemberListId, 1), (std::vector<std::string>{"96", "8"}));
    EXPECT_TRUE(param1->m_links.empty());
    EXPECT_EQ(param2->m_links, std::vector<Entry*>{entry});
    EXPECT_EQ(Text(form, Form::kBitsId), "Bits: 104");

    // Both emptied: refused, the member stays.
    Choose(form, Form::kMemberReferenceId, "<None>");
    Type(form, Form::kMemberSizeId, "");
    EXPECT_EQ(entry->m_members[0].m_strReference, "<None>");
    EXPECT_EQ(entry->m_members[0].m_strSize, "96");
    EXPECT_EQ(script.seen.back(), "TARNO|Fill in at least a Member Reference or the Member Size!\nOtherwise the Member "
                                  "cannot be changed.");

    // Dragged onto the last row, the first member lands just before the last; deleted, its
    // link goes.
    form->DropMember(0, 1);
    EXPECT_EQ(Column(form, Form::kMemberListId, 1), (std::vector<std::string>{"96", "8"}));
    form->DropMember(0, -1);
    EXPECT_EQ(Column(form, Form::kMemberListId, 1), (std::vector<std::string>{"8", "96"}));
    SelectRow(form, Form::kMemberListId, 1);
    Click(form, Form::kDeleteMemberId);
    EXPECT_EQ(Column(form, Form::kMemberListId, 1), (std::vector<std::string>{"8"}));
    EXPECT_TRUE(param2->m_links.empty());
    EXPECT_EQ(Written("Assem1"), "Assem1 =|\"In\",|\"20 04 24 64 30 03\",|4,|0x0000,|,,|8,Param3;");
}

TEST_F(AssemEntryFormTest, ClosingTheReferenceListWithEscapeChangesNothing)
{
    // Param1 was made a UDINT after its member was sized for a UINT: the member's 16 bits are
    // stale. The reference list of the selected member, opened and closed with Escape, chooses
    // nothing, and so sizes nothing anew.
    ShowMainWindow();
    const std::string params = "[Params]\n"
                               "        Param1 = 0,,,0x0000,0xC8,4,\"Speed\",\"\",\"\",0,100,5;\n"
                               "        Param3 = 0,,,0x0000,0xC6,1,\"Small\",\"\",\"\",0,100,5;\n\n";
    m_frame = OpenText(kTestFile + kTestDevice + params + "[Assembly]\n" +
                       "        Assem1 = \"In\", , , 0x0000,,,\n"
                       "                16,Param1,\n"
                       "                8,Param3;\n\n");
    ASSERT_NE(m_frame, nullptr);
    Form* form = ShowAssem("Assem1");
    ASSERT_NE(form, nullptr);
    EditHistory& history = Doc()->History();
    const std::string input = Doc()->BuildSaveBytes();
    const size_t steps = history.Count();
    SelectRow(form, Form::kMemberListId, 0);
    ASSERT_EQ(Text(form, Form::kMemberReferenceId), "Param1 - Speed");

    auto* reference = FormDriver::Find<QComboBox>(form, Form::kMemberReferenceId);
    ASSERT_TRUE(ListEscape::OpenAndEscape(reference, FormDriver::Find(form, Form::kMemberSizeId)));
    EXPECT_EQ(Text(form, Form::kMemberReferenceId), "Param1 - Speed");
    EXPECT_EQ(Text(form, Form::kMemberSizeId), "16");
    EXPECT_EQ(Column(form, Form::kMemberListId, 1), (std::vector<std::string>{"16", "8"}));
    EXPECT_FALSE(m_frame->isWindowModified()) << "the title shows the mark";
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(history.Count(), steps);
    EXPECT_EQ(Doc()->BuildSaveBytes(), input);

    // Chosen from the list, the same reference is a step: the size the type gives, and Undo
    // gives the file back.
    Choose(form, Form::kMemberReferenceId, "Param1 - Speed");
    EXPECT_EQ(Column(form, Form::kMemberListId, 1), (std::vector<std::string>{"32", "8"}));
    EXPECT_EQ(history.Count(), steps + 1);
    EXPECT_EQ(history.UndoLabel(), "Member Reference");
    m_frame->CommitForm();
    history.Undo();
    EXPECT_EQ(Doc()->BuildSaveBytes(), input);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(history.Index(), steps);
}
