// The [Ethernet Link Class] form with its interface list, and the forms of InterfaceLabelN and
// InterfaceTypeN, in a document window.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "editors/ui/AuxAddEntryDlg.h"
#include "sections/ethernetip/InterfaceLabelEntry.h"
#include "sections/ethernetip/InterfaceTypeEntry.h"
#include "sections/ethernetip/ui/EthernetLinkForm.h"
#include "sections/ethernetip/ui/InterfaceLabelEntryForm.h"
#include "sections/ethernetip/ui/InterfaceTypeEntryForm.h"

#include <QListWidget>

using namespace FormDriver;

namespace {

using Strings = std::vector<std::string>;

// The entries are out of order on purpose: type 2 comes before label 1. Label 2 is empty and type
// 3 has no label, so the list must cope with a blank text and with an interface that has only one
// of the two.
const std::string kLink = "[Ethernet Link Class]\n"
                          "        Revision = 4;\n"
                          "        InterfaceType2 = 4;\n"
                          "        InterfaceLabel1 = \"Port 1\";\n"
                          "        InterfaceType1 = 2;\n"
                          "        InterfaceLabel2 = \"\";\n"
                          "        InterfaceType3 = 200;\n"
                          "\n";

// Shares one starting document between the tests. They work on the section's form, the forms of
// its entries and the tree, and check that a change made in one of them reaches the entries and
// the other views.
class EthernetLinkFormsTest : public ObjectClassFormFixture {
protected:
    EthernetLinkForm* ShowLink(CChildFrame* frame)
    {
        return Show<EthernetLinkForm>(frame, SectionOf(frame, kSectionKindEthernetLink));
    }
    // The text of the section's root item in the tree. It ends in the number of entries in
    // brackets, which is how the tests see that the tree follows an add or a delete.
    std::string TreeLabel(CChildFrame* frame)
    {
        return FromUi(Root(*frame->GetTreePane(), "[Ethernet Link Class]")->text(0));
    }
};

}  // namespace

TEST_F(EthernetLinkFormsTest, TheInterfaceListShowsLabelsAndTypesByNumber)
{
    CChildFrame* frame = OpenSections(kLink);
    ASSERT_NE(frame, nullptr);
    auto* form = ShowLink(frame);
    ASSERT_NE(form, nullptr);
    // Rows are sorted by interface number and, within a number, the label comes before the type.
    // The file order of type 2, label 1, type 1, label 2, type 3 therefore becomes label 1, type
    // 1, label 2, type 2, type 3.
    EXPECT_EQ(Column(form, EthernetLinkForm::kInterfaceListId, 0),
              (Strings{"InterfaceLabel1", "InterfaceType1", "InterfaceLabel2", "InterfaceType2", "InterfaceType3"}));
    // Labels appear without their quotes, and types as the number followed by a name. The empty
    // label still has its row, with a blank second column.
    EXPECT_EQ(Column(form, EthernetLinkForm::kInterfaceListId, 1),
              (Strings{"Port 1", "2 - Twisted-pair", "", "4 - Reserved", "200 - Reserved"}));
    Section* section = SectionOf(frame, kSectionKindEthernetLink);
    ExpectShowingChangesNothing(frame, {section, section->FindEntryByKeyword("InterfaceLabel1"),
                                        section->FindEntryByKeyword("InterfaceType1")});
}

TEST_F(EthernetLinkFormsTest, InterfacesAreAddedDeletedAndOpened)
{
    CChildFrame* frame = OpenSections(kLink);
    ASSERT_NE(frame, nullptr);
    Section* section = SectionOf(frame, kSectionKindEthernetLink);
    auto* form = ShowLink(frame);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TreeLabel(frame), "[Ethernet Link Class] (5)");

    // No row is selected yet, so Delete reports that and asks for no confirmation.
    Click(form, EthernetLinkForm::kDeleteInterfaceId);
    EXPECT_EQ(script.seen, (Strings{"TARNO|OnDelete: Couldn't delete item"}));

    // No keeps the entry; Yes deletes it, and the tree counts one less.
    SelectRow(form, EthernetLinkForm::kInterfaceListId, 4);
    ClickAnswering(script, form, EthernetLinkForm::kDeleteInterfaceId, QMessageBox::No);
    EXPECT_NE(section->FindEntryByKeyword("InterfaceType3"), nullptr);
    SelectRow(form, EthernetLinkForm::kInterfaceListId, 4);
    ClickAnswering(script, form, EthernetLinkForm::kDeleteInterfaceId, QMessageBox::Yes);
    EXPECT_EQ(section->FindEntryByKeyword("InterfaceType3"), nullptr);
    EXPECT_EQ(script.seen.back(), "Delete Interface Entry|Are you sure?");
    EXPECT_EQ(TreeLabel(frame), "[Ethernet Link Class] (4)");
    EXPECT_EQ(Column(form, EthernetLinkForm::kInterfaceListId, 0).size(), 4u);

    // In expert mode Delete asks nothing.
    app.m_settings.expertMode = 1;
    script.seen.clear();
    // With InterfaceType3 gone the rows are label 1, type 1, label 2 and type 2, so row 3 is
    // InterfaceType2.
    SelectRow(form, EthernetLinkForm::kInterfaceListId, 3);
    Click(form, EthernetLinkForm::kDeleteInterfaceId);
    EXPECT_EQ(section->FindEntryByKeyword("InterfaceType2"), nullptr);
    EXPECT_TRUE(script.seen.empty());
    // Put back so that the rest of the test runs in the ordinary mode again.
    app.m_settings.expertMode = 0;

    // Two types from 3 while InterfaceType3 exists: 3 is refused, 4 is added.
    section->FindEntryByKeyword("InterfaceType1")->m_nNumber = 3;
    section->EntriesChanged();
    script.seen.clear();
    // The steps are queued before Add is clicked, since they run in the dialog that the click
    // opens. Row 1 of the type list is InterfaceType, and a count of 2 from 3 asks for the numbers
    // 3 and 4.
    script.ThenEdit([](QWidget* dialog) {
        Find<QListWidget>(dialog, AuxAddEntryDlg::kTypeListId)->setCurrentRow(1);
        Type(dialog, AuxAddEntryDlg::kCountId, "2");
        Type(dialog, AuxAddEntryDlg::kStartId, "3");
    });
    Click(form, EthernetLinkForm::kAddInterfaceId);
    // A number already taken is refused by itself with a message, and the add goes on with the
    // next one.
    EXPECT_EQ(script.seen.back(), "TARNO|InterfaceType3 already exists. It can't be added.");
    EXPECT_NE(section->FindEntryByKeyword("InterfaceType4"), nullptr);
    // The form is fetched from the frame again after the add, so the checks below use the one now
    // on show.
    form = FormOf<EthernetLinkForm>(frame);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(form, EthernetLinkForm::kInterfaceListId, 0),
              (Strings{"InterfaceLabel1", "InterfaceLabel2", "InterfaceType3", "InterfaceType4"}));

    // A double click opens the entry's form and selects it in the tree.
    DoubleClickRow(form, EthernetLinkForm::kInterfaceListId, 1);
    auto* label = FormOf<InterfaceLabelEntryForm>(frame);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Text(label, InterfaceLabelEntryForm::kTitleId), "[Ethernet Link Class] Entry - InterfaceLabel2");
    EXPECT_EQ(frame->GetSelectedItem(), section->FindEntryByKeyword("InterfaceLabel2"));
}

TEST_F(EthernetLinkFormsTest, TheLabelIsTheEntrysNameAndTheTypeIsChosenByItsNumber)
{
    CChildFrame* frame = OpenSections(kLink);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Section* section = SectionOf(frame, kSectionKindEthernetLink);
    auto* entry = static_cast<InterfaceLabelEntry*>(section->FindEntryByKeyword("InterfaceLabel1"));
    auto* form = Show<InterfaceLabelEntryForm>(frame, entry);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, InterfaceLabelEntryForm::kLabelId), "Port 1");
    // A label holds at most 64 characters: of the 70 typed here the last 6 are dropped before the
    // text reaches the entry.
    Type(form, InterfaceLabelEntryForm::kLabelId, std::string(70, 'x'));
    EXPECT_EQ(entry->m_strLabel, std::string(64, 'x'));
    Type(form, InterfaceLabelEntryForm::kLabelId, "Front");
    // The label is stored as the entry's name too, and the tree text is made of keyword and name,
    // giving "InterfaceLabel1 - Front".
    EXPECT_EQ(entry->m_strName, "Front");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(FromUi(static_cast<QTreeWidgetItem*>(entry->m_hTreeItem)->text(0)), "InterfaceLabel1 - Front");
    std::string label;
    // The keyword and the value have separate comments with a button each. The dialog's label
    // tells them apart: "InterfaceLabel1 =" for the keyword and "...;" for the value.
    AnswerComment(script, &label, "kw", nullptr);
    Click(form, InterfaceLabelEntryForm::kKeywordCommentId);
    EXPECT_EQ(label, "InterfaceLabel1 =");
    AnswerComment(script, &label, nullptr, "value");
    Click(form, InterfaceLabelEntryForm::kValueCommentId);
    EXPECT_EQ(label, "...;");
    EXPECT_EQ(entry->m_valueComments.behind, "value");

    // This entry has the value 200, which has no name of its own, and the form must still show it.
    auto* type = static_cast<InterfaceTypeEntry*>(section->FindEntryByKeyword("InterfaceType3"));
    auto* typeForm = Show<InterfaceTypeEntryForm>(frame, type);
    ASSERT_NE(typeForm, nullptr);
    EXPECT_EQ(Text(typeForm, InterfaceTypeEntryForm::kTitleId), "[Ethernet Link Class] Entry - InterfaceType3");
    EXPECT_EQ(Text(typeForm, InterfaceTypeEntryForm::kTypeId), "200 - reserved");
    const Strings items = Items(typeForm, InterfaceTypeEntryForm::kTypeId);
    // There is one item for each number from 0 to 255, and the item's place in the list is its
    // number, as item 4 shows below.
    ASSERT_EQ(items.size(), 256u);
    EXPECT_EQ(items[4], "4 - In-Cabinet EtherNet/IP Usage Profile ribbon cable and 10BASE-T1S");
    // The choice is made by its text, but only the number is kept: the entry holds 3 and the file
    // gets 3 without the name.
    Choose(typeForm, InterfaceTypeEntryForm::kTypeId, "3 - Optical fiber");
    EXPECT_EQ(type->m_nType, 3u);
    EXPECT_EQ(Keyword(Written(frame), "InterfaceType3"), "InterfaceType3 = 3;");
}
