// The ClassN form: fields added, inserted, deleted and edited in place, and the Safety part of a
// Safety classification (reserved comments, port instances chosen among the PortN of [Port]).

#include "sections/identity/ui/IdentityFormFixture.h"

#include "document/ItemCommands.h"
#include "sections/identity/DevClassEntry.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/identity/ui/DevClassForm.h"

#include <QPushButton>

using namespace FormDriver;

namespace {

// Two ClassN, so that a test can switch the form from one to the other.
const std::string kEDS = kTestFile + kTestDevice +
                         "[Device Classification]\n"
                         "        Class1 = EtherNetIP;\n"
                         "        Class2 = HART;\n";

// NewSafetyClass comes before MakeSafety, which writes to m_entry, and m_frame has to be set
// before WrittenClass reads the document through it. Each test makes or opens a document of its
// own.
class DevClassEntryFormTest : public IdentityFormFixture {
protected:
    // A new Safety EtherNet/IP document whose [Port] has Port1 and Port2, showing its Class3,
    // which Add of the section form made.
    DevClassEntryForm* NewSafetyClass()
    {
        // The second argument makes it a Safety document. The new ClassN is Class3 here, while in
        // the document without Safety of a later test the same Add makes Class2.
        m_frame = NewDocument(NetworkType::EtherNetIP, true);
        if (!m_frame)
            return nullptr;
        CTARNODoc* doc = m_frame->GetDocument();
        Section* port = doc->FindSection(kSectionKindPort, 0);
        if (!port)
            port = doc->CreateSection(kSectionKindPort);
        // The ports get no name, which is why the form lists them as "Port1 - <No Name>" and
        // "Port2 - <No Name>".
        m_port1 = AddNumberedEntry(*port, "Port", 1, 0x200);
        m_port2 = AddNumberedEntry(*port, "Port", 2, 0x200);
        Section* devClass = doc->FindSection(kSectionKindDeviceClassification, 0);
        auto* sectionForm = Show<DevClassForm>(m_frame, devClass);
        if (!sectionForm)
            return nullptr;
        Click(sectionForm, DevClassForm::kAddId);
        m_entry = dynamic_cast<DevClassEntry*>(devClass->FindEntryByKeyword("Class3"));
        // The cast of a missing entry gives null, so that failure also ends as a null form, at
        // which the calling tests stop with ASSERT_NE.
        return m_entry ? Show<DevClassEntryForm>(m_frame, m_entry) : nullptr;
    }
    // Makes the shown ClassN a Safety classification with port instances 2 and 1.
    void MakeSafety(DevClassEntryForm* form)
    {
        auto* fields = Find<QTableWidget>(form, DevClassEntryForm::kFieldListId);
        // A new ClassN has one empty field. It is deleted first, so that Safety is added to an
        // empty list and is the single field afterwards.
        if (fields->rowCount() == 1) {
            fields->selectRow(0);
            Click(form, DevClassEntryForm::kDeleteId);
        }
        Type(form, DevClassEntryForm::kFieldValueId, "Safety");
        Click(form, DevClassEntryForm::kAddId);
        // Port2 goes first so that the order chosen differs from the order of the numbers; the
        // tests can then see that the instances are kept and written as 2, 1 and not sorted.
        for (const char* port : {"Port2 - <No Name>", "Port1 - <No Name>"}) {
            Choose(form, DevClassEntryForm::kPortChoiceId, port);
            Click(form, DevClassEntryForm::kPortAddId);
        }
        // Set in the entry itself, past the form, so no comment dialog has to be answered. It is
        // written as the line "$ reserved" before the two empty reserved fields.
        m_entry->m_reservedComments.before = "reserved";
    }
    // Looks at the bytes a save would write, not at the entry. The result has a "|" between the
    // lines of the keyword: one field stays on the line of the keyword, as in "Class2 = HART;",
    // and several get a line each, as in "Class1 =|EtherNetIP,|HART;".
    std::string WrittenClass(const char* keyword) const
    {
        return Keyword(m_frame->GetDocument()->BuildSaveBytes(), keyword);
    }

    CChildFrame* m_frame = nullptr;
    DevClassEntry* m_entry = nullptr;
    Entry* m_port1 = nullptr;
    Entry* m_port2 = nullptr;
};

// The script records a box as its title, a "|" and its text. The whole text is compared, so
// another wording or line break in the form has to be repeated here.
const char* const kQuestion = "TARNO|The device classification is no longer Safety, so the\nSafety Specific Information "
                              "will be deleted.\n\nDo you want to continue?";

}  // namespace

TEST_F(DevClassEntryFormTest, FieldsOfAClassification)
{
    ShowMainWindow();
    m_frame = OpenText(kEDS);
    ASSERT_NE(m_frame, nullptr);
    Section* devClass = m_frame->GetDocument()->FindSection(kSectionKindDeviceClassification, 0);
    Entry* class1 = devClass->FindEntryByKeyword("Class1");
    ExpectShowingChangesNothing(m_frame, {class1, devClass->FindEntryByKeyword("Class2")});
    // The check above shows other items, so Class1 is shown again before its widgets are looked
    // up.
    auto* form = Show<DevClassEntryForm>(m_frame, class1);
    ASSERT_NE(form, nullptr);
    auto* entry = static_cast<DevClassEntry*>(class1);
    auto* value = Find<QComboBox>(form, DevClassEntryForm::kFieldValueId);
    auto* fields = Find<QTableWidget>(form, DevClassEntryForm::kFieldListId);
    EXPECT_EQ(Find<QLabel>(form, DevClassEntryForm::kCaptionId)->text(),
              QStringLiteral("[Device Classification] Entry - Class1"));
    EXPECT_EQ(Column(fields, 1), std::vector<std::string>{"EtherNetIP"});
    // No Safety outside a Safety EDS.
    const std::vector<std::string> offered = Items(value);
    // A search that ends at end() means the value is not offered. The count after it also notices
    // any other value added to the list or dropped from it.
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "Safety"), offered.end());
    EXPECT_EQ(offered.size(), 11u);
    EXPECT_FALSE(Enabled(form, DevClassEntryForm::kSafetyGroupId));

    Type(value, "HART");
    // No row is selected, so Add appends the value as field 2.
    Click(form, DevClassEntryForm::kAddId);
    EXPECT_EQ(Column(fields, 1), (std::vector<std::string>{"EtherNetIP", "HART"}));
    EXPECT_EQ(WrittenClass("Class1"), "Class1 =|EtherNetIP,|HART;");

    // A selected field is edited in place; Insert puts an empty field before it.
    fields->selectRow(1);
    // The button counts fields from one and the table counts rows from zero: row 1 is field 2, and
    // GetFieldValue(1) below reads that same field.
    EXPECT_EQ(Find<QPushButton>(form, DevClassEntryForm::kFieldCommentId)->text(), QStringLiteral("Comment\n(2)"));
    EXPECT_FALSE(Enabled(form, DevClassEntryForm::kAddId));
    EXPECT_EQ(value->currentText(), QStringLiteral("HART"));
    // With a row selected the typed text goes straight into its field, with no button pressed. Add
    // is disabled meanwhile.
    Type(value, "IOLink");
    EXPECT_EQ(entry->GetFieldValue(1), "IOLink");
    Click(form, DevClassEntryForm::kInsertId);
    EXPECT_EQ(Column(fields, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(fields, 1), (std::vector<std::string>{"EtherNetIP", "", "IOLink"}));
    EXPECT_TRUE(Enabled(form, DevClassEntryForm::kAddId));

    // Another ClassN shows its own fields with none selected.
    fields->selectRow(0);
    // Row 0 was selected just before, so a selection carried over to Class2 would show. The table
    // and the box found for Class1 are used on below, which needs the frame to show Class2 in the
    // same form and not in a new one.
    form = Show<DevClassEntryForm>(m_frame, devClass->FindEntryByKeyword("Class2"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(fields, 1), (std::vector<std::string>{"HART"}));
    EXPECT_TRUE(fields->selectedItems().isEmpty());
    EXPECT_TRUE(Enabled(form, DevClassEntryForm::kAddId));
    EXPECT_FALSE(Enabled(form, DevClassEntryForm::kDeleteId));
    EXPECT_TRUE(value->currentText().isEmpty());
}

TEST_F(DevClassEntryFormTest, TheFirstValueAddedToANewClassIsItsFirstField)
{
    m_frame = NewDocument(NetworkType::EtherNetIP);
    ASSERT_NE(m_frame, nullptr);
    Section* devClass = m_frame->GetDocument()->FindSection(kSectionKindDeviceClassification, 0);
    auto* sectionForm = Show<DevClassForm>(m_frame, devClass);
    ASSERT_NE(sectionForm, nullptr);
    Click(sectionForm, DevClassForm::kAddId);
    auto* form = Show<DevClassEntryForm>(m_frame, devClass->FindEntryByKeyword("Class2"));
    ASSERT_NE(form, nullptr);
    auto* fields = Find<QTableWidget>(form, DevClassEntryForm::kFieldListId);
    auto* value = Find<QComboBox>(form, DevClassEntryForm::kFieldValueId);
    // A new ClassN holds one empty field, which the first value added fills.
    EXPECT_EQ(Column(fields, 1), std::vector<std::string>{""});
    Type(value, "MyVendorClass");
    Click(form, DevClassEntryForm::kAddId);
    // Still one row: the empty field was filled, not followed by a second one. The next Add finds
    // no empty field and appends.
    EXPECT_EQ(Column(fields, 1), std::vector<std::string>{"MyVendorClass"});
    EXPECT_EQ(WrittenClass("Class2"), "Class2 = MyVendorClass;");
    Type(value, "HART");
    Click(form, DevClassEntryForm::kAddId);
    EXPECT_EQ(Column(fields, 1), (std::vector<std::string>{"MyVendorClass", "HART"}));
    EXPECT_EQ(WrittenClass("Class2"), "Class2 =|MyVendorClass,|HART;");

    // An empty field with a comment is a field of its own.
    for (int field = 0; field < 2; ++field) {
        // Row 0 both times, because the second field moves up to it when the first is deleted.
        fields->selectRow(0);
        Click(form, DevClassEntryForm::kDeleteId);
    }
    EXPECT_TRUE(Column(fields, 1).empty());
    // The box is empty now, so Add makes an empty field, which gets its comment next.
    Click(form, DevClassEntryForm::kAddId);
    fields->selectRow(0);
    // The answer must be waiting before the click, since the dialog opens within it.
    AnswerComment(script, nullptr, "kept", nullptr);
    Click(form, DevClassEntryForm::kFieldCommentId);
    // While the row is selected, typing would change that field and Add would be disabled.
    fields->clearSelection();
    Type(value, "HART");
    Click(form, DevClassEntryForm::kAddId);
    // Without the comment, HART would have filled the empty field and left one row.
    EXPECT_EQ(Column(fields, 1), (std::vector<std::string>{"", "HART"}));
}

TEST_F(DevClassEntryFormTest, ASafetyClassificationWithPortInstances)
{
    DevClassEntryForm* form = NewSafetyClass();
    ASSERT_NE(form, nullptr);
    auto* fields = Find<QTableWidget>(form, DevClassEntryForm::kFieldListId);
    auto* ports = Find<QTableWidget>(form, DevClassEntryForm::kPortListId);
    const std::vector<std::string> offered = Items(form, DevClassEntryForm::kFieldValueId);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Safety"), offered.end());
    // The group is enabled in a Safety document, but its port controls stay disabled until the
    // classification is Safety.
    EXPECT_TRUE(Enabled(form, DevClassEntryForm::kSafetyGroupId));
    EXPECT_FALSE(Enabled(form, DevClassEntryForm::kPortChoiceId));

    MakeSafety(form);
    EXPECT_EQ(Column(fields, 1), (std::vector<std::string>{"Safety"}));
    // Safety is the sole field of its ClassN: Add is disabled though no more than one field
    // exists, and so is Insert further down.
    EXPECT_FALSE(Enabled(form, DevClassEntryForm::kAddId));
    for (int id : {DevClassEntryForm::kPortChoiceId, DevClassEntryForm::kPortAddId, DevClassEntryForm::kPortListId,
                   DevClassEntryForm::kReservedCommentId})
        EXPECT_TRUE(Enabled(form, id)) << id;
    // Column 0 has the field numbers: Safety is field 1, the two reserved fields are 2 and 3, so
    // the port in row r is field r + 4.
    EXPECT_EQ(Column(ports, 0), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(Column(ports, 1), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(WrittenClass("Class3"), "Class3 =|Safety,|$ reserved|,,|2,|1;");

    // "<None>" gives an empty port instance; a selected row takes the port chosen.
    Choose(form, DevClassEntryForm::kPortChoiceId, "<None>");
    Click(form, DevClassEntryForm::kPortAddId);
    EXPECT_EQ(Column(ports, 1), (std::vector<std::string>{"2", "1", ""}));
    ports->selectRow(2);
    // Row 2 is field 2 + 4 = 6. Its empty instance is shown as "<None>", which is index 0 of the
    // choice.
    EXPECT_EQ(Find<QPushButton>(form, DevClassEntryForm::kPortCommentId)->text(), QStringLiteral("Comment\n(6)"));
    EXPECT_EQ(Find<QComboBox>(form, DevClassEntryForm::kPortChoiceId)->currentIndex(), 0);
    Choose(form, DevClassEntryForm::kPortChoiceId, "Port2 - <No Name>");
    // The instances lie in one flat list of three strings a port, with the value in the middle:
    // row 2 is at 2 * 3 + 1 = 7.
    EXPECT_EQ(m_entry->m_portInstances[7], "2");
    ports->selectRow(0);
    EXPECT_EQ(FromUi(Find<QComboBox>(form, DevClassEntryForm::kPortChoiceId)->currentText()), "Port2 - <No Name>");
    Click(form, DevClassEntryForm::kPortDeleteId);
    EXPECT_EQ(Column(ports, 1), (std::vector<std::string>{"1", "2"}));

    // Leaving Safety asks; No keeps everything.
    fields->selectRow(0);
    EXPECT_FALSE(Enabled(form, DevClassEntryForm::kInsertId));
    auto* value = Find<QComboBox>(form, DevClassEntryForm::kFieldValueId);
    // Queued first, because the question comes up while the value is being typed.
    script.ThenBox(QMessageBox::No);
    Type(value, "EtherNetIP");
    EXPECT_EQ(script.seen.back(), kQuestion);
    EXPECT_EQ(value->currentText(), QStringLiteral("Safety"));
    EXPECT_EQ(m_entry->GetFieldValue(0), "Safety");
    // Two ports are left after the delete, three strings each.
    EXPECT_EQ(m_entry->m_portInstances.size(), 6u);

    // Yes ends the Safety part.
    script.ThenBox(QMessageBox::Yes);
    // The row is still selected after the No, so this is a second try at the same field.
    Type(value, "EtherNetIP");
    EXPECT_EQ(m_entry->GetFieldValue(0), "EtherNetIP");
    EXPECT_TRUE(m_entry->m_portInstances.empty());
    // The reserved comment goes with the ports, and the written ClassN is back on one line.
    EXPECT_EQ(m_entry->m_reservedComments.before, "");
    EXPECT_EQ(ports->rowCount(), 0);
    EXPECT_FALSE(Enabled(form, DevClassEntryForm::kPortChoiceId));
    EXPECT_TRUE(Enabled(form, DevClassEntryForm::kInsertId));
    EXPECT_EQ(WrittenClass("Class3"), "Class3 = EtherNetIP;");
}

// The way out of Safety through Delete has to ask the same question as typing another value.
TEST_F(DevClassEntryFormTest, DeletingTheSafetyFieldAsksFirst)
{
    DevClassEntryForm* form = NewSafetyClass();
    ASSERT_NE(form, nullptr);
    MakeSafety(form);
    auto* fields = Find<QTableWidget>(form, DevClassEntryForm::kFieldListId);
    fields->selectRow(0);
    script.ThenBox(QMessageBox::No);
    Click(form, DevClassEntryForm::kDeleteId);
    EXPECT_EQ(script.seen.back(), kQuestion);
    // Port instances are not counted as fields: two are set here and the count is 1.
    EXPECT_EQ(m_entry->GetFieldCount(), 1);

    // Selected anew, so that the test does not depend on what the No did to the selection.
    fields->selectRow(0);
    script.ThenBox(QMessageBox::Yes);
    Click(form, DevClassEntryForm::kDeleteId);
    EXPECT_EQ(m_entry->GetFieldCount(), 0);
    EXPECT_TRUE(m_entry->m_portInstances.empty());
    EXPECT_TRUE(Enabled(form, DevClassEntryForm::kAddId));
    EXPECT_FALSE(Enabled(form, DevClassEntryForm::kPortListId));
}

TEST_F(DevClassEntryFormTest, ShowingChangesNothingAndDeletedPortsLeaveTheList)
{
    DevClassEntryForm* form = NewSafetyClass();
    ASSERT_NE(form, nullptr);
    MakeSafety(form);
    CTARNODoc* doc = m_frame->GetDocument();
    // Making the ClassN has modified the document. The flag is cleared so that a change made by
    // mere showing can be noticed.
    doc->SetModifiedFlag(false);
    ExpectShowingChangesNothing(
        m_frame, {m_entry, doc->FindSection(kSectionKindDeviceClassification, 0)->FindEntryByKeyword("Class1")});

    form = Show<DevClassEntryForm>(m_frame, m_entry);
    ASSERT_NE(form, nullptr);
    // The choice goes by port number, although the instances of this ClassN are 2 and then 1.
    EXPECT_EQ(Items(form, DevClassEntryForm::kPortChoiceId),
              (std::vector<std::string>{"<None>", "Port1 - <No Name>", "Port2 - <No Name>"}));
    // The form is not shown again after this: the open list has to drop Port2 by itself.
    m_frame->GetItemCommands().RemoveItem(doc->FindSection(kSectionKindPort, 0), m_port2);
    EXPECT_EQ(Items(form, DevClassEntryForm::kPortChoiceId),
              (std::vector<std::string>{"<None>", "Port1 - <No Name>"}));
}
