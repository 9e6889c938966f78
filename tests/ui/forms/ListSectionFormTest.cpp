// The list-section form of the kit, shown alone: the rows it lists, and what Add, Delete, a
// double click and a drop ask of the window or do to the section (moves through the section,
// which renumbers and keeps its index told).

#include "ui/forms/ListSectionForm.h"
#include "document/CTARNODoc.h"
#include "document/EditHistory.h"
#include "model/ItemChanges.h"
#include "ui/forms/RecordingFormServices.h"
#include "support/FormDriver.h"
#include "support/ModelFixtures.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

using namespace FormDriver;

constexpr int kList = 200, kAdd = 201, kDelete = 202, kComment = 203;

// A section that numbers its entries 1, 2 ... in list order, vendor-specific ones aside.
class NumberingSection : public TestSection {
public:
    using TestSection::TestSection;
    bool RenumberEntries() override
    {
        uint32_t n = 0;
        for (const auto& entry : m_entries)
            if (!entry->IsVendorSpecific())
                SetEntryNumber(GetDocument(), *entry, ++n);
        EntriesChanged();
        return true;
    }
};

const FieldRow<NumberingSection> kRows[] = {
    {.label = "[Groups] Section", .kind = FieldKind::Heading, .commentId = kComment},
};

const EntryListLayout kSpec = {
    .listId = kList, .addId = kAdd, .deleteId = kDelete, .note = "(drag to sort)",
    .deleteQuestion = "Are you sure?", .deleteCaption = "Delete Group", .renumber = true, .dragToReorder = true,
};

class GroupListForm : public ListSectionForm<NumberingSection> {
public:
    GroupListForm(CTARNODoc& doc, FormServices* services)
        : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindGroups}), kSpec)
    {
        setObjectName(QStringLiteral("GroupListForm"));
        auto* grid = new QGridLayout;
        AddEntryList(grid, this, AddRows(grid, this, kRows));
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
    }

protected:
    bool Lists(const Entry& entry) const override { return !entry.IsVendorSpecific(); }
    std::string DataText(const Entry& entry) const override { return "data of " + entry.GetKeyword(); }
};

// The same list, the highest number first.
class DescendingListForm : public GroupListForm {
public:
    using GroupListForm::GroupListForm;

protected:
    bool ListedBefore(const Entry& a, const Entry& b) const override { return a.m_nNumber > b.m_nNumber; }
};

class ListSectionFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n = 1; n <= 3; ++n)
            section.Add(EntryKindValue(EK_Normal), n);
        section.AddVendSpecEntry(nullptr);
        form.ShowItem(&section);
    }
    RecordingHost host;
    CTARNODoc doc{host};
    NumberingSection section{doc, kGroupsWord, "Groups", "Group"};
    RecordingFormServices services;
    GroupListForm form{doc, &services};
};

}  // namespace

TEST_F(ListSectionFormTest, ListsTheEntriesAndAsksTheWindowForTheRest)
{
    EXPECT_EQ(Column(&form, kList, 0), (std::vector<std::string>{"Group1", "Group2", "Group3"}));
    EXPECT_EQ(Column(&form, kList, 1), (std::vector<std::string>{"data of Group1", "data of Group2", "data of Group3"}));

    Click(&form, kAdd);
    DoubleClickRow(&form, kList, 1);
    EXPECT_EQ(services.requests, (std::vector<std::string>{"AddEntries [Groups]", "ShowItem Group2"}));

    // Delete asks first; No keeps the entry, Yes asks the window to remove it.
    SelectRow(&form, kList, 2);
    host.answers = {IDNO, IDYES};
    Click(&form, kDelete);
    EXPECT_EQ(services.requests.size(), 2u);
    Click(&form, kDelete);
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{"Are you sure?", "Are you sure?"}));
    EXPECT_EQ(services.requests.back(), "RemoveEntry [Groups] Group3");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ListSectionFormTest, ADropMovesThroughTheSectionWhichRenumbers)
{
    Entry* third = section.GetEntry(2);
    form.DropRow(2, 0);
    EXPECT_EQ(section.GetEntry(0), third);
    EXPECT_EQ(Column(&form, kList, 0), (std::vector<std::string>{"Group1", "Group2", "Group3"}));
    EXPECT_EQ(Column(&form, kList, 1), (std::vector<std::string>{"data of Group1", "data of Group2", "data of Group3"}));
    // The section's index knows the new numbers.
    EXPECT_EQ(section.FindEntry(EntryKindValue(EK_Normal), 1), third);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(services.requests, std::vector<std::string>{"RelabelSection [Groups] with entries"});
    // Nobody touched the section by hand: the move and the renumbering told the document of the
    // order and the numbers, and the undo of the one step puts both back.
    form.CommitForm();
    ASSERT_EQ(doc.History().Count(), 1u);
    ASSERT_TRUE(doc.History().Undo());
    EXPECT_EQ(section.GetEntry(2), third);
    EXPECT_EQ(section.FindEntry(EntryKindValue(EK_Normal), 3), third);
    ASSERT_TRUE(doc.History().Redo());
    EXPECT_EQ(section.GetEntry(0), third);
    EXPECT_EQ(section.FindEntry(EntryKindValue(EK_Normal), 1), third);

    // Below the last row: behind the last listed entry, the vendor-specific entry stays last.
    form.DropRow(0, -1);
    EXPECT_EQ(section.GetEntry(2), third);
    EXPECT_TRUE(section.GetEntry(3)->IsVendorSpecific());
    EXPECT_EQ(section.FindEntry(EntryKindValue(EK_Normal), 3), third);
}

TEST_F(ListSectionFormTest, AFormMayListInAnOrderOfItsOwn)
{
    DescendingListForm descending(doc, &services);
    descending.ShowItem(&section);
    EXPECT_EQ(Column(&descending, kList, 0), (std::vector<std::string>{"Group3", "Group2", "Group1"}));
    DoubleClickRow(&descending, kList, 0);
    EXPECT_EQ(services.requests.back(), "ShowItem Group3");
}
