// The dialogs of the object class forms on their own: the attribute ids of a service, the
// service description, and the rules of [CIP Security Class].

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "model/EDSComplexDataFieldSets.h"
#include "model/ServiceDescription.h"
#include "sections/objectclass/CIPSecurityClassSection.h"
#include "sections/objectclass/ui/AdditionalCIPSecurity.h"
#include "sections/objectclass/ui/AuxServiceAttributeID.h"
#include "sections/objectclass/ui/ServiceDescriptionDlg.h"

#include <QComboBox>
#include <QTest>
#include <QGroupBox>
#include <QTableWidget>

using namespace FormDriver;

namespace {

using Strings = std::vector<std::string>;

// Gives the tests numbered field sets and a way to run the attribute id dialog on them. The
// numbers in the comments tell which comment belongs to which element after ids were moved, added
// or dropped.
class ObjectClassDialogsTest : public ObjectClassFormFixture {
protected:
    // A field set of texts, each with the comments "b<n>" and "a<n>".
    static EDSComplexDataFieldSets Set(const Strings& texts)
    {
        // Counting starts at 1 with the code: {"0x0E", "1"} gives the code "b1" and "a1", and the
        // id "b2" and "a2".
        EDSComplexDataFieldSets set;
        for (size_t n = 0; n < texts.size(); ++n)
            set.AddItem(texts[n], "b" + std::to_string(n + 1), "a" + std::to_string(n + 1));
        return set;
    }

    // Runs the attribute id dialog on set in its mode; during runs while it is open, then OK.
    int RunAttributeIds(Host& host, EDSComplexDataFieldSets& set, std::function<void(QWidget*)> during)
    {
        // The dialog works on the caller's set through a pointer, so the set has to outlive the
        // run. Set and mode are given before DoModal, because the dialog opens with them, and the
        // steps are queued before it, because DoModal returns after the dialog has closed.
        AuxServiceAttributeID dialog(host);
        dialog.m_pFieldSet = &set;
        dialog.m_nMode = ServiceFields::ModeOf(set);
        ThenSteps(std::move(during));
        return dialog.DoModal();
    }
};

}  // namespace

TEST_F(ObjectClassDialogsTest, AServiceWithIdsOpensInTheirModeAndEveryModeKeepsTheCode)
{
    CChildFrame* frame = OpenSections("");
    ASSERT_NE(frame, nullptr);
    Host& host = frame->GetDocument()->GetHost();
    struct Case {
        int radio;
        Strings strings;
    };
    // All cases start from one list of two ids with comments. Code alone ends without comments,
    // "*" replaces both ids and has no comments of its own, and the listed mode leaves all three
    // elements as they were.
    const Case cases[] = {
        {AuxServiceAttributeID::kCodeOnlyId, {"0x0E", "", ""}},
        {AuxServiceAttributeID::kEveryAttributeId, {"0x0E", "b1", "a1", "*", "", ""}},
        {AuxServiceAttributeID::kListedAttributesId, {"0x0E", "b1", "a1", "1", "b2", "a2", "2", "b3", "a3"}},
    };
    for (const Case& c : cases) {
        // A new set for each case, since the dialog's OK writes the chosen mode into it.
        EDSComplexDataFieldSets set = Set({"0x0E", "1", "2"});
        Strings numbers, ids;
        bool listed = false;
        std::string group;
        EXPECT_EQ(RunAttributeIds(host, set,
                                  [&](QWidget* dialog) {
                                      // Group, mode and rows are read before the radio button is
                                      // clicked, so they show the state in which the dialog
                                      // opened.
                                      group = Find<QGroupBox>(dialog, AuxServiceAttributeID::kGroupId)
                                                  ->title()
                                                  .toStdString();
                                      listed = Checked(dialog, AuxServiceAttributeID::kListedAttributesId);
                                      numbers = Column(dialog, AuxServiceAttributeID::kListId, 0);
                                      ids = Column(dialog, AuxServiceAttributeID::kListId, 1);
                                      Click(dialog, c.radio);
                                  }),
                  IDOK);
        EXPECT_EQ(group, "Service ID: 0x0E");
        EXPECT_TRUE(listed);
        // The rows carry the position of a field in the whole set. The code is field 1, so the
        // first id is numbered 2.
        EXPECT_EQ(numbers, (Strings{"2", "3"}));
        EXPECT_EQ(ids, (Strings{"1", "2"}));
        EXPECT_EQ(set.Strings(), c.strings) << c.radio;
    }
    // The code alone opens with its list off and its comments gone.
    EDSComplexDataFieldSets alone = Set({"0x0E"});
    // Starts as true, so that the check below also fails if the steps did not run.
    bool listEnabled = true;
    RunAttributeIds(host, alone, [&](QWidget* dialog) {
        // Joined with "or": the flag becomes false when both the list and its Add button are off.
        listEnabled = Enabled(dialog, AuxServiceAttributeID::kListId) || Enabled(dialog, AuxServiceAttributeID::kAddId);
    });
    EXPECT_FALSE(listEnabled);
    EXPECT_EQ(alone.Strings(), (Strings{"0x0E", "", ""}));
}

TEST_F(ObjectClassDialogsTest, AnAttributeIdIsANumberOfThreeNotations)
{
    // The two runs differ in the boxes alone: expert mode refuses the same ids but shows no
    // message.
    for (int expert : {0, 1}) {
        CChildFrame* frame = OpenSections("", expert ? "expert.eds" : "plain.eds");
        ASSERT_NE(frame, nullptr);
        Host& host = frame->GetDocument()->GetHost();
        app.m_settings.expertMode = expert;
        EDSComplexDataFieldSets set = Set({"0x0E", "1"});
        Strings rows;
        script.seen.clear();
        RunAttributeIds(host, set, [&rows](QWidget* dialog) {
            // The valid id is stored as typed, not turned into 5. The other two are a negative
            // number and a number with a letter behind it.
            for (const char* id : {"0b101", "-1", "1a"}) {
                Type(dialog, AuxServiceAttributeID::kAttributeId, id);
                Click(dialog, AuxServiceAttributeID::kAddId);
            }
            rows = Column(dialog, AuxServiceAttributeID::kListId, 1);
        });
        EXPECT_EQ(rows, (Strings{"1", "0b101"}));
        // GetText counts from 1: the code is field 1, the id "1" is field 2 and the added id is
        // field 3.
        EXPECT_EQ(set.GetText(3), "0b101");
        // The script records a message box as its title, a bar and its text, and a dialog by its
        // caption alone.
        const std::string refused = "Error|Attribtue ID is not a valid positive number.";
        // Without expert mode the box comes twice, once for "-1" and once for "1a".
        const Strings seen = expert ? Strings{"Service - Edit Associate Attribute IDs"}
                                    : Strings{"Service - Edit Associate Attribute IDs", refused, refused};
        EXPECT_EQ(script.seen, seen) << expert;
    }
}

// The ids are a list of values: Enter in the id edit adds the id and leaves the dialog open,
// Move Up orders the ids with their comments, and an id typed and not added is asked about on OK.
TEST_F(ObjectClassDialogsTest, AnIdTypedIsAddedByEnterOrderedAndAskedAboutOnOk)
{
    CChildFrame* frame = OpenSections("");
    ASSERT_NE(frame, nullptr);
    EDSComplexDataFieldSets set = Set({"0x0E", "1"});
    bool openAfterEnter = false;
    Strings afterEnter, afterMove;
    EXPECT_EQ(RunAttributeIds(frame->GetDocument()->GetHost(), set,
                              [&](QWidget* dialog) {
                                  Type(dialog, AuxServiceAttributeID::kAttributeId, "7");
                                  // The key goes to the edit itself, as when the user types there.
                                  // The dialog's visibility is read right after it, because Enter
                                  // in a dialog can also press the default button and close it.
                                  QTest::keyClick(Find(dialog, AuxServiceAttributeID::kAttributeId), Qt::Key_Return);
                                  openAfterEnter = dialog->isVisible();
                                  afterEnter = Column(dialog, AuxServiceAttributeID::kListId, 1);
                                  // Row 1 is the second row, the "7" just added; moving it up puts
                                  // it in front of "1".
                                  SelectRow(dialog, AuxServiceAttributeID::kListId, 1);
                                  Click(dialog, AuxServiceAttributeID::kMoveUpId);
                                  afterMove = Column(dialog, AuxServiceAttributeID::kListId, 1);
                                  // With no row selected, the "9" is typed as a new value.
                                  Find<QTableWidget>(dialog, AuxServiceAttributeID::kListId)->clearSelection();
                                  Type(dialog, AuxServiceAttributeID::kAttributeId, "9");
                                  // The answer is queued before OK is clicked, because the
                                  // question opens inside that click.
                                  script.ThenBox(QMessageBox::Yes);
                                  Click(dialog, IDOK);
                              }),
              IDOK);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(afterEnter, (Strings{"1", "7"}));
    EXPECT_EQ(afterMove, (Strings{"7", "1"}));
    EXPECT_EQ(script.seen, (Strings{"Service - Edit Associate Attribute IDs", "TARNO|Add the value you typed?"}));
    // The "1" keeps "b2" and "a2" although it is now the third field, so the comments moved with
    // it. The typed ids have none, and "9", added by the answer Yes, comes last.
    EXPECT_EQ(set.Strings(), (Strings{"0x0E", "b1", "a1", "7", "", "", "1", "b2", "a2", "9", "", ""}));
}

TEST_F(ObjectClassDialogsTest, TheServiceDescriptionDialogOffersDataAndKeepsConfirmedFieldComments)
{
    // Both assemblies get the same data, so their names are all that sets them apart: the request
    // box below offers AssemExa1 and leaves out Assem2.
    const std::string assem = "\"In\", \"20 04 24 64 30 03\", 4, 0x0000, , , 8, 0;\n";
    CChildFrame* frame = OpenSections("[Params]\n"
                                      "        Param3 = 0,,,0x0000,0xC7,2,\"p\",\"\",\"\",0,1,0;\n"
                                      "[Assembly]\n"
                                      "        AssemExa1 = " + assem +
                                      "        Assem2 = " + assem);
    ASSERT_NE(frame, nullptr);
    ServiceDescription record;
    record.m_strResponseData = "typed";
    ServiceDescriptionDlg dialog(frame->GetDocument()->GetHost());
    dialog.m_pRecord = &record;
    dialog.m_pDocument = frame->GetDocument();
    // The record is loaded by hand after the pointers are set; the response text read below shows
    // that it reached the dialog.
    dialog.LoadFromRecord();
    Strings offered, response;
    script.Then([&](QWidget* shown) {
        offered = Items(shown, ServiceDescriptionDlg::kRequestId);
        response = {Text(shown, ServiceDescriptionDlg::kResponseId)};
        Choose(shown, ServiceDescriptionDlg::kRequestId, "Param3");
        // The steps close the dialog themselves, after a choice was made in it, which gives the
        // IDCANCEL expected below.
        static_cast<QDialog*>(shown)->reject();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(offered, (Strings{"AssemExa1", "Param3"}));
    EXPECT_EQ(response, (Strings{"typed"}));

    // A field's comment, confirmed, is the record's at once: Cancel keeps it.
    AnswerComment(script, nullptr, "name before", "name behind");
    // The comment's answer is queued before the click, since the click opens the comment dialog.
    // The service description dialog can be clicked without being run modally.
    Click(&dialog, ServiceDescriptionDlg::kNameCommentId);
    EXPECT_EQ(record.m_serviceNameComments.before, "name before");
    EXPECT_EQ(record.m_serviceNameComments.behind, "name behind");
    // The comments of the keyword line wait for the dialog's OK.
    AnswerComment(script, nullptr, "line before", "");
    Click(&dialog, ServiceDescriptionDlg::kKeywordCommentId);
    // The comment of the keyword line lands in m_edit, the dialog's working copy, while the record
    // stays as it was.
    EXPECT_EQ(record.m_keywordComments.before, "");
    EXPECT_EQ(dialog.m_edit.m_keywordComments.before, "line before");
}

TEST_F(ObjectClassDialogsTest, APathThatCannotBeEditedAsALinkPathIsRefusedWithOneBox)
{
    CChildFrame* frame = OpenSections("");
    ASSERT_NE(frame, nullptr);
    // A symbol is refused as no link path; a path that does not decode, with the reason the
    // decoding gave.
    const std::pair<const char*, const char*> cases[] = {
        {"91 03 61 62 63 00", "TARNO|Link Path is invalid and/or cannot be decoded by this version of TARNO."},
        {"20 0 24 01",
         "TARNO|A CIP path shall consist of groups of two adjacent hexadecimal characters separated by spaces."},
    };
    // The second path has a group of one digit, "0", among groups of two, which the message of its
    // box names as the reason.
    for (const auto& [path, box] : cases) {
        ServiceDescription record;
        ServiceDescriptionDlg dialog(frame->GetDocument()->GetHost());
        dialog.m_pRecord = &record;
        dialog.LoadFromRecord();
        Type(&dialog, ServiceDescriptionDlg::kPathId, path);
        // Cleared for each case, so that the comparison below proves exactly one box and no link
        // path dialog behind it.
        script.seen.clear();
        Click(&dialog, ServiceDescriptionDlg::kPathEditId);
        EXPECT_EQ(script.seen, Strings{box}) << path;
        // A refusal leaves the typed path in the edit, where the user can correct it.
        EXPECT_EQ(Text(&dialog, ServiceDescriptionDlg::kPathId), path);
    }
}

TEST_F(ObjectClassDialogsTest, ARuleTakesItsCodesInHexadecimalAndItsRolesAsBits)
{
    CChildFrame* frame = OpenSections("[CIP Security Class]\n        Revision = 1;\n\n");
    ASSERT_NE(frame, nullptr);
    auto* section = static_cast<CIPSecurityClassSection*>(SectionOf(frame, 93));
    AdditionalCIPSecurity dialog(frame->GetDocument()->GetHost());
    // The dialog edits the rules of this section directly. It is not run here: its buttons are
    // clicked, and the section is looked at after each click.
    dialog.m_pSection = section;
    // An empty code is refused, and the rule's dialog stays open until it is cancelled.
    ThenSteps([](QWidget* detail) {
        // The service code alone is typed and the object code stays empty. ThenSteps is used
        // because the OK below opens a message box, which the script has to answer while these
        // steps still run.
        Type(detail, 1027, "4C");
        static_cast<QDialog*>(detail)->accept();
        EXPECT_TRUE(detail->isVisible());
        // Closes the rule's dialog before the steps end, because ThenSteps would press OK once
        // more on a dialog still visible.
        static_cast<QDialog*>(detail)->reject();
    });
    Click(&dialog, AdditionalCIPSecurity::kAddId);
    // A rule that was refused and then cancelled leaves no empty entry behind and does not count
    // as a change.
    EXPECT_TRUE(section->m_objectAuthorizations.empty());
    EXPECT_FALSE(dialog.m_bChanged);
    script.ThenEdit([](QWidget* detail) {
        // The object code is typed without a prefix and stored as "0x1". The two boxes clicked
        // below give the roles together: 0x0001 + 0x0004 = 0x0005, written with four digits.
        Type(detail, 2367, "1");
        Type(detail, 1027, "0x4C");
        Click(detail, 1354);
        Click(detail, 1356);
        EXPECT_FALSE(Enabled(detail, 1360));
    });
    Click(&dialog, AdditionalCIPSecurity::kAddId);
    ASSERT_EQ(section->m_objectAuthorizations.size(), 1u);
    const ObjectAuthorization& rule = section->m_objectAuthorizations[0];
    EXPECT_EQ(rule.m_strObjectCode + " " + rule.m_strServiceCode + " " + rule.m_strRoles, "0x1 0x4C 0x0005");
    EXPECT_TRUE(dialog.m_bChanged);
    EXPECT_EQ(Column(&dialog, AdditionalCIPSecurity::kListId, 1), (Strings{"0x4C"}));
    EXPECT_EQ(script.seen, (Strings{"Object Authorization Rule", "TARNO|Please enter a valid hexadecimal number",
                                   "Object Authorization Rule"}));

    // The rules are written in the list's order, which Move Up sets; the Delete key deletes.
    script.ThenEdit([](QWidget* detail) {
        Type(detail, 2367, "2");
        Type(detail, 1027, "0x4D");
    });
    Click(&dialog, AdditionalCIPSecurity::kAddId);
    // The new rule 0x4D is in the second row. Moving it up has to change the section's vector as
    // well as the table, hence the two checks below.
    SelectRow(&dialog, AdditionalCIPSecurity::kListId, 1);
    Click(&dialog, AdditionalCIPSecurity::kMoveUpId);
    EXPECT_EQ(Column(&dialog, AdditionalCIPSecurity::kListId, 1), (Strings{"0x4D", "0x4C"}));
    EXPECT_EQ(section->m_objectAuthorizations[0].m_strServiceCode, "0x4D");
    // No row is selected anew: the selection went up with the moved rule, so Delete removes 0x4D
    // and 0x4C is left.
    QTest::keyClick(Find(&dialog, AdditionalCIPSecurity::kListId), Qt::Key_Delete);
    ASSERT_EQ(section->m_objectAuthorizations.size(), 1u);
    EXPECT_EQ(section->m_objectAuthorizations[0].m_strServiceCode, "0x4C");
}
