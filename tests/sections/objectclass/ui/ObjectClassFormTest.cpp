// The object class form in a document window: what it shows of a section, the edits of its
// values, lists, services and service descriptions, and the "Additional Entry" dialogs.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "document/EditHistory.h"
#include "model/EDSComplexDataFieldSets.h"
#include "sections/ethernetip/TimeSyncClassSection.h"
#include "sections/ethernetip/ui/AdditionalTimeSync.h"
#include "support/ChangedLines.h"
#include "app/ModalDriver.h"
#include "ui/forms/RecordingFormServices.h"
#include "sections/objectclass/CIPSecurityClassSection.h"
#include "sections/objectclass/IngressEgressSection.h"
#include "sections/objectclass/ObjectClassSection.h"
#include "sections/objectclass/ui/AdditionalCIPSecurity.h"
#include "sections/objectclass/ui/AdditionalIngressEgress.h"
#include "sections/ethernetip/ui/AdditionalTimeSync.h"
#include "document/EditHistory.h"
#include "sections/objectclass/ui/ObjectClassBlock.h"
#include "sections/objectclass/ui/ObjectClassForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace FormDriver;

namespace {

// The section most tests start from. Its instance services hold a plain code and a braced set with
// ids, so both forms of a service are covered, and its three descriptions have different codes and
// names, so a row can be told apart after a move or a deletion.
const std::string kIdentity = "[Identity Class]\n"
                              "        Revision = 1;\n"
                              "        MaxInst = 1;\n"
                              "        Class_Attributes = 1, 2;\n"
                              "        Instance_Attributes = 1;\n"
                              "        Class_Services = 0x0E;\n"
                              "        Instance_Services = 0x05, {0x0E, 1, 2};\n"
                              "        Service_Description1 = 0x4B, \"One\", \"20 01\", , ;\n"
                              "        Service_Description2 = 0x4C, \"Two\", \"20 01\", , ;\n"
                              "        Service_Description3 = 0x4D, \"Three\", \"20 01\", , ;\n"
                              "\n";

// Tests of the form in a real document window. Most of them make an edit through the controls and
// then look at three places: the table on the form, the entry of the section and the text a save
// would write.
class ObjectClassFormTest : public ObjectClassFormFixture {
protected:
    ObjectClassForm* ShowClass(CChildFrame* frame, int kind)
    {
        // Tests call this again whenever they switch to another section and take the form's
        // pointer anew from it.
        return Show<ObjectClassForm>(frame, SectionOf(frame, kind));
    }
};

}  // namespace

TEST_F(ObjectClassFormTest, ShowsTheSectionAndShowingChangesNothing)
{
    CChildFrame* frame = OpenSections(kIdentity);
    ASSERT_NE(frame, nullptr);
    auto* form = ShowClass(frame, 27);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, ObjectClassForm::kHeadingId), "[Identity Class] Section");
    EXPECT_EQ(Text(form, ObjectClassForm::kRevisionId), "1");
    EXPECT_EQ(Text(form, ObjectClassForm::kMaxInstId), "1");
    EXPECT_TRUE(Checked(form, 1354));
    // Column 0 holds the number of a field, counted from 1, and column 1 its text.
    EXPECT_EQ(Column(form, 1854, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(form, 1854, 1), (std::vector<std::string>{"1", "2"}));
    // A set with ids takes one row and is shown without the blanks it has in the file.
    EXPECT_EQ(Column(form, 1884, 1), (std::vector<std::string>{"0x05", "{0x0E,1,2}"}));
    EXPECT_EQ(Column(form, 2183, 0),
              (std::vector<std::string>{"Service_Description1", "Service_Description2", "Service_Description3"}));
    EXPECT_EQ(Column(form, 2183, 2), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(Text(form, 1858), "Comment");
    // No row is selected yet, so there is no field whose comment could be edited. With a row
    // selected the caption also carries the field's number.
    EXPECT_FALSE(Enabled(form, 1858));
    ExpectShowingChangesNothing(frame, {SectionOf(frame, 27)});
}

TEST_F(ObjectClassFormTest, AServiceIsChosenAddedAndChangedInItsRow)
{
    // The section has no Class_Services, so the list starts switched off and its code box cannot
    // be used until the click on 1356.
    CChildFrame* frame = OpenSections("[Identity Class]\n        Revision = 1;\n\n");
    ASSERT_NE(frame, nullptr);
    auto* form = ShowClass(frame, 27);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Enabled(form, 1873));
    Click(form, 1356);
    EXPECT_TRUE(Enabled(form, 1873));
    EXPECT_EQ(Items(form, 1873).front(), "0x00 - reserved");
    Choose(form, 1873, "0x0E - Get_Attribute_Single");
    Click(form, 1867);
    EXPECT_EQ(Column(form, 1868, 1), (std::vector<std::string>{"0x0E"}));
    // After adding, the box is back at its first item, ready for the next service, and the new row
    // is not being edited.
    EXPECT_EQ(Text(form, 1873), "0x00 - reserved");
    SelectRow(form, 1868, 0);
    // Selecting a row loads its code into the box. From then on a choice changes that row, and the
    // Add button goes off.
    EXPECT_EQ(Text(form, 1873), "0x0E - Get_Attribute_Single");
    EXPECT_EQ(Text(form, 1871), "Comment\n(1)");
    EXPECT_FALSE(Enabled(form, 1867));
    // The choice alone is the edit: the row changes from 0x0E to 0x10 with no further click.
    Choose(form, 1873, "0x10 - Set_Attribute_Single");
    EXPECT_EQ(Column(form, 1868, 1), (std::vector<std::string>{"0x10"}));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_EQ(Keyword(Written(frame), "Class_Services"), "Class_Services = 0x10;");
}

TEST_F(ObjectClassFormTest, AttributeIdsAreAddedTypedInsertedAndDeleted)
{
    CChildFrame* frame = OpenSections(kIdentity);
    ASSERT_NE(frame, nullptr);
    auto* form = ShowClass(frame, 27);
    ASSERT_NE(form, nullptr);
    // Points into the section's own data, so the checks below see what the form stored and not
    // just what it shows.
    auto* entry = static_cast<ObjectClassSection*>(SectionOf(frame, 27))->GetClassEntry();
    // An empty id is a field too, numbered after the last.
    Click(form, 1855);
    EXPECT_EQ(Column(form, 1854, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(form, 1854, 1), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    SelectRow(form, 1854, 2);
    EXPECT_EQ(Text(form, 1858), "Comment\n(3)");
    Type(form, 1853, "7");
    // The attributes are one flat vector with three strings for a field: comment before, text,
    // comment behind. The text of field n is at 3 * (n - 1) + 1, so field 3 is at 7. A field set's
    // Strings() puts the text first instead.
    EXPECT_EQ(entry->m_classAttributes[7], "7");
    SelectRow(form, 1854, 0);
    EXPECT_EQ(Text(form, 1853), "1");
    // Inserts an empty field in front of the selected row and moves the others down. The comment
    // button is off afterwards, so the selection is gone and has to be made again before the next
    // action.
    Click(form, 1857);
    EXPECT_EQ(Column(form, 1854, 1), (std::vector<std::string>{"", "1", "2", "7"}));
    EXPECT_FALSE(Enabled(form, 1858));
    // Row 2 now holds "2", since the insertion moved it down by one. Deleting it brings "7" up
    // into row 2.
    SelectRow(form, 1854, 2);
    Click(form, 1856);
    EXPECT_EQ(Column(form, 1854, 1), (std::vector<std::string>{"", "1", "7"}));
    SelectRow(form, 1854, 2);
    std::string label;
    AnswerComment(script, &label, "id seven", "");
    Click(form, 1858);
    EXPECT_EQ(label, "...,");
    // The third field again, now "7": its comment before is at 3 * (3 - 1) = 6, one in front of
    // its text.
    EXPECT_EQ(entry->m_classAttributes[6], "id seven");
    // The empty first field is written as a bare comma and keeps its place, and the comment stands
    // in front of the 7 it belongs to.
    EXPECT_EQ(Keyword(Written(frame), "Class_Attributes"),
              "Class_Attributes =|,|1,|$ id seven|7;");
}

TEST_F(ObjectClassFormTest, AListSwitchedOffIsGoneWithItsComments)
{
    CChildFrame* frame = OpenSections(kIdentity);
    ASSERT_NE(frame, nullptr);
    auto* entry = static_cast<ObjectClassSection*>(SectionOf(frame, 27))->GetClassEntry();
    // The comment is put into the entry before the form is shown, so that the form has one to
    // clear when the list is switched off.
    entry->m_classComments[CKS_ClassServices].before = "before";
    auto* form = ShowClass(frame, 27);
    ASSERT_NE(form, nullptr);
    // The same box switches the list off here and on again further down.
    Click(form, 1356);
    EXPECT_FALSE(Enabled(form, 1873));
    EXPECT_FALSE(Enabled(form, 1872));
    EXPECT_EQ(Column(form, 1868, 1), std::vector<std::string>());
    // The comment has to go together with the fields: the keyword is not written any more, so
    // there is no line left for it.
    EXPECT_EQ(entry->m_classComments[CKS_ClassServices].before, "");
    EXPECT_EQ(Keyword(Written(frame), "Class_Services"), "<absent>");
    // On again, it starts empty.
    Click(form, 1356);
    EXPECT_TRUE(Enabled(form, 1872));
    EXPECT_EQ(Column(form, 1868, 1), std::vector<std::string>());
    // The services are held in two containers, and both have to be empty: one left filled would
    // still hold the old fields.
    EXPECT_TRUE(entry->m_classServices.empty());
    EXPECT_TRUE(entry->m_classServiceSets.empty());
}

TEST_F(ObjectClassFormTest, AServiceCodeTheBoxCannotShowKeepsItsText)
{
    CChildFrame* frame = OpenSections("[Identity Class]\n        Revision = 1;\n"
                                      "        Class_Services = 0x100, {0x0E, 1, 2};\n\n");
    ASSERT_NE(frame, nullptr);
    auto* form = ShowClass(frame, 27);
    ASSERT_NE(form, nullptr);
    auto* entry = static_cast<ObjectClassSection*>(SectionOf(frame, 27))->GetClassEntry();
    SelectRow(form, 1868, 0);
    // The box has items for 0 to 255, and 0x100 is 256, so nothing is selected. Showing the first
    // item instead would present the service as code 0x00.
    EXPECT_EQ(Find<QComboBox>(form, 1873)->currentIndex(), -1);
    // The attribute id dialog opens with the code as stored, and OK keeps it.
    std::string group;
    // ThenEdit closes the dialog with OK after the step, so this run also proves that OK writes
    // back the stored code and not the empty choice of the box.
    script.ThenEdit([&group](QWidget* dialog) { group = Find<QGroupBox>(dialog, 1875)->title().toStdString(); });
    Click(form, 1874);
    EXPECT_EQ(group, "Service ID: 0x100");
    EXPECT_EQ(Column(form, 1868, 1), (std::vector<std::string>{"0x100", "{0x0E,1,2}"}));
    EXPECT_EQ(Keyword(Written(frame), "Class_Services"), "Class_Services =|0x100,|{0x0E,1,2};");
    // GetText(1) is the code, the first element of the set that belongs to the first row.
    EXPECT_EQ(entry->m_classServiceSets[0]->GetText(1), "0x100");

    // The second row opens in the mode of its ids; mode 1 keeps the code and "*".
    SelectRow(form, 1868, 1);
    std::vector<std::string> rows;
    script.ThenEdit([&rows](QWidget* dialog) {
        rows = Column(dialog, 1880, 0);
        Click(dialog, 1877);
    });
    Click(form, 1874);
    // The ids are numbered from 2 because the code is field 1 of the set.
    EXPECT_EQ(rows, (std::vector<std::string>{"2", "3"}));
    // Both ids give way to one "*", and the row above, which was not selected, keeps its code.
    EXPECT_EQ(Column(form, 1868, 1), (std::vector<std::string>{"0x100", "{0x0E,*}"}));
    EXPECT_EQ(Keyword(Written(frame), "Class_Services"), "Class_Services =|0x100,|{0x0E,*};");
}

TEST_F(ObjectClassFormTest, ServiceDescriptionsAreAddedJudgedAndDeleted)
{
    CChildFrame* frame = OpenSections(kIdentity);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    auto* form = ShowClass(frame, 27);
    ASSERT_NE(form, nullptr);
    auto* entry = static_cast<ObjectClassSection*>(SectionOf(frame, 27))->GetClassEntry();
    // Cancel adds nothing and leaves no mark.
    script.Then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    Click(form, 2184);
    EXPECT_EQ(entry->m_serviceDescriptions.size(), 3u);
    EXPECT_FALSE(doc->IsModified());

    // OK refuses what cannot be stored and keeps the dialog open with all that was typed, the
    // field to put right in focus, until the edit is accepted.
    struct Seen {
        // What the dialog shows right after an OK: whether it is still open, the texts in it, and
        // whether the field expected to be wrong has the focus.
        bool open;
        std::string code, name, path;
        bool focused;
    };
    std::vector<Seen> seen;
    // ThenSteps is needed because the refused OKs open message boxes while these steps are
    // running.
    ThenSteps([&](QWidget* dialog) {
        // Presses OK and records the outcome at once. The argument is the id of the field that
        // should have the focus after a refusal.
        auto ok = [&](int wrong) {
            Click(dialog, IDOK);
            seen.push_back({dialog->isVisible(), Text(dialog, 2186), Text(dialog, 2187), Text(dialog, 2189),
                            dialog->focusWidget() == Find(dialog, wrong)});
        };
        Type(dialog, 2186, "0x4E");
        Type(dialog, 2189, "20 01");
        // Code and path are filled in, the name is still empty, so OK asks for it.
        ok(2187);
        // "Two" is already the name of the second record. The later "two" is accepted, so upper
        // and lower case make different names.
        Type(dialog, 2187, "Two");
        ok(2187);
        // One above the largest service code, 255. The name is right by now, so the focus has to
        // go to the code.
        Type(dialog, 2186, "256");
        Type(dialog, 2187, "two");
        ok(2186);
        Type(dialog, 2186, "0x4E");
        ok(2186);
    });
    Click(form, 2184);
    ASSERT_EQ(seen.size(), 4u);
    // Covers the three refusals. The fourth OK succeeds, so there the dialog is closed and its
    // focus means nothing.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(seen[i].open) << i;
        EXPECT_TRUE(seen[i].focused) << i;
        EXPECT_EQ(seen[i].path, "20 01") << i;
    }
    EXPECT_EQ(seen[1].code + " " + seen[1].name, "0x4E Two");
    EXPECT_EQ(seen[2].code + " " + seen[2].name, "256 two");
    EXPECT_FALSE(seen[3].open);
    // The first caption comes from the dialog that was cancelled, the second from this one. The
    // boxes follow in the order in which OK was pressed.
    EXPECT_EQ(script.seen, (std::vector<std::string>{"Service Description", "Service Description",
                                                     "TARNO|Code/Name/Path can not be empty.",
                                                     "TARNO|Name must be unique.",
                                                     "TARNO|Field value is out of range (0-255)."}));
    EXPECT_EQ(Column(form, 2183, 2), (std::vector<std::string>{"One", "Two", "Three", "two"}));
    EXPECT_EQ(entry->m_serviceDescriptions.back()->m_strServiceCode, "0x4E");

    // Deleting the second renumbers those behind it.
    SelectRow(form, 2183, 1);
    // In the form 2187 is the Delete button, in the service description dialog it is the name
    // edit. An id has to be looked up in the widget it belongs to.
    Click(form, 2187);
    EXPECT_EQ(Column(form, 2183, 0),
              (std::vector<std::string>{"Service_Description1", "Service_Description2", "Service_Description3"}));
    EXPECT_EQ(Column(form, 2183, 2), (std::vector<std::string>{"One", "Three", "two"}));
    const std::string written = Written(frame);
    // The second keyword now holds code 0x4D and the name "Three", which belonged to
    // Service_Description3 before the deletion.
    EXPECT_EQ(Keyword(written, "Service_Description2"), "Service_Description2 = |0x4D,|\"Three\",|\"20 01\",|,|;");

    // A double click edits a record, which may keep its own name.
    script.ThenEdit([](QWidget* dialog) { Type(dialog, 2186, "0x4F"); });
    // Row 1 is "Three" after the deletion, so the code that becomes 0x4F is its 0x4D.
    DoubleClickRow(form, 2183, 1);
    EXPECT_EQ(entry->m_serviceDescriptions[1]->m_strServiceCode, "0x4F");
}

TEST_F(ObjectClassFormTest, TheFormTellsTheTranslationsOfEveryAddedAndDeletedRecord)
{
    CChildFrame* frame = OpenSections(kIdentity);
    ASSERT_NE(frame, nullptr);
    // This form is built directly on the document, outside the window's pane, so that the test can
    // read the requests it made through its services.
    ObjectClassForm form(*frame->GetDocument(), nullptr);
    // The form is initialised before it is given an item to show.
    form.OnInitialUpdate();
    ASSERT_TRUE(form.ShowItem(SectionOf(frame, 27)));
    SelectRow(&form, 2183, 0);
    Click(&form, 2187);
    ClickEditing(script, &form, 2184, [](QWidget* dialog) {
        Type(dialog, 2186, "0x4E");
        Type(dialog, 2187, "New");
        Type(dialog, 2189, "20 01");
    });
    const auto& requests = static_cast<RecordingFormServices&>(form.Services()).requests;
    // The number in front of the action is the record's index from 0. The first record is deleted
    // at 0; two are left at 0 and 1, so the new one is added at 2.
    EXPECT_EQ(requests, (std::vector<std::string>{"ServiceDescriptionsChanged Identity Class0 0 deleted",
                                                  "ServiceDescriptionsChanged Identity Class0 2 added"}));
}

TEST_F(ObjectClassFormTest, KeeperAndSchedulingWriteTheirCountsOnlyWithAValue)
{
    CChildFrame* frame = OpenSections("[Identity Class]\n        Revision = 1;\n        MaxInst = 2;\n\n"
                                      "[Keeper]\n        Revision = 1;\n\n"
                                      "[Scheduling]\n        Revision = 1;\n        MaxInst = 2;\n\n");
    ASSERT_NE(frame, nullptr);
    // All three sections get a comment for MaxInst, also [Keeper], which has no value for it, so
    // that the test can see where a comment depends on the value.
    for (int kind : {19, 20, 27})
        static_cast<ObjectClassSection*>(SectionOf(frame, kind))->GetClassEntry()->m_classComments[CKS_MaxInst].before =
            "max";
    auto* form = ShowClass(frame, 19);
    ASSERT_NE(form, nullptr);
    // [Keeper] has no MaxInst in the file, so its comment button is off although a comment is
    // stored. Typing a value switches the button on.
    EXPECT_FALSE(Enabled(form, 1847));
    EXPECT_TRUE(Enabled(form, 1845));
    Type(form, ObjectClassForm::kMaxInstId, "3");
    EXPECT_TRUE(Enabled(form, 1847));

    // Emptied in [Scheduling], its comments go; in [Identity Class] they stay.
    for (int kind : {20, 27}) {
        form = ShowClass(frame, kind);
        ASSERT_NE(form, nullptr);
        Type(form, ObjectClassForm::kMaxInstId, "");
        auto* entry = static_cast<ObjectClassSection*>(SectionOf(frame, kind))->GetClassEntry();
        // One check for both kinds: for 27 the button stays on and the comment stays "max", for 20
        // the button is off and the comment empty.
        EXPECT_EQ(Enabled(form, 1847), kind == 27) << kind;
        EXPECT_EQ(entry->m_classComments[CKS_MaxInst].before, kind == 27 ? "max" : "") << kind;
    }
}

TEST_F(ObjectClassFormTest, AdditionalEntryOpensTheDialogOfItsSection)
{
    CChildFrame* frame = OpenSections(kIdentity + "[Time Sync Class]\n        Revision = 1;\n\n"
                                                  "[CIP Security Class]\n        Revision = 1;\n\n"
                                                  "[Ingress Egress Class]\n        Revision = 1;\n"
                                                  "        Maintain_Existing_Connection = 0;\n\n");
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // Only the classes with keywords of their own offer the button; the others say why not. The
    // one form shows the classes in turn.
    for (int kind : {27, 84, 93, 115, 27}) {
        auto* shown = ShowClass(frame, kind);
        ASSERT_NE(shown, nullptr);
        auto* button = Find<QPushButton>(shown, ObjectClassForm::kAdditionalEntryId);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), kind != 27) << kind;
        EXPECT_EQ(button->toolTip(), kind == 27 ? QStringLiteral("No Addtional Entry Required.") : QString()) << kind;
    }
    auto* form = ShowClass(frame, 27);
    // Clicking the disabled button must open nothing and leave the document unmodified.
    Click(form, ObjectClassForm::kAdditionalEntryId);
    EXPECT_TRUE(script.seen.empty());
    EXPECT_FALSE(doc->IsModified());

    // [CIP Security Class]: the dialog changes the section in place, and OK keeps it.
    auto* security = static_cast<CIPSecurityClassSection*>(SectionOf(frame, 93));
    // The rules go straight into the section, in the order object code, service code, roles. Two
    // are needed so that one remains after the deletion.
    security->m_objectAuthorizations = {{"0x1", "0x4C", "0x0005", "", ""}, {"0x2", "0x0E", "0x0001", "", ""}};
    form = ShowClass(frame, 93);
    script.seen.clear();
    script.Then([](QWidget* dialog) {
        EXPECT_EQ(Column(dialog, 2364, 0), (std::vector<std::string>{"0x1", "0x2"}));
        SelectRow(dialog, 2364, 0);
        // Deletes the selected first rule, so "0x2" is what the section and the written file keep.
        Click(dialog, 2366);
        static_cast<QDialog*>(dialog)->accept();
    });
    Click(form, ObjectClassForm::kAdditionalEntryId);
    ASSERT_EQ(security->m_objectAuthorizations.size(), 1u);
    EXPECT_EQ(security->m_objectAuthorizations[0].m_strObjectCode, "0x2");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Keyword(Written(frame), "Object_Authorization"), "Object_Authorization =|0x2,0x0E,0x0001;");

    // [Ingress Egress Class]: the box switches the value.
    form = ShowClass(frame, 115);
    // Here 1354 is looked up in the dialog. The value starts as 0, so one click makes it 1.
    script.ThenEdit([](QWidget* dialog) { Click(dialog, 1354); });
    Click(form, ObjectClassForm::kAdditionalEntryId);
    EXPECT_TRUE(static_cast<IngressEgressSection*>(SectionOf(frame, 115))->m_bMaintainExistingConnection);
    EXPECT_EQ(Keyword(Written(frame), "Maintain_Existing_Connection"), "Maintain_Existing_Connection = 1;");
}

TEST_F(ObjectClassFormTest, EveryAdditionalEntryDialogIsCaptionedWithWhatItEdits)
{
    CChildFrame* frame = OpenSections("[Time Sync Class]\n        Revision = 1;\n\n"
                                      "[CIP Security Class]\n        Revision = 1;\n\n"
                                      "[Ingress Egress Class]\n        Revision = 1;\n\n");
    ASSERT_NE(frame, nullptr);
    for (int kind : {84, 93, 115}) {
        auto* form = ShowClass(frame, kind);
        ASSERT_NE(form, nullptr) << kind;
        // The steps open a further dialog for kind 93, so they have to run from the event loop of
        // the first one, where the script can still answer.
        ThenSteps([this, kind](QWidget* dialog) {
            // A rule of [CIP Security Class] is edited in a dialog of its own.
            if (kind == 93) {
                // Queued before the Add button is clicked, because that click opens the rule's
                // dialog and waits for it.
                script.Then([](QWidget* rule) { static_cast<QDialog*>(rule)->reject(); });
                Click(dialog, AdditionalCIPSecurity::kAddId);
            }
            static_cast<QDialog*>(dialog)->reject();
        });
        Click(form, ObjectClassForm::kAdditionalEntryId);
    }
    // The captions come in the order of opening, with the rule's caption behind the one of its
    // list. There is no box among them, so leaving the dialogs unchanged asks nothing.
    EXPECT_EQ(script.seen, (std::vector<std::string>{"Associated Interface Objects", "Object Authorization",
                                                     "Object Authorization Rule", "Maintain Existing Connection"}));
}

TEST_F(ObjectClassFormTest, CancelAndEscapePutBackWhatAnAdditionalEntryDialogChanged)
{
    // A case names the section, the change made while its dialog is open, and the way it is left:
    // by Escape or by the Cancel button.
    struct Case {
        int kind;
        std::function<void(QWidget*)> change;
        bool escape;
    };
    // The first case adds a path and then deletes the one from the file, so Cancel has to take
    // back both an addition and a deletion. For kind 93 the one rule is deleted, and for kind 115
    // the value goes from 1 to 0.
    const Case cases[] = {
        {84, [](QWidget* dialog) {
             Type(dialog, AdditionalTimeSync::kPathId, "20 F6 24 03");
             Click(dialog, AdditionalTimeSync::kAddId);
             SelectRow(dialog, AdditionalTimeSync::kListId, 0);
             Click(dialog, AdditionalTimeSync::kDeleteId);
         }, false},
        {84, [](QWidget* dialog) {
             Type(dialog, AdditionalTimeSync::kPathId, "20 F6 24 03");
             Click(dialog, AdditionalTimeSync::kAddId);
         }, true},
        {93, [](QWidget* dialog) {
             SelectRow(dialog, 2364, 0);
             Click(dialog, 2366);
         }, true},
        {115, [](QWidget* dialog) { Click(dialog, AdditionalIngressEgress::kMaintainId); }, false},
        {115, [](QWidget* dialog) { Click(dialog, AdditionalIngressEgress::kMaintainId); }, true},
    };
    // The path list has a line break and a comment behind it, so putting back the values alone
    // would not be enough if their comment were lost.
    CChildFrame* frame = OpenSections("[Time Sync Class]\n        Revision = 1;\n"
                                      "        AssociatedInterfaceObjects =\n                {\"20 F6 24 01\"};  $ paths\n\n"
                                      "[CIP Security Class]\n        Revision = 1;\n"
                                      "        Object_Authorization =\n                0x1,0x4C,0x0005;\n\n"
                                      "[Ingress Egress Class]\n        Revision = 1;\n"
                                      "        Maintain_Existing_Connection = 1;\n\n");
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // Taken once, before the first case. The cases share one document, so a change left behind by
    // one of them would also fail those that follow.
    const std::string saved = Written(frame);
    for (const Case& c : cases) {
        auto* form = ShowClass(frame, c.kind);
        ASSERT_NE(form, nullptr) << c.kind;
        script.Then([&c](QWidget* dialog) {
            c.change(dialog);
            if (c.escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                Click(dialog, IDCANCEL);
        });
        Click(form, ObjectClassForm::kAdditionalEntryId);
        EXPECT_EQ(Written(frame), saved) << c.kind << (c.escape ? " Escape" : " Cancel");
        EXPECT_FALSE(doc->IsModified()) << c.kind;
        // A cancelled dialog must leave no step in the history, or Undo would offer the user an
        // edit that did not happen.
        EXPECT_EQ(doc->History().Count(), 0u) << c.kind;
    }
}

TEST_F(ObjectClassFormTest, ATimeSyncPathTypedAndAddedIsAnEditTheCloseQuestionKnows)
{
    CChildFrame* frame = OpenSections("[Time Sync Class]\n        Revision = 1;\n\n");
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    auto* form = ShowClass(frame, 84);
    ASSERT_NE(form, nullptr);
    script.Then([](QWidget* dialog) {
        // Two paths are added and the first is deleted again, so the second remains and is
        // numbered 1.
        Type(dialog, 2298, "20 F6 24 01");
        Click(dialog, 2299);
        Type(dialog, 2298, "20 F6 24 02");
        Click(dialog, 2299);
        SelectRow(dialog, 2303, 0);
        Click(dialog, 2301);
        EXPECT_EQ(Column(dialog, 2303, 0), (std::vector<std::string>{"1"}));
        static_cast<QDialog*>(dialog)->accept();
    });
    Click(form, ObjectClassForm::kAdditionalEntryId);
    auto* timeSync = static_cast<TimeSyncClassSection*>(SectionOf(frame, 84));
    EXPECT_EQ(timeSync->m_associatedInterfaceObjects, (std::vector<std::string>{"20 F6 24 02"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Keyword(Written(frame), "AssociatedInterfaceObjects"), "AssociatedInterfaceObjects =||{\"20 F6 24 02\"};");
    // Cleared so that the question asked on closing is compared alone, without the dialog opened
    // above.
    script.seen.clear();
    // The answer is queued before the close, which asks its question while it runs. The question
    // comes because the path made the document modified.
    script.ThenBox(QMessageBox::No);
    frame->parentWidget()->close();
    Settle();
    EXPECT_EQ(script.seen, (std::vector<std::string>{"TARNO|Save changes to classes.eds ?"}));
}

// The paths are a list of values: Enter in the path adds it and leaves the dialog open, Move
// Down reorders the keyword's paths, and a path typed and not added is asked about on OK. The
// saved file changes in the keyword's line alone.
TEST_F(ObjectClassFormTest, ATimeSyncPathTypedIsAddedByEnterAndAskedAboutOnOk)
{
    CChildFrame* frame = OpenSections("[Time Sync Class]\n        Revision = 1;\n"
                                      "        AssociatedInterfaceObjects = \"20 F6 24 01\";\n\n");
    ASSERT_NE(frame, nullptr);
    // The text a save would write before the edit, kept for the comparison of lines at the end.
    const std::string before = Written(frame);
    auto* form = ShowClass(frame, 84);
    ASSERT_NE(form, nullptr);
    bool openAfterEnter = false;
    std::vector<std::string> afterEnter, afterMove;
    ModalDriver::SeenBox asked;
    script.Then([&](QWidget* dialog) {
        Type(dialog, AdditionalTimeSync::kPathId, "20 F6 24 03");
        QTest::keyClick(Find(dialog, AdditionalTimeSync::kPathId), Qt::Key_Return);
        // Accepting would set the dialog's result to 1, so being visible with a result of 0 shows
        // that Enter added the path and did not also press OK.
        openAfterEnter = dialog->isVisible() && static_cast<QDialog*>(dialog)->result() == 0;
        afterEnter = Column(dialog, AdditionalTimeSync::kListId, 1);
        // Row 0 is the path from the file; moving it down puts the added one in front.
        SelectRow(dialog, AdditionalTimeSync::kListId, 0);
        Click(dialog, AdditionalTimeSync::kMoveDownId);
        afterMove = Column(dialog, AdditionalTimeSync::kListId, 1);
        Type(dialog, AdditionalTimeSync::kPathId, "20 F6 24 05");
        // The question opens inside this answer: a driver of its own answers it.
        ModalDriver::AnswerBox(QMessageBox::Yes, &asked);
        Click(dialog, IDOK);
    });
    Click(form, ObjectClassForm::kAdditionalEntryId);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(afterEnter, (std::vector<std::string>{"20 F6 24 01", "20 F6 24 03"}));
    EXPECT_EQ(afterMove, (std::vector<std::string>{"20 F6 24 03", "20 F6 24 01"}));
    EXPECT_EQ(asked.text, QStringLiteral("Add the value you typed?"));
    auto* timeSync = static_cast<TimeSyncClassSection*>(SectionOf(frame, 84));
    // The answer Yes appends the typed path behind the two that were reordered, and OK then stores
    // all three.
    EXPECT_EQ(timeSync->m_associatedInterfaceObjects,
              (std::vector<std::string>{"20 F6 24 03", "20 F6 24 01", "20 F6 24 05"}));
    // The paths are written in one line, so that line is the whole difference between the two
    // texts.
    EXPECT_EQ(ChangedLines(before, Written(frame)),
              (std::vector<std::string>{"                {\"20 F6 24 03\",\"20 F6 24 01\",\"20 F6 24 05\"};"}));
}

// The attribute, service and service description lists show several rows in a form that
// scrolls already, and a row just added is in sight.
TEST_F(ObjectClassFormTest, TheListsShowSeveralRowsAndTheRowJustAdded)
{
    // Twelve ids, twice the six rows the list must be able to show, so that a row added at the end
    // lies outside the visible part unless the list scrolls to it.
    std::string attributes = "        Class_Attributes = 1";
    for (int id = 2; id <= 12; ++id)
        attributes += ", " + std::to_string(id);
    CChildFrame* frame = OpenSections("[Identity Class]\n        Revision = 1;\n" + attributes + ";\n\n");
    ASSERT_NE(frame, nullptr);
    auto* form = ShowClass(frame, 27);
    ASSERT_NE(form, nullptr);
    // Heights mean something after the window is shown and its layout has settled.
    form->window()->show();
    Settle();
    for (int id : {1854, ObjectClassBlock::kServiceListId}) {
        auto* list = Find<QTableWidget>(form, id);
        ASSERT_NE(list, nullptr);
        const int rowHeight = list->verticalHeader()->defaultSectionSize();
        // The viewport is the part that shows rows, without the header, so this asks for room for
        // six full rows.
        EXPECT_GE(list->viewport()->height(), 6 * rowHeight) << id;
    }
    auto* list = Find<QTableWidget>(form, 1854);
    Type(form, 1853, "13");
    Click(form, 1855);
    Settle();
    ASSERT_EQ(list->rowCount(), 13);
    // Row 12 counted from 0 is the thirteenth, the one just added. The rectangle is relative to
    // the viewport: a top below 0 or a bottom past its height would mean that part of the row is
    // out of sight.
    const QRect added = list->visualItemRect(list->item(12, 1));
    EXPECT_TRUE(added.top() >= 0 && added.bottom() < list->viewport()->height())
        << added.y() << " in " << list->viewport()->height();
}

// The fields of a class list are a list of values, alike for ids and services: Enter in the id
// edit or the code box adds the field, Move Down and Alt+Down order the fields, each action one
// step; a value typed and not added is asked about when another item is chosen.
TEST_F(ObjectClassFormTest, ClassListFieldsAreAddedByEnterAndOrderedByTheUser)
{
    using Strings = std::vector<std::string>;
    // The first three members are control ids: the edit or box for the value, the list, and the
    // Move Down button.
    struct Case {
        int value, list, moveDown;
        const char* typed;  // an id, or the item of the code box
        Strings added, moved;
        const char* listName;  // in the name of each step
        const char* keyword;
        const char* written;
    };
    const Case cases[] = {
        {1853, 1854, 2902, "5", {"1", "2", "5"}, {"2", "5", "1"}, "Class Attributes", "Class_Attributes", "Class_Attributes =|2,|5,|1;"},
        {1889, 1884, 2908, "0x10 - Set_Attribute_Single", {"0x05", "0x0E", "0x10"}, {"0x0E", "0x10", "0x05"},
         "Instance Services", "Instance_Services", "Instance_Services =|{0x0E,1,2},|0x10,|0x05;"},
    };
    for (const Case& c : cases) {
        CChildFrame* frame = OpenSections(kIdentity);
        ASSERT_NE(frame, nullptr);
        auto* form = ShowClass(frame, 27);
        ASSERT_NE(form, nullptr);
        auto* edit = Find(form, c.value);
        // Ids are typed into a line edit and services are chosen in a box, so the kind of control
        // decides how the value is entered. Enter then has to work in both.
        if (qobject_cast<QComboBox*>(edit))
            Choose(form, c.value, c.typed);
        else
            Type(form, c.value, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        Strings codes;
        // Cuts a row down to its code: a leading brace is skipped and four characters are taken,
        // so "{0x0E,1,2}" gives "0x0E". An id such as "5" is shorter and stays whole.
        for (const std::string& row : Column(form, c.list, 1))
            codes.push_back(row.substr(row.find_first_not_of('{'), 4));
        EXPECT_EQ(codes, c.added) << c.value;
        // The list had two fields, so the added one is field 3.
        EXPECT_EQ(frame->GetDocument()->History().UndoLabel(), "Add " + std::string(c.listName) + " field 3") << c.value;

        // The first field is moved down twice, by the button and by the key, without being
        // selected again: 1, 2, 5 becomes 2, 1, 5 and then 2, 5, 1. The selection therefore has to
        // follow the moved row.
        SelectRow(form, c.list, 0);
        Click(form, c.moveDown);
        QTest::keyClick(Find(form, c.list), Qt::Key_Down, Qt::AltModifier);
        codes.clear();
        for (const std::string& row : Column(form, c.list, 1))
            codes.push_back(row.substr(row.find_first_not_of('{'), 4));
        EXPECT_EQ(codes, c.moved) << c.value;
        // The label names the place the field moved from. The key took it from 2 to 3, so "field
        // 2" shows that this move is a step of its own, apart from the button's.
        EXPECT_EQ(frame->GetDocument()->History().UndoLabel(), "Move Down " + std::string(c.listName) + " field 2")
            << c.value;
        // A service moves as a whole: 0x0E still has its ids 1 and 2 in the first place.
        EXPECT_EQ(Keyword(Written(frame), c.keyword), c.written) << c.value;

        // Typed and not added: Cancel stays on the form, No drops it.
        form = ShowClass(frame, 27);
        // The value is entered without Enter, so it waits in the control and is not yet a field of
        // the list.
        if (qobject_cast<QComboBox*>(Find(form, c.value)))
            Choose(form, c.value, "0x01 - Get_Attributes_All");
        else
            Type(form, c.value, "9");
        script.seen.clear();
        script.ThenBox(QMessageBox::Cancel);
        // Choosing another item is what raises the question, and the queued Cancel has to keep the
        // class section shown.
        Show(frame, SectionOf(frame, kSectionKindFile));
        EXPECT_EQ(frame->GetFormItem(), SectionOf(frame, 27)) << c.value;
        EXPECT_EQ(script.seen, Strings{"TARNO|Add the value you typed?"}) << c.value;
        EXPECT_EQ(Keyword(Written(frame), c.keyword), c.written) << c.value;
        script.ThenBox(QMessageBox::No);
        // The same move again, now answered with No: the form leaves, and the keyword is written
        // as before, without the waiting value.
        Show(frame, SectionOf(frame, kSectionKindFile));
        EXPECT_EQ(frame->GetFormItem(), SectionOf(frame, kSectionKindFile)) << c.value;
        EXPECT_EQ(Keyword(Written(frame), c.keyword), c.written) << c.value;
    }
}
