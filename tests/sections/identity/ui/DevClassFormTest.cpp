// The [Device Classification] form: the list of ClassN with their data, Delete and drag and
// drop with renumbering, Add, the double click, and that showing changes nothing.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "sections/identity/DevClassEntry.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/identity/ui/DevClassForm.h"
#include "sections/identity/DevClassSection.h"

#include "model/TextUtil.h"

#include <QPushButton>

using namespace FormDriver;

namespace {

// 100_Extra is no ClassN: it counts as an entry of the section but is not listed in the form, and
// it has to stay last, unchanged, whatever is renumbered.
const std::string kEDS = kTestFile + kTestDevice +
                         "[Device Classification]\n"
                         "        Class1 = EtherNetIP;\n"
                         "        Class2 = HART;\n"
                         "        Class3 = ModbusTCP;\n"
                         "        100_Extra = 5;\n";

// OpenClasses sets m_frame and m_section, which the tests then use unchecked, so a test goes on
// only with the form it returned.
class DevClassFormTest : public IdentityFormFixture {
protected:
    DevClassForm* OpenClasses()
    {
        m_frame = OpenText(kEDS);
        if (!m_frame)
            return nullptr;
        m_section = m_frame->GetDocument()->FindSection(kSectionKindDeviceClassification, 0);
        return Show<DevClassForm>(m_frame, m_section);
    }
    // The lines of [Device Classification] as written, without the header.
    std::string WrittenClasses() const
    {
        std::string bytes = m_frame->GetDocument()->BuildSaveBytes();
        size_t start = bytes.find("[Device Classification]\r\n");
        size_t end = bytes.find("\r\n\r\n", start);
        // 25 is the length of the header with its line end, 23 + 2, and has to follow any change
        // of the searched text. The blank line ends the section, so the last line comes without a
        // line end.
        std::string text = bytes.substr(start + 25, end - start - 25);
        return ReplaceAll(text, "        ", "");
    }

    CChildFrame* m_frame = nullptr;
    Section* m_section = nullptr;
};

// Builds a ClassN without a document, in the flat layout of the entry: two strings first, then
// three a field with the value in the middle. Two fields give 8 strings with the values at 3 and
// 6. The ports have no leading pair, so their values are at 1 and 4.
std::string DataText(std::vector<std::string> values, std::vector<std::string> ports = {},
                     std::string reservedComment = {})
{
    DevClassEntry entry;
    entry.m_fields = {"", ""};
    for (const std::string& value : values)
        entry.m_fields.insert(entry.m_fields.end(), {"", value, ""});
    for (const std::string& port : ports)
        entry.m_portInstances.insert(entry.m_portInstances.end(), {"", port, ""});
    entry.m_reservedComments.before = reservedComment;
    return DevClassForm::DevClassDataText(entry);
}

}  // namespace

TEST_F(DevClassFormTest, ListsTheClassesWithTheirData)
{
    DevClassForm* form = OpenClasses();
    ASSERT_NE(form, nullptr);
    auto* list = Find<QTableWidget>(form, DevClassForm::kListId);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Class1", "Class2", "Class3"}));
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"EtherNetIP;", "HART;", "ModbusTCP;"}));
    ExpectShowingChangesNothing(m_frame, {m_section});

    EXPECT_EQ(DataText({}), "<no fields>");
    EXPECT_EQ(DataText({"EtherNetIP", "HART"}), "EtherNetIP,HART;");
    // The commas after Safety hold the places of the two empty reserved fields, so the first port
    // comes fourth.
    EXPECT_EQ(DataText({"Safety"}, {"1", "2"}), "Safety,,,1,2;");
    // A reserved comment is enough to bring the two reserved fields into the text, even with no
    // port.
    EXPECT_EQ(DataText({"Safety"}, {}, "note"), "Safety,,;");

    // A ClassN destroyed elsewhere leaves no row behind.
    form = Show<DevClassForm>(m_frame, m_section);
    ASSERT_NE(form, nullptr);
    list = Find<QTableWidget>(form, DevClassForm::kListId);
    // Removed from the section directly, not through the form. The row goes, but nothing is
    // renumbered: Class3 keeps its number, unlike after the Delete button.
    ASSERT_TRUE(m_section->RemoveEntry(m_section->FindEntryByKeyword("Class2")));
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Class1", "Class3"}));
}

TEST_F(DevClassFormTest, DeleteRenumbersTheOthers)
{
    DevClassForm* form = OpenClasses();
    ASSERT_NE(form, nullptr);
    CTARNODoc* doc = m_frame->GetDocument();
    auto* list = Find<QTableWidget>(form, DevClassForm::kListId);
    auto* remove = Find<QPushButton>(form, DevClassForm::kDeleteId);

    list->selectRow(1);
    // The answer has to be queued before the click that opens the question.
    script.ThenBox(QMessageBox::No);
    remove->click();
    EXPECT_EQ(script.seen.back(), "Delete Class Entry|Are you sure?\n\nNOTE: The ClassN will be renumbered starting at "
                                  "one and increment by one.");
    // Three ClassN and 100_Extra: the No has removed nothing.
    EXPECT_EQ(m_section->GetEntryListSize(), 4);
    EXPECT_FALSE(doc->IsModified());

    list->selectRow(1);
    script.ThenBox(QMessageBox::Yes);
    remove->click();
    // The former Class3 is now Class2 and has kept its data, ModbusTCP.
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Class1", "Class2"}));
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"EtherNetIP;", "ModbusTCP;"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(WrittenClasses(), "Class1 = EtherNetIP;\r\nClass2 = ModbusTCP;\r\n100_Extra = 5;");
    // The tree beside the form has to follow the renumbering too.
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*m_section)), (std::vector<std::string>{"Class1", "Class2", "100_Extra"}));

    // With the ExpertMode setting nothing is asked.
    app.m_settings.expertMode = 1;
    // An unchanged number of recorded boxes shows that the click opened none.
    const size_t seen = script.seen.size();
    list->selectRow(0);
    remove->click();
    EXPECT_EQ(script.seen.size(), seen);
    EXPECT_EQ(WrittenClasses(), "Class1 = ModbusTCP;\r\n100_Extra = 5;");
}

TEST_F(DevClassFormTest, DragAndDropRenumbers)
{
    DevClassForm* form = OpenClasses();
    ASSERT_NE(form, nullptr);
    auto* list = Find<QTableWidget>(form, DevClassForm::kListId);

    // Row 2 is dropped on row 0 and lands before it. The data move while the numbers are given out
    // again from the top, so column 0 reads as before.
    form->DropRow(2, 0);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"ModbusTCP;", "EtherNetIP;", "HART;"}));
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Class1", "Class2", "Class3"}));
    EXPECT_TRUE(m_frame->GetDocument()->IsModified());
    EXPECT_EQ(WrittenClasses(), "Class1 = ModbusTCP;\r\nClass2 = EtherNetIP;\r\nClass3 = HART;\r\n100_Extra = 5;");

    // Below the last row: behind the last ClassN, the unknown keyword stays last.
    form->DropRow(0, -1);
    EXPECT_EQ(WrittenClasses(), "Class1 = EtherNetIP;\r\nClass2 = HART;\r\nClass3 = ModbusTCP;\r\n100_Extra = 5;");
    // A row dropped on itself stays where it is.
    form->DropRow(1, 1);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"EtherNetIP;", "HART;", "ModbusTCP;"}));
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*m_section)),
              (std::vector<std::string>{"Class1", "Class2", "Class3", "100_Extra"}));
}

TEST_F(DevClassFormTest, AddCommentAndDoubleClick)
{
    DevClassForm* form = OpenClasses();
    ASSERT_NE(form, nullptr);
    auto* list = Find<QTableWidget>(form, DevClassForm::kListId);
    Click(form, DevClassForm::kAddId);
    // The new ClassN takes the number after the last one and is listed at once.
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Class1", "Class2", "Class3", "Class4"}));
    EXPECT_TRUE(m_frame->GetDocument()->IsModified());

    std::string label;
    // The label tells which comment the dialog was opened for: here that of the section header,
    // whose text behind it is stored.
    AnswerComment(script, &label, nullptr, "nets");
    Click(form, DevClassForm::kCommentId);
    EXPECT_EQ(label, "[Device Classification]");
    EXPECT_EQ(static_cast<DevClassSection*>(m_section)->m_headerComments.behind, "nets");

    list->selectRow(1);
    // The signal is sent directly, in place of a mouse double click. Row 1 stands for Class2,
    // whose own form must then be the one shown.
    emit list->cellDoubleClicked(1, 0);
    auto* entryForm = FormOf<DevClassEntryForm>(m_frame);
    ASSERT_NE(entryForm, nullptr);
    EXPECT_EQ(entryForm->GetItem(), m_section->FindEntryByKeyword("Class2"));
}
