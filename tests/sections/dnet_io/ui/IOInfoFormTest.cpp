// The [IO_Info] form: what it shows in either set without changing anything, the line grid
// and the Default mask, Delete with its questions and the renumbering, the drop, Add, Edit and
// the comments.

#include "sections/dnet_io/ui/DeviceNetIOFormFixture.h"

#include "sections/dnet_io/ui/IOEntriesGroup.h"
#include "sections/dnet_io/ui/IOInfoEntryForm.h"
#include "sections/dnet_io/ui/IOInfoForm.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"

#include "editors/ui/AuxAddEntryDlg.h"

#include <QListWidget>

using namespace FormDriver;

namespace {

const std::string kIOInfo = "[IO_Info]\n"
                            "        Default = 0x0009;\n"
                            "        PollInfo = 0x0001, 1, 1;\n"
                            "        CyclicInfo = 0x0008, 2, 0;\n"
                            "        MulticastPollInfo = 0x0010, 3, 2;\n"
                            "        PollInfoExa = 0x0001, 1, 2;\n" +
                            IOLine("Input1", "2", "0x0001", "In one") + IOLine("Input2", "2", "0x0001", "In two") +
                            IOLine("Input3", "2", "0x0001", "In three") + IOLine("Output1", "2", "0x0001", "Out one") +
                            IOLine("Output2", "2", "0x0001", "Out two") + IOLine("Output3", "2", "0x0001", "Out three") +
                            IOLine("InputExa1", "param3", "0x0004", "Exa one", "param1") +
                            IOLine("InputExa2", "2", "0x0004", "Exa two") +
                            IOLine("OutputExa1", "2", "0x0001", "Exa out one") +
                            IOLine("OutputExa2", "2", "0x0001", "Exa out two") +
                            "        100_Vendor = 1;\n"
                            "[Internationalization]\n"
                            "        Input2 = {1, {\"deu\", 0xD0, 4, \"Zwei\"}}, {1, {\"deu\", 0xD0, 4, \"Hilfe\"}};\n";

const std::string kDeleteQuestion =
    "Delete Input/Output Entry|Are you sure?\n\nNOTE: The Input(Exa)N/Output(Exa)N will be renumbered starting at one "
    "and increment by one.";

// The row ids of the grid: keyword Comment, Poll box, mask Comment, producing, its Comment,
// consuming, its Comment.
struct GridRow {
    int keywordComment, firstMask, maskComment, producing, producingComment, consuming, consumingComment;
};
constexpr GridRow kPoll = {1079, 1307, 1063, 1312, 1064, 1313, 1065};
constexpr GridRow kStrobe = {1080, 1314, 1066, 1319, 1067, 1320, 1068};
constexpr GridRow kCyclic = {1082, 1328, 1072, 1333, 1073, 1334, 1074};
constexpr GridRow kMulticast = {1083, 1028, 1075, 1033, 1076, 1034, 1077};

class IOInfoFormTest : public DeviceNetIOFormFixture {
protected:
    IOInfoForm* OpenForm()
    {
        if (!OpenDnet(kIOInfo))
            return nullptr;
        m_section = static_cast<IOInfoSection*>(SectionOf(kSectionKindIOInfo));
        return m_section ? Show<IOInfoForm>(m_frame, m_section) : nullptr;
    }
    // Whether the row's connections and its four Comment buttons can be used.
    bool RowEnabled(const QWidget* form, const GridRow& row) const
    {
        bool all = true, any = false;
        for (int id : {row.keywordComment, row.maskComment, row.producing, row.producingComment, row.consuming,
                       row.consumingComment}) {
            all = all && Enabled(form, id);
            any = any || Enabled(form, id);
        }
        EXPECT_EQ(all, any) << "a row is enabled or disabled whole";
        return all;
    }
    std::vector<std::string> Rows(const QWidget* form, int column = 0) const
    {
        return Column(form, IOInfoForm::kListId, column);
    }

    IOInfoSection* m_section = nullptr;
};

}  // namespace

TEST_F(IOInfoFormTest, ShowsEitherSetAndShowingChangesNothing)
{
    IOInfoForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // A line without a mask holds comments set in the model, an entry a Size with a blank.
    m_section->m_lines[1].m_keywordComments = {"strobe", "note"};
    static_cast<IOInfoEntry*>(m_section->FindEntryByKeyword("Output3"))->m_strSize = "16 bytes";
    form = Show<IOInfoForm>(m_frame, m_section);

    EXPECT_TRUE(Checked(form, IOInfoForm::kDefaultMaskId));
    EXPECT_TRUE(Checked(form, IOInfoForm::kDefaultMaskId + 3));
    EXPECT_FALSE(Checked(form, IOInfoForm::kDefaultMaskId + 1));
    EXPECT_TRUE(Checked(form, IOEntriesGroup::kStandardId));
    EXPECT_FALSE(Checked(form, IOEntriesGroup::kExaId));
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Input1", "Input2", "Input3", "Output1", "Output2", "Output3"}));
    EXPECT_EQ(Rows(form, 1),
              (std::vector<std::string>{"In one", "In two", "In three", "Out one", "Out two", "Out three"}));
    EXPECT_TRUE(Checked(form, kPoll.firstMask));
    EXPECT_EQ(Items(form, kPoll.producing), (std::vector<std::string>{"<None>", "Input1", "Input2", "Input3"}));
    EXPECT_EQ(Items(form, kPoll.consuming), (std::vector<std::string>{"<None>", "Output1", "Output2", "Output3"}));
    EXPECT_EQ(Text(form, kPoll.producing), "Input1");
    EXPECT_EQ(Text(form, kCyclic.producing), "Input2");
    EXPECT_EQ(Text(form, kCyclic.consuming), "<None>");
    EXPECT_TRUE(Checked(form, kMulticast.firstMask + 4));
    EXPECT_EQ(Text(form, kMulticast.consuming), "Output2");
    EXPECT_TRUE(RowEnabled(form, kPoll));
    // The Strobe line is absent: disabled, but its mask boxes bring it back.
    EXPECT_FALSE(RowEnabled(form, kStrobe));
    EXPECT_TRUE(Enabled(form, kStrobe.firstMask));

    // The Exa set: its lines and entries only, InputExa first.
    Click(form, IOEntriesGroup::kExaId);
    EXPECT_FALSE(Checked(form, IOEntriesGroup::kStandardId));
    EXPECT_TRUE(Checked(form, IOEntriesGroup::kExaId));
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"InputExa1", "InputExa2", "OutputExa1", "OutputExa2"}));
    EXPECT_EQ(Text(form, kPoll.producing), "InputExa1");
    EXPECT_EQ(Text(form, kPoll.consuming), "OutputExa2");
    EXPECT_FALSE(Checked(form, kCyclic.firstMask + 3));
    EXPECT_FALSE(RowEnabled(form, kCyclic));
    Shot(form);
    EXPECT_FALSE(Doc()->IsModified());

    std::vector<EDSItem*> items = {m_section};
    for (const auto& entry : m_section->m_entries)
        items.push_back(entry.get());
    ExpectShowingChangesNothing(m_frame, items);
    EXPECT_EQ(m_section->m_lines[1].m_keywordComments, (CommentPair{"strobe", "note"}));
    // The vendor-specific entries keep their own form.
    EXPECT_NE(Show<NewVendSpecEntryForm>(m_frame, m_section->FindEntryByKeyword("100_Vendor")), nullptr);
}

TEST_F(IOInfoFormTest, TheGridEditsTheLinesOfTheSetShown)
{
    IOInfoForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    IOInfoLine& poll = m_section->m_lines[0];
    IOInfoLine& strobe = m_section->m_lines[1];
    IOInfoLine& cyclic = m_section->m_lines[4];
    strobe.m_keywordComments = {"stale", ""};
    cyclic.m_keywordComments = {"cyclic", "behind"};
    cyclic.m_fieldComments[1] = {"", "producing"};

    // In the Exa set the Poll row edits PollInfoExa alone.
    Click(form, IOEntriesGroup::kExaId);
    Click(form, kPoll.firstMask + 1);
    EXPECT_EQ(m_section->m_lines[5].m_wMask, 0x0003);
    EXPECT_EQ(poll.m_wMask, 0x0001);
    EXPECT_TRUE(Doc()->IsModified());
    Click(form, IOEntriesGroup::kStandardId);

    // Clearing the last bit of Cyclic leaves the line without connections and comments.
    Click(form, kCyclic.firstMask + 3);
    EXPECT_EQ(cyclic.m_wMask, 0);
    EXPECT_EQ(cyclic.m_pProducing, nullptr);
    EXPECT_EQ(cyclic.m_keywordComments, CommentPair{});
    EXPECT_EQ(cyclic.m_fieldComments[1], CommentPair{});
    EXPECT_FALSE(RowEnabled(form, kCyclic));
    EXPECT_EQ(Text(form, kCyclic.producing), "<None>");
    EXPECT_EQ(Keyword(Bytes(), "CyclicInfo"), "<absent>");
    // A bit brings it back empty; so does a bit of a line left with stale comments.
    Click(form, kCyclic.firstMask + 3);
    EXPECT_TRUE(RowEnabled(form, kCyclic));
    EXPECT_EQ(Text(form, kCyclic.producing), "<None>");
    EXPECT_EQ(Keyword(Bytes(), "CyclicInfo"), "CyclicInfo =|0x0008,|0,|0;");
    Click(form, kStrobe.firstMask + 1);
    EXPECT_EQ(strobe.m_keywordComments, CommentPair{});
    EXPECT_EQ(Keyword(Bytes(), "StrobeInfo"), "StrobeInfo =|0x0002,|0,|0;");

    // "<None>" connects nothing; a keyword connects its entry.
    Choose(form, kPoll.producing, "<None>");
    EXPECT_EQ(poll.m_pProducing, nullptr);
    Choose(form, kPoll.consuming, "Output3");
    EXPECT_EQ(Keyword(Bytes(), "PollInfo "), "PollInfo =|0x0001,|0,|3;");
    Choose(form, kPoll.producing, "Input2");
    EXPECT_EQ(poll.m_pProducing, m_section->FindEntryByKeyword("Input2"));

    Click(form, IOInfoForm::kDefaultMaskId + 1);
    EXPECT_EQ(m_section->m_wDefaultMask, 0x000B);
    EXPECT_EQ(Keyword(Bytes(), "Default"), "Default = 0x000B;");
}

TEST_F(IOInfoFormTest, DeleteAsksListsTheReferencesAndRenumbers)
{
    IOInfoForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    Section* intl = SectionOf(kSectionKindInternationalization);
    ASSERT_NE(intl, nullptr);
    ASSERT_EQ(intl->GetEntryListSize(), 1);

    SelectRow(form, IOInfoForm::kListId, 4);
    ClickAnswering(script, form, IOInfoForm::kDeleteId, QMessageBox::No);
    EXPECT_EQ(script.seen.back(), kDeleteQuestion);
    EXPECT_NE(m_section->FindEntryByKeyword("Output3"), nullptr);
    EXPECT_FALSE(Doc()->IsModified());

    // Output2 goes; Output3 becomes Output2, and the line that consumed Output2 consumes none.
    SelectRow(form, IOInfoForm::kListId, 4);
    ClickAnswering(script, form, IOInfoForm::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Input1", "Input2", "Input3", "Output1", "Output2"}));
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"In one", "In two", "In three", "Out one", "Out three"}));
    EXPECT_EQ(TreeEntries(*m_section),
              (std::vector<std::string>{"Input1 - In one", "Input2 - In two", "Input3 - In three", "Output1 - Out one",
                                        "Output2 - Out three", "InputExa1 - Exa one", "InputExa2 - Exa two",
                                        "OutputExa1 - Exa out one", "OutputExa2 - Exa out two", "100_Vendor"}));
    EXPECT_EQ(Keyword(Bytes(), "MulticastPollInfo"), "MulticastPollInfo =|0x0010,|3,|0;");
    EXPECT_TRUE(Doc()->IsModified());

    // An entry that a translation refers to: the references first; Cancel there keeps it.
    SelectRow(form, IOInfoForm::kListId, 1);
    script.ThenBox(QMessageBox::Yes);
    script.ThenClick(IDCANCEL);
    Click(form, IOInfoForm::kDeleteId);
    EXPECT_EQ(script.seen.back(), "Notice - Current References");
    EXPECT_EQ(m_section->FindEntryByKeyword("Input2")->m_strName, "In two");
    // Deleting Input1 renumbers Input2, and its translation follows it.
    SelectRow(form, IOInfoForm::kListId, 0);
    ClickAnswering(script, form, IOInfoForm::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"In two", "In three", "Out one", "Out three"}));
    ASSERT_EQ(intl->GetEntryListSize(), 1);
    EXPECT_EQ(intl->GetEntry(0)->GetKeyword(), "Input1");
    // Deleting the translated entry takes its translation along.
    SelectRow(form, IOInfoForm::kListId, 0);
    script.ThenBox(QMessageBox::Yes);
    Click(form, IOInfoForm::kDeleteId);
    EXPECT_EQ(intl->GetEntryListSize(), 0);

    // The set chosen stays while the form lives; Delete without a row does nothing.
    Click(form, IOEntriesGroup::kExaId);
    form->findChild<QTableWidget*>(QString::number(IOInfoForm::kListId))->clearSelection();
    const size_t seen = script.seen.size();
    Click(form, IOInfoForm::kDeleteId);
    EXPECT_EQ(script.seen.size(), seen);
    SelectRow(form, IOInfoForm::kListId, 0);
    ClickAnswering(script, form, IOInfoForm::kDeleteId, QMessageBox::Yes);
    EXPECT_TRUE(form->Exa());
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"Exa two", "Exa out one", "Exa out two"}));
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"InputExa1", "OutputExa1", "OutputExa2"}));
}

TEST_F(IOInfoFormTest, ADropMovesTheEntryWithinItsGroupAndRenumbers)
{
    IOInfoForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // Input1 onto the row of Output1: behind Input3, the others move up.
    form->DropRow(0, 3);
    EXPECT_EQ(Rows(form, 1),
              (std::vector<std::string>{"In two", "In three", "In one", "Out one", "Out two", "Out three"}));
    EXPECT_EQ(TreeEntries(*m_section)[2], "Input3 - In one");
    EXPECT_EQ(m_section->FindEntryByKeyword("Input3")->m_strName, "In one");
    EXPECT_TRUE(Doc()->IsModified());
    // The translation of the former Input2 follows it.
    EXPECT_EQ(SectionOf(kSectionKindInternationalization)->GetEntry(0)->GetKeyword(), "Input1");
    // Input3 onto Input1 becomes Input1.
    form->DropRow(2, 0);
    EXPECT_EQ(Rows(form, 1),
              (std::vector<std::string>{"In one", "In two", "In three", "Out one", "Out two", "Out three"}));

    // Exa: an OutputExa below the last row is the last OutputExa; an InputExa on an OutputExa
    // row the last InputExa.
    Click(form, IOEntriesGroup::kExaId);
    form->DropRow(2, -1);
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"Exa one", "Exa two", "Exa out two", "Exa out one"}));
    form->DropRow(0, 3);
    EXPECT_EQ(Rows(form, 1), (std::vector<std::string>{"Exa two", "Exa one", "Exa out two", "Exa out one"}));
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"InputExa1", "InputExa2", "OutputExa1", "OutputExa2"}));
    // The lines keep the entries they named: PollInfoExa still produces "Exa one", now InputExa2.
    EXPECT_EQ(Text(form, kPoll.producing), "InputExa2");
    EXPECT_NE(Bytes().find("        InputExa2 =\r\n                param3,"), std::string::npos);
}

TEST_F(IOInfoFormTest, AddEditAndComments)
{
    IOInfoForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // In the Exa set Add offers the Exa kinds and the new entry becomes a tree item.
    Click(form, IOEntriesGroup::kExaId);
    std::vector<std::string> types;
    ClickEditing(script, form, IOInfoForm::kAddId, [&types](QWidget* modal) {
        auto* list = Find<QListWidget>(modal, AuxAddEntryDlg::kTypeListId);
        for (int i = 0; i < list->count(); ++i)
            types.push_back(list->item(i)->text().toStdString());
    });
    EXPECT_EQ(types, (std::vector<std::string>{"InputExa", "OutputExa"}));
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"InputExa1", "InputExa2", "InputExa3", "OutputExa1", "OutputExa2"}));
    EXPECT_EQ(TreeEntries(*m_section)[8], "InputExa3 - <No Name>");
    EXPECT_TRUE(form->Exa());

    std::string label;
    AnswerComment(script, &label, nullptr, "consumed");
    Click(form, kPoll.consumingComment);
    EXPECT_EQ(label, "...;");
    EXPECT_EQ(m_section->m_lines[5].m_fieldComments[2].behind, "consumed");
    const struct {
        int id;
        const char* label;
    } labels[] = {{IOInfoForm::kHeaderCommentId, "[IO_Info]"},
                  {IOInfoForm::kDefaultCommentId, "Default = ...;"},
                  {kPoll.keywordComment, "PollInfoExa ="},
                  {kPoll.maskComment, "...,"},
                  {kPoll.producingComment, "...,"}};
    for (const auto& c : labels) {
        AnswerComment(script, &label, nullptr, nullptr);
        Click(form, c.id);
        EXPECT_EQ(label, c.label);
    }

    // Edit shows the entry's own form.
    SelectRow(form, IOInfoForm::kListId, 1);
    Click(form, IOInfoForm::kEditId);
    auto* entryForm = FormOf<IOInfoEntryForm>(m_frame);
    ASSERT_NE(entryForm, nullptr);
    EXPECT_EQ(entryForm->GetItem(), m_section->FindEntryByKeyword("InputExa2"));
}
