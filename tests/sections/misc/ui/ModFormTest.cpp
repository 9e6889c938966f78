// The [Modular] form: a chassis or a module, the racks through the rack dialog, and the rules
// it keeps when the user edits (never when it only shows the section).

#include "sections/misc/ui/MiscFormFixture.h"

#include "document/EditHistory.h"
#include "document/ItemCommands.h"
#include "editors/ui/AuxPathDlg.h"
#include "sections/misc/ModEntry.h"
#include "sections/misc/ModSection.h"
#include "sections/misc/ui/EditRackDlg.h"
#include "sections/misc/ui/ModForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace FormDriver;
using F = ModForm;

namespace {

// Two parameters for the slot display rule to choose from; the list offers them as keyword and
// name, such as "Param1 - Slots".
const std::string kParams = "[Params]\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"Slots\",\"\",\"\",0,100,5;\n"
                            "        Param2 = 0,,,0x0000,0xC7,2,\"Other\",\"\",\"\",0,100,5;\n";

// A module against the slot-0 rule both ways: its rack allows slot 0 and it has ExternalID.
const std::string kSlotZeroModule = "[Modular]\n"
                                    "        Width = 1;\n"
                                    "        Rack1 = 1,2,3,4,5,,,,0,2;\n"
                                    "        ExternalID = \"01 02\";\n";

// The racks differ in their legal slots alone, the last field, so that column tells them apart.
// Rack1 (0,1) is the one that allows slot 0, and the Query depends on it: deleting Rack1 makes the
// Query illegal, deleting another rack would not.
const std::string kThreeRacks = "[Modular]\n"
                                "        Width = 2;\n"
                                "        Rack1 = 1,2,3,4,5,,,,0,1;\n"
                                "        Rack2 = 1,2,3,4,5,,,,2;\n"
                                "        Rack3 = 1,2,3,4,5,,,,3;\n"
                                "        Query = \"20 01 24 01\", 0x01, 2, \"00 00\";\n";

// The trailing comment is there to see that it survives each change of the value before it.
const std::string kChassis = "[Modular]\n"
                             "        DefineSlotsInRack = 4;\n"
                             "        SlotDisplayRule = Param1;  $ rule\n";

// Notices are compared as the script records them: title, "|", text.
const std::string kRemovedExternalID =
    "TARNO|ExternalID will be removed from the EDS, as the Module may be placed into slot 0.";

// The column of the rack list that shows the legal slots.
constexpr int kLegalSlots = 5;

// Keeps the [Modular] section next to the form, so that a test can compare what the form shows
// with the entry behind it and with the bytes a save writes.
class ModFormTest : public MiscFormFixture {
protected:
    // Gives null when the document does not open, the section is missing or the form does not
    // show, so one ASSERT_NE on the result covers all three.
    F* OpenModular(const std::string& sections)
    {
        if (!OpenSections(sections))
            return nullptr;
        m_section = SectionOf(kSectionKindModular);
        return m_section ? ShowForm<F>(m_section) : nullptr;
    }
    // Valid only once OpenModular has found the section, as m_section is null before. The entry is
    // asked for anew at each call, so no test holds a pointer to it across an edit.
    ModEntry* Entry() const { return dynamic_cast<ModSection*>(m_section)->GetModEntry(); }

    Section* m_section = nullptr;
};

}  // namespace

TEST_F(ModFormTest, ShowingChangesNothingTheFirstEditKeepsTheSlotZeroRule)
{
    F* form = OpenModular(kSlotZeroModule);
    ASSERT_NE(form, nullptr);
    // The section breaks the slot-0 rule from the start. If the form enforced the rule while
    // filling its fields, opening a file would already alter it, and this check would fail.
    ExpectShowingChangesNothing(m_frame, {m_section});
    // The check shows forms in the same frame, so the form is shown again and its pointer renewed
    // before it is used.
    form = ShowForm<F>(m_section);
    EXPECT_TRUE(Checked(form, F::kModuleId));
    EXPECT_TRUE(Checked(form, F::kExternalIDBoxId));
    EXPECT_EQ(Text(form, F::kExternalIDId), "01 02");
    EXPECT_EQ(Column(form, F::kRackListId, 0), (Strings{"Rack1"}));
    EXPECT_EQ(Column(form, F::kRackListId, kLegalSlots), (Strings{"0,2"}));
    // A module that may go into slot 0 takes the Query keywords, not ExternalID.
    EXPECT_FALSE(Enabled(form, F::kExternalIDBoxId));
    // The Query box can be ticked, but its path stays disabled as long as the box is not. The slot
    // count is disabled because it belongs to a chassis.
    EXPECT_TRUE(Enabled(form, F::kQueryBoxId));
    EXPECT_FALSE(Enabled(form, F::kQueryPathId));
    EXPECT_FALSE(Enabled(form, F::kSlotsInRackId));
    // The keyword is still written although its box is disabled: a disabled box does not mean a
    // removed value.
    EXPECT_NE(Written("[Modular]").find("ExternalID"), std::string::npos);

    // The edit has nothing to do with ExternalID. Any rule left broken by the file is settled with
    // the first change, with a notice to the user.
    Type(form, F::kSlotsConsumedId, "2");
    EXPECT_EQ(script.seen.back(), kRemovedExternalID);
    EXPECT_FALSE(Checked(form, F::kExternalIDBoxId));
    // Both the typed width and the removal are in the saved text; the rack with its legal slot 0
    // is what the rule goes by and stays.
    EXPECT_EQ(Written("[Modular]"), "[Modular]|Width = 2;|Rack1 =|1,2,3,4,5,,,,|0,2;");
}

TEST_F(ModFormTest, AModuleThatMayNotGoIntoSlotZeroLosesItsQueryKeywordsWithTheirNotices)
{
    // The counterpart of kSlotZeroModule: the legal slots are 1 and 2, so the three keywords below
    // the rack have no place here.
    F* form = OpenModular("[Modular]\n"
                          "        Width = 1;\n"
                          "        Rack1 = 1,2,3,4,5,,,,1,2;\n"
                          "        GenericID = \"01\";\n"
                          "        ExternalIDExactMatch = No;\n"
                          "        Query = \"20 01\", 0x01, 1, \"00\";\n");
    ASSERT_NE(form, nullptr);
    ExpectShowingChangesNothing(m_frame, {m_section});
    form = ShowForm<F>(m_section);
    EXPECT_TRUE(Checked(form, F::kNoId));
    const size_t before = script.seen.size();
    // The comment dialog is accepted without a change in it. That counts as an edit and is enough
    // to apply the rule.
    ClickEditing(script, form, F::kHeaderCommentId, [](QWidget*) {});
    // Cuts out what the script saw since the click: the dialog first, then one notice for each
    // removed keyword. Comparing the whole list also fixes their order and rules out further
    // notices.
    EXPECT_EQ(Strings(script.seen.begin() + static_cast<long>(before), script.seen.end()),
              (Strings{"Comment",
                       "TARNO|The Query entry will be removed from the EDS, as the Module may not be placed into slot 0.",
                       "TARNO|GenericID will be removed from the EDS, as the Module may not be placed into slot 0.",
                       "TARNO|ExternalIDExactMatch will be removed from the EDS, as the Module may not be placed into "
                       "slot 0."}));
    EXPECT_EQ(Written("[Modular]"), "[Modular]|Width = 1;|Rack1 =|1,2,3,4,5,,,,|1,2;");
    EXPECT_FALSE(Checked(form, F::kQueryBoxId));
    EXPECT_FALSE(Enabled(form, F::kQueryBoxId));
    // The two boxes trade places against the slot-0 module: there the Query box was enabled and
    // this one was not.
    EXPECT_TRUE(Enabled(form, F::kExternalIDBoxId));

    // ExternalID is the module's now.
    Click(form, F::kExternalIDBoxId);
    // The box has to be ticked first, as the text field belongs to it.
    Type(form, F::kExternalIDId, "0A");
    EXPECT_EQ(Written("[Modular]"), "[Modular]|Width = 1;|Rack1 =|1,2,3,4,5,,,,|1,2;|ExternalID = \"0A\";");
}

TEST_F(ModFormTest, TheModeChangesOnlyAfterYesAndDiscardsTheOtherMode)
{
    F* form = OpenModular(kParams + kChassis);
    ASSERT_NE(form, nullptr);
    ExpectShowingChangesNothing(m_frame, {m_section});
    form = ShowForm<F>(m_section);
    EXPECT_TRUE(Checked(form, F::kChassisId));
    EXPECT_EQ(Text(form, F::kSlotsInRackId), "4");
    EXPECT_TRUE(Checked(form, F::kSlotDisplayRuleBoxId));
    EXPECT_EQ(Text(form, F::kSlotDisplayRuleId), "Param1 - Slots");
    EXPECT_EQ(Items(form, F::kSlotDisplayRuleId), (Strings{"<None>", "Param1 - Slots", "Param2 - Other"}));

    const std::string question = "TARNO|WARNING: All values in this section will be deleted.\n\nDo you want to continue?";
    // No has to undo the click itself: the radio button was pressed, so the form sets the choice
    // back to chassis, and the entry keeps its 4 slots.
    ClickAnswering(script, form, F::kModuleId, QMessageBox::No);
    EXPECT_EQ(script.seen.back(), question);
    EXPECT_TRUE(Checked(form, F::kChassisId));
    EXPECT_FALSE(Checked(form, F::kModuleId));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Entry()->m_nSlotsInRack, 4u);

    // "<None>" keeps the keyword without a target.
    Choose(form, F::kSlotDisplayRuleId, "<None>");
    // The comment stays in its column while the value changes length: 19 characters and 13 blanks
    // here, 25 characters and 7 blanks with Param2 below, 32 both times.
    EXPECT_EQ(Written("[Modular]"), "[Modular]|DefineSlotsInRack = 4;|SlotDisplayRule = ;             $ rule");
    Choose(form, F::kSlotDisplayRuleId, "Param2 - Other");
    EXPECT_EQ(Written("[Modular]"), "[Modular]|DefineSlotsInRack = 4;|SlotDisplayRule = Param2;       $ rule");

    ClickAnswering(script, form, F::kModuleId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(), question);
    EXPECT_TRUE(Checked(form, F::kModuleId));
    // A reference has two ends: the rule's target in this entry, and the link kept at the
    // parameter. Both must go, or Param2 would still count as used by a rule that no longer
    // exists.
    EXPECT_EQ(Entry()->GetSlotDisplayRule(), nullptr);
    EXPECT_TRUE(EntryOf(kSectionKindParams, "Param2")->m_links.empty());
    EXPECT_FALSE(Enabled(form, F::kSlotsInRackId));
    EXPECT_TRUE(Enabled(form, F::kSlotsConsumedId));
    // A module without racks: the check will say so.
    EXPECT_EQ(Written("[Modular]"), "[Modular]|Width = ;");
}

TEST_F(ModFormTest, RacksAreAddedInsertedEditedAndDeletedThroughTheirDialog)
{
    F* form = OpenModular(kThreeRacks);
    ASSERT_NE(form, nullptr);
    // Returns the filling of the rack dialog as a function for the script to run later. The two
    // pointers are copied into it, and they point to string literals, so they outlive this call.
    // The fields not typed here stay empty.
    auto fill = [](const char* vendor, const char* legal) {
        return [vendor, legal](QWidget* modal) {
            Type(modal, EditRackDlg::kVendorID, vendor);
            Type(modal, EditRackDlg::kLegalSlots, legal);
        };
    };
    EXPECT_FALSE(Enabled(form, F::kEditRackId));

    // Before Rack2 of three: the new record is Rack2, the old Rack2 and Rack3 move on.
    SelectRow(form, F::kRackListId, 1);
    EXPECT_TRUE(Enabled(form, F::kEditRackId));
    std::string label;
    // The answer is queued before the click, since the click does not return while the modal
    // dialog is open. The label is read inside the answer because the dialog is there only then;
    // the reference to it holds, as the click ends within this test.
    script.ThenEdit([&label, fill](QWidget* modal) {
        label = Text(modal, EditRackDlg::kLabelId);
        fill("9", "4, 5")(modal);
    });
    Click(form, F::kInsertRackId);
    EXPECT_EQ(label, "Rack2");
    EXPECT_EQ(Column(form, F::kRackListId, 0), (Strings{"Rack1", "Rack2", "Rack3", "Rack4"}));
    // The new record stands at the selected row, and the racks from there on move down with their
    // values: slot 2 belonged to Rack2 and now to Rack3.
    EXPECT_EQ(Column(form, F::kRackListId, kLegalSlots), (Strings{"0,1", "4, 5", "2", "3"}));
    // An insert leaves no rack selected, so the buttons that need one are off again and the next
    // step has to select its row.
    EXPECT_FALSE(Enabled(form, F::kEditRackId));
    EXPECT_TRUE(Doc()->IsModified());
    const std::string written = Written("[Modular]");
    // Vendor 9 is followed by eight commas, that is seven empty fields, before the legal slots.
    // The untouched racks keep their fields under their new numbers.
    EXPECT_NE(written.find("Rack2 =|9,,,,,,,,|4, 5;|Rack3 =|1,2,3,4,5,,,,|2;|Rack4"), std::string::npos) << written;

    // Edit takes the blanks out; Cancel after comment edits leaves the record as it was.
    SelectRow(form, F::kRackListId, 1);
    // Accepted without typing: passing through the dialog alone turns "4, 5" into "4,5".
    ClickEditing(script, form, F::kEditRackId, [](QWidget*) {});
    EXPECT_EQ(Column(form, F::kRackListId, kLegalSlots), (Strings{"0,1", "4,5", "2", "3"}));
    SelectRow(form, F::kRackListId, 0);
    // This answer closes the dialog by itself, with reject, so the typed 77 has to be thrown away.
    script.Then([](QWidget* modal) {
        Type(modal, EditRackDlg::kVendorID, "77");
        // The comment editor opens once this answer is over, so that the script answers it too.
        QTimer::singleShot(0, modal, [modal] {
            Click(modal, 1194);
            qobject_cast<QDialog*>(modal)->reject();
        });
    });
    // Queued behind the answer for the rack dialog, because the comment editor opens from within
    // that dialog and so comes second.
    AnswerComment(script, nullptr, "vendor", nullptr);
    Click(form, F::kEditRackId);
    // Neither the vendor nor the comment has reached the record. Comments made in the rack dialog
    // take effect with its acceptance, not when the comment editor is closed.
    EXPECT_EQ(Entry()->m_racks[0].m_strVendorID, "1");
    EXPECT_EQ(Entry()->m_racks[0].m_comments[RackRecord::kVendorID].before, "");

    // Deleting the only rack that allows slot 0 takes the Query away: the module may not go there.
    EXPECT_TRUE(Entry()->m_bHasQuery);
    // Row 0 is the rack with 0,1. The racks left allow 4,5 and 2 and 3, so slot 0 is no longer
    // possible.
    SelectRow(form, F::kRackListId, 0);
    Click(form, F::kDeleteRackId);
    EXPECT_EQ(script.seen.back(),
              "TARNO|The Query entry will be removed from the EDS, as the Module may not be placed into slot 0.");
    EXPECT_FALSE(Entry()->m_bHasQuery);
    // Add keeps the blanks as typed.
    script.ThenEdit(fill("5", "0, 3"));
    Click(form, F::kAddRackId);
    EXPECT_EQ(Column(form, F::kRackListId, kLegalSlots), (Strings{"4,5", "2", "3", "0, 3"}));

    // The racks below move up after each deletion, so row 0 is the next one every time: four
    // rounds for the four racks. The row is selected anew in each round, as a deletion leaves none
    // selected.
    for (int left = 4; left > 0; --left) {
        SelectRow(form, F::kRackListId, 0);
        Click(form, F::kDeleteRackId);
    }
    EXPECT_TRUE(Column(form, F::kRackListId, 0).empty());
    // The last rack takes its keyword with it, and the width is not touched.
    EXPECT_EQ(Written("[Modular]"), "[Modular]|Width = 2;");
}

// A rack reads as the chassis it names: vendor, product type, product code and revision beside
// its legal slots. The racks are numbered by their order, which Move Up and Down set (one step
// each), the Delete key deletes the selected rack, and Insert with no rack selected adds one
// behind the others.
TEST_F(ModFormTest, RacksShowTheirChassisAndTheUserSetsTheirOrder)
{
    // Rack1 has a major and a minor revision (2 and 5), Rack2 just a major one (1). Numbers stand
    // in hexadecimal in one and in decimal in the other, to see that the list shows them as
    // written.
    F* form = OpenModular("[Modular]\n"
                          "        Width = 1;\n"
                          "        Rack1 = 1,0x6C,0x149,2,5,,,,1,2;\n"
                          "        Rack2 = 7,12,300,1,,,,,3;\n");
    ASSERT_NE(form, nullptr);
    // One inner list for each column, from top to bottom. The fields 2 and 5 share a column as
    // "2.5"; without a minor revision no point is shown, just "1".
    const std::vector<Strings> shown = {{"Rack1", "Rack2"}, {"1", "7"},   {"0x6C", "12"},
                                        {"0x149", "300"},   {"2.5", "1"}, {"1,2", "3"}};
    for (int column = 0; column < static_cast<int>(shown.size()); ++column)
        EXPECT_EQ(Column(form, F::kRackListId, column), shown[static_cast<size_t>(column)]) << column;

    SelectRow(form, F::kRackListId, 1);
    Click(form, F::kMoveRackUpId);
    EXPECT_EQ(Column(form, F::kRackListId, 1), (Strings{"7", "1"}));
    // The records change places whole, legal slots included, while the numbers follow the
    // position: vendor 7 is Rack1 now.
    EXPECT_EQ(Written("[Modular]"), "[Modular]|Width = 1;|Rack1 =|7,12,300,1,,,,,|3;|Rack2 =|1,0x6C,0x149,2,5,,,,|1,2;");
    // One step, named after what it did to which row.
    EXPECT_EQ(Doc()->History().UndoLabel(), "Move Up rack Rack2");
    // A single undo takes back the move with its renumbering, and the document is then unmodified
    // again, so the move must not leave a second step behind.
    Doc()->History().Undo();
    EXPECT_EQ(Column(form, F::kRackListId, 1), (Strings{"1", "7"}));
    EXPECT_FALSE(Doc()->IsModified());

    SelectRow(form, F::kRackListId, 0);
    // The buttons follow the selection from the event loop, as they do between two keys.
    SettleQueuedCalls();
    QTest::keyClick(Find(form, F::kRackListId), Qt::Key_Delete);
    // The rack left is the one of vendor 7, so the key deleted the selected row 0.
    EXPECT_EQ(Column(form, F::kRackListId, 1), (Strings{"7"}));
    EXPECT_FALSE(Enabled(form, F::kEditRackId));
    script.ThenEdit([](QWidget* modal) { Type(modal, EditRackDlg::kVendorID, "9"); });
    // Without a selected rack there is no place to insert before, so the new one goes to the end
    // as Rack2.
    Click(form, F::kInsertRackId);
    EXPECT_EQ(Column(form, F::kRackListId, 0), (Strings{"Rack1", "Rack2"}));
    EXPECT_EQ(Column(form, F::kRackListId, 1), (Strings{"7", "9"}));
    Shot(form);
}

TEST_F(ModFormTest, TheQueryPathGoesThroughThePathEditor)
{
    F* form = OpenModular("[Modular]\n"
                          "        Width = 1;\n"
                          "        Rack1 = 1,2,3,4,5,,,,0;\n"
                          "        Query = \"20 01 24 01\", 0x0E, 2, \"00 00\";\n");
    ASSERT_NE(form, nullptr);
    // The service 0x0E is shown by its name, yet the save further down writes the number as the
    // file had it.
    EXPECT_EQ(Text(form, F::kQueryServiceId), "Get_Attribute_Single");
    EXPECT_TRUE(Enabled(form, F::kQueryPathId));

    Type(form, F::kQueryPathId, "ZZ");
    Click(form, F::kDecodePathId);
    EXPECT_EQ(script.seen.back(),
              "TARNO|A CIP path shall consist of groups of two adjacent hexadecimal characters separated by spaces.");
    // The notice refuses to decode the text but does not take it back: the entry holds what was
    // typed, so the user can correct it.
    EXPECT_EQ(Entry()->m_strQueryPath, "ZZ");

    // The path has to be readable again before the button opens the editor.
    Type(form, F::kQueryPathId, "20 01 24 01");
    ClickEditing(script, form, F::kDecodePathId,
                 [](QWidget* modal) { Type(modal, AuxPathDlg::kInstanceId, "2"); });
    // Typing instance 2 changes the last byte, 24 01 to 24 02; the class part 20 01 stays. The
    // accepted path goes to the field and from there to the saved Query.
    EXPECT_EQ(Text(form, F::kQueryPathId), "20 01 24 02");
    EXPECT_EQ(Written("[Modular]"), "[Modular]|Width = 1;|Rack1 =|1,2,3,4,5,,,,|0;|Query =|\"20 01 24 02\",|0x0E,|2,|"
                                    "\"00 00\";");
}

TEST_F(ModFormTest, AParameterDeletedElsewhereLeavesTheSlotDisplayRuleList)
{
    F* form = OpenModular(kParams + kChassis);
    ASSERT_NE(form, nullptr);
    Section* params = SectionOf(kSectionKindParams);
    // The parameter is removed through the commands of the frame, not through this form, which
    // stays open meanwhile. It has to notice the removal itself, or its list would go on offering
    // an entry that is gone.
    ASSERT_TRUE(m_frame->GetItemCommands().RemoveItem(params, params->FindEntryByKeyword("Param1")));
    EXPECT_EQ(Items(form, F::kSlotDisplayRuleId), (Strings{"<None>", "Param2 - Other"}));
    EXPECT_EQ(Text(form, F::kSlotDisplayRuleId), "<None>");
    EXPECT_EQ(Entry()->GetSlotDisplayRule(), nullptr);
    // Losing the target has the same result as choosing "<None>": the keyword stays with an empty
    // value, and its comment stays with it.
    EXPECT_EQ(Written("[Modular]"), "[Modular]|DefineSlotsInRack = 4;|SlotDisplayRule = ;             $ rule");
}
