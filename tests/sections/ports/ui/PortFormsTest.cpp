// The [Port] form and the PortN form in a document window: routing capabilities that showing
// keeps and a click rewrites, the port type that opens and closes the vendor's fields, the two
// lists of fields, the Port list with Delete taking the [Connection ManagerN] along, and the
// object class keywords of [Port].

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "sections/connection/ConnEntry.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/ports/PortEntry.h"
#include "sections/ports/PortSection.h"
#include "sections/ports/ui/PortEntryForm.h"
#include "sections/ports/ui/PortSecForm.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"
#include "support/ChangedLines.h"

#include <QComboBox>
#include <QMessageBox>

#include <algorithm>

using namespace FormDriver;

namespace {

using Strings = std::vector<std::string>;

// FindEntry() takes the kind as a plain number; together with N it names the entry PortN.
const int kNormalKind = EntryKindValue(EK_Normal);

// Each port stands for one case: Port1 has no routing field, Port2 has a decimal one, Port10 a
// hexadecimal one, and Port3 has a vendor's type with all eight routing bits set. Port10 stands
// before Port3 so that a list in file order cannot pass for one sorted by number. In Port3 the
// sixth field is empty, which makes x1 and x2 the fields 7 and 8.
const std::string kPorts = "[Port]\n"
                           "        Revision = 1;\n"
                           "        MaxInst = 10;\n"
                           "        Class_Services = 0x0E, {0x1234, 1};\n"
                           "        Port1 = TCP, \"Eth\", \"20 F5 24 01\", 1;\n"
                           "        Port2 = TCP, \"B\", \"20 F5 24 02\", 2, 3;\n"
                           "        Port10 = TCP, \"J\", \"20 F5 24 0A\", 10, 0x33;\n"
                           "        Port3 = 7_Vend, \"C\", \"20 F5 24 03\", 3, 0xFF, , x1, x2;\n"
                           "        1234_Info = 5;\n\n";

// The helpers look sections and entries up again on every call, so a check made after an edit or a
// deletion sees the document as it is then. Edits go through the form's controls by id, and the
// checks read the model entry, the controls or the written text.
class PortFormsTest : public ObjectClassFormFixture {
protected:
    // The cast is unchecked and Port() calls through the result, so the opened text must hold a
    // [Port] section.
    static PortSection* Ports(CChildFrame* frame)
    {
        return static_cast<PortSection*>(SectionOf(frame, kSectionKindPort));
    }
    // n is the number in the keyword, not a position: 10 finds Port10 although it is third in the
    // text. The result is null once the port is deleted, which the deletion test relies on.
    static PortEntry* Port(CChildFrame* frame, int n)
    {
        return static_cast<PortEntry*>(Ports(frame)->FindEntry(kNormalKind, n));
    }
    PortEntryForm* ShowPort(CChildFrame* frame, int n) { return Show<PortEntryForm>(frame, Port(frame, n)); }
    // The seven boxes have consecutive ids, so the index in the result is the bit number. Bit 7
    // has no box of its own here; it shows in the reserved box.
    static std::vector<bool> Bits(QWidget* form)
    {
        std::vector<bool> bits;
        for (int bit = 0; bit < 7; ++bit)
            bits.push_back(Checked(form, PortEntryForm::kFirstRoutingBitId + bit));
        return bits;
    }
};

}  // namespace

TEST_F(PortFormsTest, ShowingKeepsEveryValueAndTheBoxesShowBitsZeroToSix)
{
    CChildFrame* frame = OpenSections(kPorts);
    ASSERT_NE(frame, nullptr);
    // This has to come before the first click, since the clicks further down change the document
    // on purpose.
    ExpectShowingChangesNothing(frame, {Ports(frame), Port(frame, 1), Port(frame, 2), Port(frame, 10), Port(frame, 3)});

    struct Case {
        int port;
        std::vector<bool> bits;
        bool reserved;
    };
    // 3 is binary 11, so bits 0 and 1 are ticked; 0x33 is 00110011, so bits 0, 1, 4 and 5. 0xFF
    // also sets bit 7, which ticks the reserved box. Port2 comes again after Port3 to show that
    // boxes ticked for one port are cleared for the next.
    const Case cases[] = {
        {1, {false, false, false, false, false, false, false}, false},
        {2, {true, true, false, false, false, false, false}, false},
        {10, {true, true, false, false, true, true, false}, false},
        {3, {true, true, true, true, true, true, true}, true},
        {2, {true, true, false, false, false, false, false}, false},
    };
    for (const Case& test : cases) {
        auto* form = ShowPort(frame, test.port);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Bits(form), test.bits) << test.port;
        // The reserved bits as the file has them, never to be ticked.
        EXPECT_EQ(Checked(form, PortEntryForm::kReservedBitsId), test.reserved) << test.port;
        // The user cannot change this box, so it must carry a tooltip. Widgets of the form are
        // named by their id in decimal, which is how findChild() gets at it.
        EXPECT_FALSE(Enabled(form, PortEntryForm::kReservedBitsId));
        EXPECT_FALSE(form->findChild<QWidget*>(QString::number(PortEntryForm::kReservedBitsId))->toolTip().isEmpty());
    }
    // A vendor's keyword of [Port] keeps the vendor-entry form.
    EXPECT_NE(Show<NewVendSpecEntryForm>(frame, Ports(frame)->FindEntryByKeyword("1234_Info")), nullptr);
    auto* form = ShowPort(frame, 1);
    EXPECT_EQ(Text(form, PortEntryForm::kTitleId), "[Port] Entry - Port1");
    // The box shows the type with a blank behind it, while the entry keeps it without one: the
    // next test finds "5 " in the box and "5" in the entry.
    EXPECT_EQ(Text(form, PortEntryForm::kPortTypeId), "TCP ");
    EXPECT_EQ(Text(form, PortEntryForm::kPortNameId), "Eth");
    EXPECT_EQ(Text(form, PortEntryForm::kPortObjectId), "20 F5 24 01");
    EXPECT_EQ(Text(form, PortEntryForm::kPortNumberId), "1");
    // TCP is not a vendor's type, so the vendor list is closed while associated objects can still
    // be added.
    EXPECT_FALSE(Enabled(form, PortEntryForm::kVendorListId));
    EXPECT_TRUE(Enabled(form, PortEntryForm::kAssocAddId));

    form = ShowPort(frame, 3);
    // Rows are numbered by the field's place in the entry. Six fields come before the vendor's
    // own, so the first row is 7, not 1.
    EXPECT_EQ(Column(form, PortEntryForm::kVendorListId, 0), (Strings{"7", "8"}));
    EXPECT_EQ(Column(form, PortEntryForm::kVendorListId, 1), (Strings{"x1", "x2"}));
    EXPECT_TRUE(Enabled(form, PortEntryForm::kVendorEditId));
    // "0xFF" stays until a box is clicked; then the bits are written, the reserved ones as they were.
    EXPECT_EQ(Port(frame, 3)->m_strRoutingCapabilities, "0xFF");
    // Clearing bit 0 of 0xFF leaves 0xFE. Had the reserved bit 7 been dropped on the way, the
    // result would be 0x7e.
    Click(form, PortEntryForm::kFirstRoutingBitId);
    EXPECT_EQ(Port(frame, 3)->m_strRoutingCapabilities, "0xfe");
    EXPECT_TRUE(Checked(form, PortEntryForm::kReservedBitsId));

    // The first click turns the decimal text into two-digit hexadecimal: 3 plus bit 2, which is
    // worth 4, gives 0x07.
    form = ShowPort(frame, 2);
    Click(form, PortEntryForm::kFirstRoutingBitId + 2);
    EXPECT_EQ(Port(frame, 2)->m_strRoutingCapabilities, "0x07");

    // A routing left empty is written empty until bit 0 is clicked.
    EXPECT_EQ(Keyword(Written(frame), "Port1 ="), "Port1 =|TCP,|\"Eth\",|\"20 F5 24 01\",|1,|,|;");
    // The pane shows Port2 by now, so Port1 has to be shown again before its box can be clicked.
    form = ShowPort(frame, 1);
    Click(form, PortEntryForm::kFirstRoutingBitId);
    EXPECT_EQ(Keyword(Written(frame), "Port1 ="), "Port1 =|TCP,|\"Eth\",|\"20 F5 24 01\",|1,|0x01,|;");
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(PortFormsTest, AVendorTypeOpensTheVendorFieldsAndLeavingItAsks)
{
    CChildFrame* frame = OpenSections(kPorts);
    ASSERT_NE(frame, nullptr);
    // This pointer is used to the end of the test, so the edits have to change the entry in place
    // and not put a new one in its stead.
    PortEntry* port = Port(frame, 1);
    auto* form = ShowPort(frame, 1);
    ASSERT_NE(form, nullptr);
    auto* type = Find<QComboBox>(form, PortEntryForm::kPortTypeId);
    // Leaving TCP loses no vendor fields, so no answer is queued for this step. The bare number
    // typed next is enough to count as a vendor's type.
    Type(type, "");
    EXPECT_EQ(port->m_strPortType, "");
    Type(type, "5");
    EXPECT_EQ(port->m_strPortType, "5");
    EXPECT_TRUE(Enabled(form, PortEntryForm::kVendorEditId));
    EXPECT_TRUE(Enabled(form, PortEntryForm::kVendorAddId));
    for (const char* text : {"a", "b", "c"}) {
        Type(form, PortEntryForm::kVendorEditId, text);
        Click(form, PortEntryForm::kVendorAddId);
    }
    EXPECT_EQ(Column(form, PortEntryForm::kVendorListId, 0), (Strings{"7", "8", "9"}));
    // Rows count from 0, so row 1 is the second one, field 8 with the text "b". The comment button
    // names the field by that number.
    SelectRow(form, PortEntryForm::kVendorListId, 1);
    EXPECT_EQ(Text(form, PortEntryForm::kVendorEditId), "b");
    EXPECT_EQ(Text(form, PortEntryForm::kVendorCommentId), "Comment\n(8)");
    // Insert puts an empty row in front of the selected one, and the rows from there on move up by
    // one: "b" goes from 8 to 9 and "c" from 9 to 10.
    Click(form, PortEntryForm::kVendorInsertId);
    EXPECT_EQ(Column(form, PortEntryForm::kVendorListId, 0), (Strings{"7", "8", "9", "10"}));
    EXPECT_EQ(Column(form, PortEntryForm::kVendorListId, 1), (Strings{"a", "", "b", "c"}));
    // Each row takes three strings, the empty one too: 4 rows x 3 = 12. The same count after a No
    // shows that nothing was dropped.
    EXPECT_EQ(port->m_vendorInfo.size(), 12u);

    // Emptying the type asks; No puts "5" back into the box and the entry.
    script.seen.clear();
    // The answer must be queued before the typing, because the question comes up while Type() is
    // still running.
    script.ThenBox(QMessageBox::No);
    Type(type, "");
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_NE(script.seen[0].find("The port type is no longer vendor specific, so the\nVendor Specific Port "
                                  "Information will be deleted.\n\nDo you want to continue?"),
              std::string::npos);
    // A No has to undo the change in three places: the entry's type, the text in the box and the
    // vendor fields.
    EXPECT_EQ(port->m_strPortType, "5");
    EXPECT_EQ(Text(form, PortEntryForm::kPortTypeId), "5 ");
    EXPECT_EQ(port->m_vendorInfo.size(), 12u);

    // Choosing "<VendorID_VendorSpecific>" is no vendor's type either: Yes drops the fields.
    script.ThenBox(QMessageBox::No);
    // This first choice is answered with No, so the type and the list must stand as before; only
    // the second try, answered with Yes, lets the change through.
    Choose(type, "<VendorID_VendorSpecific>");
    EXPECT_EQ(port->m_strPortType, "5");
    EXPECT_EQ(Text(form, PortEntryForm::kPortTypeId), "5 ");
    // The typed number must still be an item of the list after the refusal.
    EXPECT_EQ(Items(type)[1], "5");
    script.ThenBox(QMessageBox::Yes);
    Choose(type, "<VendorID_VendorSpecific>");
    EXPECT_EQ(port->m_strPortType, "<VendorID_VendorSpecific>");
    EXPECT_TRUE(port->m_vendorInfo.empty());
    EXPECT_TRUE(Column(form, PortEntryForm::kVendorListId, 0).empty());
    EXPECT_FALSE(Enabled(form, PortEntryForm::kVendorEditId));
    EXPECT_FALSE(Enabled(form, PortEntryForm::kVendorAddId));
    // The record was last cleared before the type was emptied, so it counts that question and the
    // two for the chosen item, and nothing else.
    EXPECT_EQ(script.seen.size(), 3u);
}

TEST_F(PortFormsTest, AssociatedObjectsAreNumberedFromOneAndNoTypedValueIsLost)
{
    CChildFrame* frame = OpenSections(kPorts);
    ASSERT_NE(frame, nullptr);
    PortEntry* port = Port(frame, 2);
    auto* form = ShowPort(frame, 2);
    ASSERT_NE(form, nullptr);
    // All four paths go into the one field for associated objects, so they are numbered from 1 and
    // not by their place in the entry.
    for (const char* path : {"20 F6 24 01", "20 F6 24 02", "20 F6 24 03", "20 F6 24 04"}) {
        Type(form, PortEntryForm::kAssocEditId, path);
        Click(form, PortEntryForm::kAssocAddId);
    }
    // Typed before the list is touched: deleting a row refreshes the form, and the old number 2
    // must not come back over the 7.
    Type(form, PortEntryForm::kPortNumberId, "7");
    SelectRow(form, PortEntryForm::kAssocListId, 1);
    // Add is closed while a row is selected.
    EXPECT_FALSE(Enabled(form, PortEntryForm::kAssocAddId));
    // Row 1 is the second path, ending in 02. The rows behind it are renumbered, so 1, 3, 4
    // becomes 1, 2, 3 without a gap.
    Click(form, PortEntryForm::kAssocDeleteId);
    EXPECT_EQ(Column(form, PortEntryForm::kAssocListId, 0), (Strings{"1", "2", "3"}));
    EXPECT_EQ(Column(form, PortEntryForm::kAssocListId, 1), (Strings{"20 F6 24 01", "20 F6 24 03", "20 F6 24 04"}));
    EXPECT_EQ(Text(form, PortEntryForm::kPortNumberId), "7");
    EXPECT_EQ(port->m_strPortNumber, "7");

    // A row's text follows what is typed while it is selected.
    SelectRow(form, PortEntryForm::kAssocListId, 2);
    // After the deletion row 2 is the last one, which held the path ending in 04.
    Type(form, PortEntryForm::kAssocEditId, "20 F6 24 09");
    EXPECT_EQ(Column(form, PortEntryForm::kAssocListId, 1)[2], "20 F6 24 09");

    // The field's comments, and the port's name in the tree.
    std::string label;
    // The third argument is the comment in front of the field, the fourth the one behind it. The
    // label is filled in during the click that opens the dialog, so it can be read only
    // afterwards.
    AnswerComment(script, &label, "about", nullptr);
    Click(form, PortEntryForm::kAssocCommentId);
    EXPECT_EQ(label, "...,");
    AnswerComment(script, &label, nullptr, "behind");
    Click(form, PortEntryForm::kKeywordCommentId);
    EXPECT_EQ(label, "Port2 =");
    Type(form, PortEntryForm::kPortNameId, "Backplane");
    EXPECT_EQ(port->m_strName, "Backplane");
    // The three paths are written as one field in braces, which keeps them in sixth place. The
    // routing is still the decimal 3, since no box was clicked, and "about" and "behind" stand on
    // the two sides asked for.
    EXPECT_EQ(Keyword(Written(frame), "Port2 ="),
              "Port2 =                         $ behind|TCP,|\"Backplane\",|\"20 F5 24 02\",|7,|3,|$ about|"
              "{\"20 F6 24 01\",\"20 F6 24 03\",\"20 F6 24 09\"};");
}

TEST_F(PortFormsTest, ThePortObjectPathIsEditedOnlyWhenItDecodes)
{
    CChildFrame* frame = OpenSections(kPorts);
    ASSERT_NE(frame, nullptr);
    auto* form = ShowPort(frame, 1);
    ASSERT_NE(form, nullptr);
    // A single digit is not a pair, so the click ends in the message and the typed text stays. The
    // whole record is compared, so no other box may come up.
    Type(form, PortEntryForm::kPortObjectId, "2");
    script.seen.clear();
    Click(form, PortEntryForm::kPortObjectPathId);
    EXPECT_EQ(script.seen,
              std::vector<std::string>{
                  "TARNO|A CIP path shall consist of groups of two adjacent hexadecimal characters separated by spaces."});
    EXPECT_EQ(Port(frame, 1)->m_strPortObject, "2");

    Type(form, PortEntryForm::kPortObjectId, "20 F5 24 01");
    Click(form, PortEntryForm::kPortObjectPathId);
    EXPECT_EQ(Port(frame, 1)->m_strPortObject, "20 F5 24 01");
}

TEST_F(PortFormsTest, ThePortListIsSortedByNumberAndDeleteTakesTheConnectionManagerAlong)
{
    // A section belongs to the port with its number. Port2 has an empty one, Port10 one with a
    // connection and Port3 none, which gives deletion a case to carry out, one to refuse and one
    // without a second question.
    CChildFrame* frame =
        OpenSections(kPorts + "[Connection Manager2]\n[Connection Manager10]\n"
                              "        Connection1 = 0x04010002, 0x44640405, , , , , , , , , , , \"C\", \"\", \"20 04\";\n\n");
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    ASSERT_NE(doc->FindSection(kSectionKindConnectionManager, 2), nullptr);
    Section* manager10 = doc->FindSection(kSectionKindConnectionManager, 10);
    ASSERT_NE(manager10, nullptr);
    auto* connection = dynamic_cast<ConnEntry*>(manager10->FindEntry(kNormalKind, 1));
    ASSERT_NE(connection, nullptr);
    // Set in the model directly; this is what makes the deletion of Port10 fail further down.
    connection->m_bDefaultSafety = 1;

    auto* form = Show<PortSecForm>(frame, Ports(frame));
    ASSERT_NE(form, nullptr);
    // Sorted as text, Port10 would come second. The type column shows "TCP" without the blank that
    // the type box of the port's own form adds.
    EXPECT_EQ(Column(form, PortSecForm::kPortListId, 0), (Strings{"Port1", "Port2", "Port3", "Port10"}));
    EXPECT_EQ(Column(form, PortSecForm::kPortListId, 1), (Strings{"Eth", "B", "C", "J"}));
    EXPECT_EQ(Column(form, PortSecForm::kPortListId, 2), (Strings{"TCP", "TCP", "7_Vend", "TCP"}));

    // No at the second question leaves both.
    script.seen.clear();
    // Row 1 of the sorted list is Port2. Both answers are queued before the click, since both
    // questions come up during it.
    SelectRow(form, PortSecForm::kPortListId, 1);
    script.ThenBox(QMessageBox::Yes);
    script.ThenBox(QMessageBox::No);
    Click(form, PortSecForm::kDeleteId);
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0], "Delete Port Entry|Are you sure?");
    EXPECT_EQ(script.seen[1],
              "Delete Port Entry|Corresponding [Connection Manager2] section will be deleted as well.\n\nAre you sure?");
    // The port must still be there after the second No, so nothing may be removed on the first Yes
    // alone.
    EXPECT_NE(Port(frame, 2), nullptr);
    EXPECT_NE(doc->FindSection(kSectionKindConnectionManager, 2), nullptr);

    // A default safety connection refuses after both questions.
    script.seen.clear();
    // Row 3 is Port10. The third box only reports the refusal, so two answers are enough.
    SelectRow(form, PortSecForm::kPortListId, 3);
    script.ThenBox(QMessageBox::Yes);
    script.ThenBox(QMessageBox::Yes);
    Click(form, PortSecForm::kDeleteId);
    ASSERT_EQ(script.seen.size(), 3u);
    EXPECT_EQ(script.seen[2], "Delete Port Entry|Sorry, corresponding [Connection Manager10] section contains "
                              "default safety ConnectionN entries.");
    EXPECT_NE(Port(frame, 10), nullptr);
    // Comparing with the pointer taken at the start shows that the same section is still there,
    // not a rebuilt one.
    EXPECT_EQ(doc->FindSection(kSectionKindConnectionManager, 10), manager10);

    // Without a [Connection Manager3] there is one question only.
    script.seen.clear();
    // Row 2 is Port3. The list must drop the row at once, as the next deletion counts its rows
    // from what is left.
    SelectRow(form, PortSecForm::kPortListId, 2);
    script.ThenBox(QMessageBox::Yes);
    Click(form, PortSecForm::kDeleteId);
    EXPECT_EQ(script.seen, (Strings{"Delete Port Entry|Are you sure?"}));
    EXPECT_EQ(Port(frame, 3), nullptr);
    EXPECT_EQ(Column(form, PortSecForm::kPortListId, 0), (Strings{"Port1", "Port2", "Port10"}));

    // Yes to both removes the port and its section.
    script.seen.clear();
    // Port2 is still row 1, because the row deleted before stood below it.
    SelectRow(form, PortSecForm::kPortListId, 1);
    script.ThenBox(QMessageBox::Yes);
    script.ThenBox(QMessageBox::Yes);
    Click(form, PortSecForm::kDeleteId);
    EXPECT_EQ(Port(frame, 2), nullptr);
    EXPECT_EQ(doc->FindSection(kSectionKindConnectionManager, 2), nullptr);
    EXPECT_EQ(Column(form, PortSecForm::kPortListId, 0), (Strings{"Port1", "Port10"}));
    EXPECT_EQ(Written(frame).find("[Connection Manager2]"), std::string::npos);

    // A double click opens the port.
    DoubleClickRow(form, PortSecForm::kPortListId, 1);
    // Two ports are left, so row 1 is Port10.
    EXPECT_NE(FormOf<PortEntryForm>(frame), nullptr);
}

TEST_F(PortFormsTest, TheClassKeywordsOfPort)
{
    CChildFrame* frame = OpenSections(kPorts);
    ASSERT_NE(frame, nullptr);
    // Revision, MaxInst and the service lists are kept in this entry, apart from the PortN
    // entries.
    ObjectClassEntry* entry = Ports(frame)->GetClassEntry();
    auto* form = Show<PortSecForm>(frame, Ports(frame));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, 1844), "1");
    EXPECT_EQ(Text(form, 1846), "10");
    // A code above 0xFF keeps its own text when its row is shown.
    SelectRow(form, 1868, 1);
    EXPECT_EQ(Column(form, 1868, 1), (Strings{"0x0E", "{0x1234,1}"}));
    Click(form, 1874);
    // A list keeps three strings for each field, with the text in the middle: index 1 is the first
    // service and 1 + 3 = 4 the second.
    EXPECT_NE(entry->List(CLK_ClassServices).fields[4].find("0x1234,"), std::string::npos);
    EXPECT_EQ(Column(form, 1868, 1), (Strings{"0x0E", "{0x1234,1}"}));

    // Emptying MaxInst drops its comments and its Comment button.
    entry->m_classComments[CKS_MaxInst].before = "c";
    // The comment was put in by hand just before, so that there is something to drop.
    Type(form, 1846, "");
    EXPECT_FALSE(Enabled(form, 1847));
    EXPECT_EQ(entry->m_classComments[CKS_MaxInst].before, "");
    Type(form, 1846, "4");
    EXPECT_EQ(entry->m_strMaxInst, "4");

    // Clearing "Class Services" discards its rows and comments at once.
    entry->List(CLK_ClassServices).comments.before = "services";
    Click(form, 1356);
    EXPECT_FALSE(entry->List(CLK_ClassServices).present);
    EXPECT_TRUE(entry->List(CLK_ClassServices).fields.empty());
    EXPECT_EQ(entry->List(CLK_ClassServices).comments.before, "");
    // A class service added with 0x0E shows 0x0E.
    Click(form, 1356);
    // The list was opened again with an empty table, so the single row checked below is the one
    // added here.
    Choose(form, 1873, "0x0E - Get_Attribute_Single");
    Click(form, 1867);
    // Only the code in front of the name goes into the row, and the choice box returns to its
    // first item afterwards.
    EXPECT_EQ(Column(form, 1868, 1), (Strings{"0x0E"}));
    EXPECT_EQ(Text(form, 1873), "0x00 - reserved");

    // Add goes to the add-entry dialog; a port added is listed at once.
    script.ThenEdit([](QWidget*) {});
    // The dialog is accepted as it comes up. With 1, 2, 3 and 10 taken, the new port gets 4, the
    // first free number, and is listed before Port10.
    Click(form, PortSecForm::kAddId);
    EXPECT_EQ(Column(form, PortSecForm::kPortListId, 0), (Strings{"Port1", "Port2", "Port3", "Port4", "Port10"}));
}

TEST_F(PortFormsTest, TheClassificationFormOffersThePorts)
{
    CChildFrame* frame = OpenSections(kPorts + "[Device Classification]\n        Class1 = EtherNetIP;\n\n");
    ASSERT_NE(frame, nullptr);
    Section* classes = SectionOf(frame, kSectionKindDeviceClassification);
    ASSERT_NE(classes, nullptr);
    auto* form = Show<DevClassEntryForm>(frame, classes->FindEntryByKeyword("Class1"));
    ASSERT_NE(form, nullptr);
    Strings offered;
    // The choice box may offer more than ports, so only items beginning with "Port" are kept.
    for (const std::string& item : Items(form, DevClassEntryForm::kPortChoiceId))
        if (item.rfind("Port", 0) == 0)
            offered.push_back(item);
    // Sorting makes the check independent of the order in the box. It is an order by text, which
    // puts Port10 before Port2.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (Strings{"Port1 - Eth", "Port10 - J", "Port2 - B", "Port3 - C"}));
}

TEST_F(PortFormsTest, EditsOfARealFileChangeOnlyWhatWasEdited)
{
    CChildFrame* frame = Open(CorpusFile("SerafinTech__node-st-eds-parse__0001000E00C42000.eds"));
    ASSERT_NE(frame, nullptr);
    // The starting point is the file as this program writes it, not its own bytes, so differences
    // of layout do not count as edits.
    const std::string before = Written(frame);
    auto* form = ShowPort(frame, 1);
    ASSERT_NE(form, nullptr);
    Type(form, PortEntryForm::kPortNameId, "Rack");
    form = ShowPort(frame, 5);
    ASSERT_NE(form, nullptr);
    // The result 0x15 is binary 10101, so this click has added bit 2 to 0x11.
    Click(form, PortEntryForm::kFirstRoutingBitId + 2);
    auto* section = Show<PortSecForm>(frame, Ports(frame));
    ASSERT_NE(section, nullptr);
    Type(section, 1844, "3");
    // The lines come in the order of the file, so Revision is first although it was edited last.
    // The comments behind the changed values must stay word for word.
    EXPECT_EQ(ChangedLines(before, Written(frame)),
              (Strings{"        Revision = 3;",
                       "                \"Rack\",                 $ port name must be Backplane for RSLinx",
                       "                0x15,                   $ routing capabilities: Unconnected and Class 3 incoming"}));
}
