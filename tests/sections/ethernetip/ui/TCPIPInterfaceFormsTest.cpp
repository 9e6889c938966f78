// The [TCP/IP Interface Class] form with its Quick Connect list and revision guard, and the
// forms of ENetQCTN, ENetQCON and IANA_Port_AdminN with the port dialog, in a document window.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "document/EditHistory.h"

#include "sections/ethernetip/ENetQCOEntry.h"
#include "sections/ethernetip/ENetQCTEntry.h"
#include "sections/ethernetip/IANAPORTADMIN.h"
#include "sections/ethernetip/ui/ENetQCOEntryForm.h"
#include "sections/ethernetip/ui/ENetQCTEntryForm.h"
#include "sections/ethernetip/ui/IANAAddOneField.h"
#include "sections/ethernetip/ui/IanaPortAdminEntryForm.h"
#include "sections/ethernetip/ui/TCPIPInterfaceForm.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

using namespace FormDriver;

namespace {

using Strings = std::vector<std::string>;

// Has entries of all three kinds, out of order, under a revision that allows them. ENetQCO2 stands
// before ENetQCO1 and the port entry comes first, so a list in file order would fail the test.
const std::string kTCPIP = "[TCP/IP Interface Class]\n"
                           "        Revision = 2;\n"
                           "        IANA_Port_Admin1 = \"HTTP\", 80, 6, 1, 5;\n"
                           "        ENetQCO2 = 100;\n"
                           "        ENetQCT1 = 350, 50;\n"
                           "        ENetQCO1 = 90;\n"
                           "\n";

// The title and the text of the box, joined by a bar as the script records them. The comparison is
// exact, so a change to the wording or its line breaks has to be made here too.
const std::string kWarning =
    "TARNO|WARNING: The entered Revision does not allow ENetQCT, ENetQCO and IANA_Port_Admin entries\nThese entries "
    "will be deleted.\n\nDo you want to continue?";

// Gives the tests one document with every kind of entry that depends on the revision. Each test
// opens it afresh, drives one or more forms and checks the entries, the tree or the written text.
class TCPIPInterfaceFormsTest : public ObjectClassFormFixture {
protected:
    TCPIPInterfaceForm* ShowTCPIP(CChildFrame* frame)
    {
        return Show<TCPIPInterfaceForm>(frame, SectionOf(frame, kSectionKindTCPIPInterface));
    }
    // Searches the section on each call and gives null when the keyword is not there. The tests
    // use it both to reach an entry and to prove that one is gone.
    Entry* EntryOf(CChildFrame* frame, const char* keyword)
    {
        return SectionOf(frame, kSectionKindTCPIPInterface)->FindEntryByKeyword(keyword);
    }
};

}  // namespace

TEST_F(TCPIPInterfaceFormsTest, TheQuickConnectListOrdersByKindThenNumber)
{
    CChildFrame* frame = OpenSections(kTCPIP);
    ASSERT_NE(frame, nullptr);
    auto* form = ShowTCPIP(frame);
    ASSERT_NE(form, nullptr);
    const int list = TCPIPInterfaceForm::kQuickConnectListId;
    // The kinds come in a fixed order, ENetQCT, ENetQCO and then IANA_Port_Admin, and the number
    // only decides within a kind. That puts ENetQCO1 ahead of ENetQCO2.
    EXPECT_EQ(Column(form, list, 0), (Strings{"ENetQCT1", "ENetQCO1", "ENetQCO2", "IANA_Port_Admin1"}));
    // Columns 1 and 2 hold the two times of an ENetQCT and column 3 the single time of an ENetQCO.
    // A row leaves the columns of the other kind blank, and the port entry leaves all three blank.
    EXPECT_EQ(Column(form, list, 1), (Strings{"350", "", "", ""}));
    EXPECT_EQ(Column(form, list, 2), (Strings{"50", "", "", ""}));
    EXPECT_EQ(Column(form, list, 3), (Strings{"", "90", "100", ""}));
    EXPECT_TRUE(Enabled(form, list));
    Section* section = SectionOf(frame, kSectionKindTCPIPInterface);
    ExpectShowingChangesNothing(frame, {section, EntryOf(frame, "ENetQCT1"), EntryOf(frame, "ENetQCO1"),
                                        EntryOf(frame, "IANA_Port_Admin1")});
}

TEST_F(TCPIPInterfaceFormsTest, ALowerRevisionAsksAndRemovesEveryListedEntryOrIsTakenBack)
{
    CChildFrame* frame = OpenSections(kTCPIP);
    ASSERT_NE(frame, nullptr);
    auto* form = ShowTCPIP(frame);
    ASSERT_NE(form, nullptr);
    // The class entry holds the revision and is not one of the listed entries, so this pointer is
    // still used after those have been removed.
    auto* entry = static_cast<TCPIPInterfaceSection*>(SectionOf(frame, kSectionKindTCPIPInterface))->GetClassEntry();

    // Queued before typing, because the warning opens while the text is being entered.
    script.ThenBox(QMessageBox::No);
    // An empty revision counts as one that does not allow the entries. Answering No puts 2 back in
    // both the field and the entry and keeps the listed entries.
    Type(form, TCPIPInterfaceForm::kRevisionId, "");
    EXPECT_EQ(script.seen, (Strings{kWarning}));
    EXPECT_EQ(Text(form, TCPIPInterfaceForm::kRevisionId), "2");
    EXPECT_EQ(entry->m_strRevision, "2");
    EXPECT_NE(EntryOf(frame, "ENetQCT1"), nullptr);

    script.ThenBox(QMessageBox::Yes);
    // Answering Yes removes the listed entries of all kinds at once and leaves the list empty.
    Type(form, TCPIPInterfaceForm::kRevisionId, "1");
    EXPECT_EQ(EntryOf(frame, "ENetQCT1"), nullptr);
    EXPECT_EQ(EntryOf(frame, "IANA_Port_Admin1"), nullptr);
    EXPECT_EQ(Column(form, TCPIPInterfaceForm::kQuickConnectListId, 0), Strings());
    // Below the needed revision the list and its Add and Delete buttons are disabled, so no such
    // entry can be added while the file may not hold it.
    for (int id : {TCPIPInterfaceForm::kQuickConnectListId, TCPIPInterfaceForm::kAddId, TCPIPInterfaceForm::kDeleteId})
        EXPECT_FALSE(Enabled(form, id)) << id;
    // With no entries left the tree text has no count at all, not a zero in brackets.
    EXPECT_EQ(FromUi(Root(*frame->GetTreePane(), "[TCP/IP")->text(0)), "[TCP/IP Interface Class]");
    const std::string written = Written(frame);
    // The shorter text "ENetQC" is searched because it matches both ENetQCT and ENetQCO.
    EXPECT_EQ(written.find("ENetQC"), std::string::npos);
    EXPECT_EQ(written.find("IANA_Port_Admin"), std::string::npos);

    // Raising the revision again enables the buttons without asking. The count of boxes stays at
    // 2, one for each of the two lowered values above.
    Type(form, TCPIPInterfaceForm::kRevisionId, "2");
    EXPECT_TRUE(Enabled(form, TCPIPInterfaceForm::kAddId));
    EXPECT_EQ(script.seen.size(), 2u);
}

TEST_F(TCPIPInterfaceFormsTest, QuickConnectEntriesAreDeletedAndOpened)
{
    CChildFrame* frame = OpenSections(kTCPIP);
    ASSERT_NE(frame, nullptr);
    auto* form = ShowTCPIP(frame);
    ASSERT_NE(form, nullptr);
    // No row is selected, so there is only a message and nothing is deleted.
    Click(form, TCPIPInterfaceForm::kDeleteId);
    EXPECT_EQ(script.seen, (Strings{"TARNO|OnDelete: Couldn't delete item"}));
    // Rows are counted in the sorted list: ENetQCT1, ENetQCO1, then ENetQCO2 as row 2.
    SelectRow(form, TCPIPInterfaceForm::kQuickConnectListId, 2);
    ClickAnswering(script, form, TCPIPInterfaceForm::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(), "Delete EtherNet/IP Quick Connect Entry|Are you sure?");
    EXPECT_EQ(EntryOf(frame, "ENetQCO2"), nullptr);

    // Row 0 is still ENetQCT1 after the delete, and the double click must open the form that
    // belongs to that kind of entry.
    DoubleClickRow(form, TCPIPInterfaceForm::kQuickConnectListId, 0);
    auto* target = FormOf<ENetQCTEntryForm>(frame);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Text(target, ENetQCTEntryForm::kTitleId), "[TCP/IP Interface Class] Entry - ENetQCT1");
}

TEST_F(TCPIPInterfaceFormsTest, TheTimesOfTheQuickConnectFormsAndTheirComments)
{
    CChildFrame* frame = OpenSections(kTCPIP);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    auto* target = static_cast<ENetQCTEntry*>(EntryOf(frame, "ENetQCT1"));
    auto* form = Show<ENetQCTEntryForm>(frame, target);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, ENetQCTEntryForm::kReadyTimeId), "350");
    EXPECT_EQ(Text(form, ENetQCTEntryForm::kCipTimeId), "50");
    // A comment dialog cancelled changes nothing.
    std::string label;
    // The label is read before the dialog is rejected, since the test can only reach it while the
    // dialog is open.
    script.Then([&label](QWidget* dialog) {
        label = Text(dialog, CommentDlg::kLabelId);
        static_cast<QDialog*>(dialog)->reject();
    });
    Click(form, ENetQCTEntryForm::kKeywordCommentId);
    EXPECT_EQ(label, "ENetQCT1 =");
    EXPECT_FALSE(doc->IsModified());
    Type(form, ENetQCTEntryForm::kCipTimeId, "60");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Keyword(Written(frame), "ENetQCT1"), "ENetQCT1 =|350,|60;");

    // A new entry shows its default comments; cleared there they leave the file. The test adds
    // it itself, outside any step: the typing is one before.
    form->CommitForm();
    auto added = std::make_unique<ENetQCTEntry>();
    // The section takes ownership when the entry is added, so the plain pointer is taken first. It
    // is good only as long as the section keeps the entry.
    ENetQCTEntry* fresh = added.get();
    // Number 3 is not used by any ENetQCT in the document, so the new entry cannot clash with
    // ENetQCT1.
    EntryId id{3, EntryKindValue(EK_ENetQCT)};
    ASSERT_NE(SectionOf(frame, kSectionKindTCPIPInterface)->AddEntry(std::move(added), &id), nullptr);
    form = Show<ENetQCTEntryForm>(frame, fresh);
    ASSERT_NE(form, nullptr);
    std::string behind;
    // The default comment is copied out before the field is emptied, because both happen in the
    // same visit to the dialog.
    script.ThenEdit([&behind](QWidget* dialog) {
        behind = FromUi(Find<QPlainTextEdit>(dialog, CommentDlg::kAfterId)->toPlainText());
        Find<QPlainTextEdit>(dialog, CommentDlg::kAfterId)->setPlainText(QString());
    });
    Click(form, ENetQCTEntryForm::kReadyTimeCommentId);
    EXPECT_EQ(behind, "Ready for Connection Time");
    // Item 0 belongs to the ready time. Emptying the field has to store an empty comment and not
    // fall back to the default text.
    EXPECT_EQ(fresh->m_timeComments[0].behind, "");

    auto* originator = static_cast<ENetQCOEntry*>(EntryOf(frame, "ENetQCO1"));
    auto* oform = Show<ENetQCOEntryForm>(frame, originator);
    ASSERT_NE(oform, nullptr);
    EXPECT_EQ(Text(oform, ENetQCOEntryForm::kTitleId), "[TCP/IP Interface Class] Entry - ENetQCO1");
    Type(oform, ENetQCOEntryForm::kOriginationTimeId, "12");
    EXPECT_EQ(originator->m_strOriginationTime, "12");
}

TEST_F(TCPIPInterfaceFormsTest, PortsAreAddedEditedAndDeletedOnlyWhenConfirmed)
{
    CChildFrame* frame = OpenSections(kTCPIP);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    auto* entry = static_cast<IANAPORTADMIN*>(EntryOf(frame, "IANA_Port_Admin1"));
    auto* form = Show<IanaPortAdminEntryForm>(frame, entry);
    ASSERT_NE(form, nullptr);
    // Column 4 is the last of the five fields of a port, here the 5 at the end of "HTTP", 80, 6,
    // 1, 5.
    EXPECT_EQ(Column(form, IanaPortAdminEntryForm::kListId, 4), (Strings{"5"}));

    // Add, then Cancel: nothing. An empty field is refused and the dialog stays open.
    script.Then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    Click(form, IanaPortAdminEntryForm::kAddId);
    EXPECT_EQ(entry->m_fieldSets.size(), 1u);
    EXPECT_FALSE(doc->IsModified());
    // At the first accept only name and number are filled in, so the dialog must refuse and stay
    // visible. The other three fields are then typed into the same dialog, which shows that the
    // earlier input was not lost.
    ThenSteps([](QWidget* dialog) {
        // The blanks around the name are dropped but the quotes are kept, so the list shows "FTP"
        // with its quotes.
        Type(dialog, IANAAddOneField::kPortNameId, " \"FTP\" ");
        Type(dialog, IANAAddOneField::kPortNumberId, "21");
        static_cast<QDialog*>(dialog)->accept();
        EXPECT_TRUE(dialog->isVisible());
        Type(dialog, IANAAddOneField::kPortProtocolId, "6");
        Type(dialog, IANAAddOneField::kAdminStateId, "0");
        // The numbers take digits only.
        Type(dialog, IANAAddOneField::kAdminCapabilityId, "x3");
        EXPECT_EQ(Text(dialog, IANAAddOneField::kAdminCapabilityId), "");
        Type(dialog, IANAAddOneField::kAdminCapabilityId, "3");
    });
    Click(form, IanaPortAdminEntryForm::kAddId);
    // The first title is from the dialog that was cancelled, the second from the one filled in,
    // and the message is from the accept with empty fields.
    EXPECT_EQ(script.seen, (Strings{"Add Field Keyword for IANA_Port_AdminN", "Add Field Keyword for IANA_Port_AdminN",
                                    "TARNO|All fields are required!"}));
    // A new port goes to the end of the list.
    EXPECT_EQ(Column(form, IanaPortAdminEntryForm::kListId, 0), (Strings{"\"HTTP\"", "\"FTP\""}));
    EXPECT_EQ(Column(form, IanaPortAdminEntryForm::kListId, 4), (Strings{"5", "3"}));
    EXPECT_TRUE(doc->IsModified());

    // Edit, then Cancel, keeps the port.
    SelectRow(form, IanaPortAdminEntryForm::kListId, 0);
    script.Then([](QWidget* dialog) {
        Type(dialog, IANAAddOneField::kPortNameId, "WWW");
        static_cast<QDialog*>(dialog)->reject();
    });
    Click(form, IanaPortAdminEntryForm::kEditId);
    EXPECT_EQ(entry->m_fieldSets[0]->PortName(), "\"HTTP\"");

    // The ports are written in the list's order, which Move Up and Alt+Down set, one step each.
    using F = IanaPortAdminEntryForm;
    SelectRow(form, F::kListId, 1);
    // Row 1 is the last of two, so there is nowhere further down to move it.
    EXPECT_FALSE(Enabled(form, F::kMoveDownId));
    Click(form, F::kMoveUpId);
    EXPECT_EQ(Column(form, F::kListId, 0), (Strings{"\"FTP\"", "\"HTTP\""}));
    EXPECT_EQ(doc->History().UndoLabel(), "Move Up port \"FTP\"");
    // The selection has moved with the port. "FTP" is now row 0, and Alt+Down takes that same port
    // back below "HTTP" without a new selection.
    QTest::keyClick(Find(form, F::kListId), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Column(form, F::kListId, 0), (Strings{"\"HTTP\"", "\"FTP\""}));
    // Takes back only the move made with the keys, so "FTP" is first again. Had both moves been
    // one step, "HTTP" would be first here.
    doc->History().Undo();
    // The entry is looked up again after Undo, and once more after Redo, so that no pointer from
    // before either step is used.
    entry = static_cast<IANAPORTADMIN*>(EntryOf(frame, "IANA_Port_Admin1"));
    EXPECT_EQ(entry->m_fieldSets[0]->PortName(), "\"FTP\"");
    doc->History().Redo();
    entry = static_cast<IANAPORTADMIN*>(EntryOf(frame, "IANA_Port_Admin1"));

    // Delete wants a row, and asks; the Delete key is the button.
    script.seen.clear();
    // Showing the form anew leaves no row selected, which is why Delete is disabled until one is
    // picked.
    form = Show<IanaPortAdminEntryForm>(frame, entry);
    EXPECT_FALSE(Enabled(form, F::kDeleteId));
    SelectRow(form, F::kListId, 0);
    script.ThenBox(QMessageBox::No);
    // The key has to reach the list itself. It asks the same question as the button, and with No
    // both ports stay.
    QTest::keyClick(Find(form, F::kListId), Qt::Key_Delete);
    EXPECT_EQ(entry->m_fieldSets.size(), 2u);
    SelectRow(form, F::kListId, 0);
    ClickAnswering(script, form, IanaPortAdminEntryForm::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen, (Strings{"TARNO|Are you sure?", "TARNO|Are you sure?"}));
    EXPECT_EQ(Column(form, IanaPortAdminEntryForm::kListId, 0), (Strings{"\"FTP\""}));
    // The port that is left is written with its five fields on one line, followed by the comment
    // that names them in the same order.
    EXPECT_EQ(Keyword(Written(frame), "IANA_Port_Admin1"),
              "IANA_Port_Admin1 =|\"FTP\",21,6,0,3;         $ Port Name, Number, Protocol, AdminState, "
              "AdminCapability|");
}

// The Quick Connect list and the port list show every column with its whole title, in sight.
TEST_F(TCPIPInterfaceFormsTest, EveryListTitleIsWholeAndInSight)
{
    CChildFrame* frame = OpenSections(kTCPIP);
    ASSERT_NE(frame, nullptr);
    // Maximized before either form is shown, so that the widths are measured with all the room the
    // window can have.
    ScreenFit::Maximize(frame);
    for (const int id : {TCPIPInterfaceForm::kQuickConnectListId, IanaPortAdminEntryForm::kListId}) {
        // The two forms are different types, so one branch is cast to QWidget and the other
        // converts to it. Without the cast the conditional expression would have no common type.
        QWidget* form = id == TCPIPInterfaceForm::kQuickConnectListId
                            ? static_cast<QWidget*>(ShowTCPIP(frame))
                            : Show<IanaPortAdminEntryForm>(frame, EntryOf(frame, "IANA_Port_Admin1"));
        ASSERT_NE(form, nullptr);
        QHeaderView* header = Find<QTableWidget>(form, id)->horizontalHeader();
        // The size hint is the width a title needs, so a section at least that wide shows its
        // title uncut.
        for (int column = 0; column < header->count(); ++column)
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << id << " column " << column;
        // The header's length is the sum of its columns. If it is no more than the visible width,
        // no column has to be scrolled into sight.
        EXPECT_LE(header->length(), header->viewport()->width()) << id;
    }
}
