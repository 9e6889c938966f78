// The section forms of [Groups], [Modbus Mapper], [EventEnum] and [SymbolicTranslation]: what
// their lists show, Delete with its question (and the renumbering where the section has one),
// the reordering of groups by drag and drop, and the class keywords of [Groups].

#include "sections/misc/ui/MiscFormFixture.h"

#include "sections/misc/GroupSection.h"
#include "sections/misc/ui/EventEnumSecForm.h"
#include "sections/misc/ui/GroupSecForm.h"
#include "sections/misc/ui/ModMapperClassForm.h"
#include "sections/misc/ui/SymbolicTransSecForm.h"

#include <QMessageBox>

using namespace FormDriver;

namespace {

// Param1 and Param2 are targets for the other texts: the mappers and the first symbolic record
// refer to them by keyword, so tests that open those sections put this text in front.
const std::string kParams = "[Params]\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,100,5;\n"
                            "        Param2 = 0,,,0x0000,0xC7,2,\"Torque\",\"\",\"\",0,100,5;\n";

// A group is its name, the count of its members, then the members: Group1 has 2 of them (1 and 2),
// Group2 has 0, Group3 has 1. The counts differ, so a count shown in the wrong row is noticed.
const std::string kGroups = "[Groups]\n"
                            "        Revision = 1;\n"
                            "        Group1 = \"First\", 2, 1, 2;\n"
                            "        Group2 = \"Second\", 0;\n"
                            "        Group3 = \"Third\", 1, 2;\n";

// The first and the last mapper name Param1 and the middle one Param2. Once the middle one is
// deleted, a second row that still says Param2 would betray that the wrong record went.
const std::string kMappers = "[Modbus Mapper]\n"
                             "        ModbusMapper1 = Param1, 2, \"20 04 24 01\", , 0, 0;\n"
                             "        ModbusMapper2 = Param2, 2, \"20 04 24 02\", , 0, 1;\n"
                             "        ModbusMapper3 = Param1, 2, \"20 04 24 03\", , 1, 0;\n";

// The numbers leave a gap at 2 on purpose: a form that renumbered would turn Event3 into Event2.
// Event1 carries two runs of values (0x10 and 0x20) and Event3 one, which gives the list two
// different counts.
const std::string kEvents = "[EventEnum]\n"
                            "        Event1 = \"\", , 0x10, 0, , 0x20, 0, ;\n"
                            "        Event3 = \"20 04\", , 0x11, 0, ;\n";

// The second field comes in both its forms, a parameter keyword and a quoted path, as the list has
// to show either.
const std::string kSymbols = "[SymbolicTranslation]\n"
                             "        Symbolic1 = \"91 04 53 70 65 65\", Param1;\n"
                             "        Symbolic2 = \"91 02 41 42\", \"20 04 24 01\";\n";

class MiscSectionFormsTest : public MiscFormFixture {};

}  // namespace

// The shared check goes over the four forms first. They are then shown again one by one to read
// their lists, and the flag at the end covers this second round too.
TEST_F(MiscSectionFormsTest, ShowingTheSectionFormsChangesNothing)
{
    ASSERT_NE(OpenSections(kParams + kGroups + kMappers + kEvents + kSymbols), nullptr);
    ExpectShowingChangesNothing(m_frame, {SectionOf(kSectionKindGroups), SectionOf(kSectionKindModbusMapper),
                                          SectionOf(kSectionKindEventEnum),
                                          SectionOf(kSectionKindSymbolicTranslation)});

    auto* groups = ShowForm<GroupSecForm>(SectionOf(kSectionKindGroups));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(Text(groups, GroupSecForm::kRevisionId), "1");
    // Columns count from 0: column 0 holds the keyword, 1 the name without its quotes, 2 the
    // member count.
    EXPECT_EQ(Column(groups, GroupSecForm::kListId, 1), (Strings{"First", "Second", "Third"}));
    EXPECT_EQ(Column(groups, GroupSecForm::kListId, 2), (Strings{"2", "0", "1"}));

    auto* mappers = ShowForm<ModMapperClassForm>(SectionOf(kSectionKindModbusMapper));
    ASSERT_NE(mappers, nullptr);
    EXPECT_EQ(Column(mappers, ModMapperClassForm::kListId, 1),
              (Strings{"ModbusMapper1", "ModbusMapper2", "ModbusMapper3"}));

    auto* events = ShowForm<EventEnumSecForm>(SectionOf(kSectionKindEventEnum));
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(Column(events, EventEnumSecForm::kListId, 0), (Strings{"Event1", "Event3"}));
    // Event1 counts 2 for its two runs of values, Event3 counts 1.
    EXPECT_EQ(Column(events, EventEnumSecForm::kListId, 1), (Strings{"2", "1"}));

    auto* symbols = ShowForm<SymbolicTransSecForm>(SectionOf(kSectionKindSymbolicTranslation));
    ASSERT_NE(symbols, nullptr);
    // Unlike the names of the groups, these paths keep their quotes in the list, which sets a path
    // apart from a keyword such as Param1 in the next column.
    EXPECT_EQ(Column(symbols, SymbolicTransSecForm::kListId, 1),
              (Strings{"\"91 04 53 70 65 65\"", "\"91 02 41 42\""}));
    EXPECT_EQ(Column(symbols, SymbolicTransSecForm::kListId, 2), (Strings{"Param1", "\"20 04 24 01\""}));
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(MiscSectionFormsTest, GroupClassKeywordsAndObjectHeaderMarkTheDocumentModified)
{
    ASSERT_NE(OpenSections(kParams + kGroups), nullptr);
    auto* form = ShowForm<GroupSecForm>(SectionOf(kSectionKindGroups));
    ASSERT_NE(form, nullptr);
    Type(form, GroupSecForm::kRevisionId, "2");
    // Checked after the first edit already, before the later ones could set the flag in its place.
    EXPECT_TRUE(Doc()->IsModified());
    // The field is reached by its distance from kRevisionId and is written as MaxInst, so this
    // line depends on the order of the control ids.
    Type(form, GroupSecForm::kRevisionId + 2, "7");
    Click(form, GroupSecForm::kObjectHeaderId);
    // The object header button adds the name and the class code and leaves the typed Revision and
    // MaxInst alone. The class keywords are written before the groups, whatever the order of the
    // edits. The groups, though not edited, come out with one field group a line, which Written
    // joins by "|".
    EXPECT_EQ(Written("[Groups]"), "[Groups]|Revision = 2;|Object_Name = \"Parameter Group Object\";|"
                                   "Object_Class_Code = 0x10;|MaxInst = 7;|Group1 =|\"First\",|2,|1,2;|Group2 =|"
                                   "\"Second\",|0;|Group3 =|\"Third\",|1,|2;");
}

TEST_F(MiscSectionFormsTest, DeletingTheMiddleGroupRenumbersTheOthers)
{
    ASSERT_NE(OpenSections(kParams + kGroups), nullptr);
    auto* form = ShowForm<GroupSecForm>(SectionOf(kSectionKindGroups));
    ASSERT_NE(form, nullptr);
    SelectRow(form, GroupSecForm::kListId, 1);
    // The question is modal and holds up the click until it is closed, so the answer is handed
    // over together with the click. The script records what it saw as title, "|" and text.
    ClickAnswering(script, form, GroupSecForm::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(), "Delete Group Entry|Are you sure?\n\nNOTE: The GroupN will be renumbered starting "
                                  "at one and increment by one.");
    EXPECT_EQ(Column(form, GroupSecForm::kListId, 0), (Strings{"Group1", "Group2"}));
    EXPECT_EQ(Column(form, GroupSecForm::kListId, 1), (Strings{"First", "Third"}));
    // The tree is a second view of the same entries and has to follow the renumbering as the list
    // does: Third was Group3 and is Group2 now.
    EXPECT_EQ(TreeLabels(kSectionKindGroups), (Strings{"Group1 - First", "Group2 - Third"}));
    EXPECT_TRUE(Doc()->IsModified());
    const std::string written = Written("[Groups]");
    EXPECT_NE(written.find("Group2 =|\"Third\","), std::string::npos) << written;
}

TEST_F(MiscSectionFormsTest, DraggingGroup3OntoGroup1MakesItGroup1)
{
    ASSERT_NE(OpenSections(kParams + kGroups), nullptr);
    auto* form = ShowForm<GroupSecForm>(SectionOf(kSectionKindGroups));
    ASSERT_NE(form, nullptr);
    // Rows count from 0, so this drops Group3 on Group1. The dragged group takes the place of the
    // target and the others move down: First, Second, Third becomes Third, First, Second. It is a
    // move, not a swap, which would give Third, Second, First.
    form->DropRow(2, 0);
    EXPECT_EQ(Column(form, GroupSecForm::kListId, 0), (Strings{"Group1", "Group2", "Group3"}));
    EXPECT_EQ(Column(form, GroupSecForm::kListId, 1), (Strings{"Third", "First", "Second"}));
    EXPECT_EQ(TreeLabels(kSectionKindGroups), (Strings{"Group1 - Third", "Group2 - First", "Group3 - Second"}));
    EXPECT_TRUE(Doc()->IsModified());
    const std::string written = Written("[Groups]");
    // The new number has to reach the saved bytes too, not just the two views.
    EXPECT_NE(written.find("Group1 =|\"Third\","), std::string::npos) << written;
}

TEST_F(MiscSectionFormsTest, DeletingModbusMapper2RenumbersTheLast)
{
    ASSERT_NE(OpenSections(kParams + kMappers), nullptr);
    auto* form = ShowForm<ModMapperClassForm>(SectionOf(kSectionKindModbusMapper));
    ASSERT_NE(form, nullptr);
    SelectRow(form, ModMapperClassForm::kListId, 1);
    ClickAnswering(script, form, ModMapperClassForm::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(), "Delete ModbusMapper Entry|Are you sure?\n\nNOTE: The ModbusMapperN will be "
                                  "renumbered starting at one and increment by one.");
    EXPECT_EQ(Column(form, ModMapperClassForm::kListId, 0), (Strings{"ModbusMapper1", "ModbusMapper2"}));
    // Both labels end in Param1, which proves that the mapper of Param2 is gone and the former
    // ModbusMapper3 now has number 2.
    EXPECT_EQ(TreeLabels(kSectionKindModbusMapper), (Strings{"ModbusMapper1 - Param1", "ModbusMapper2 - Param1"}));
    const std::string written = Written("[Modbus Mapper]");
    EXPECT_NE(written.find("ModbusMapper2 =|Param1,"), std::string::npos) << written;
}

// [EventEnum] and [SymbolicTranslation] keep the numbers; No and a Delete without a row show
// nothing more.
TEST_F(MiscSectionFormsTest, EventAndSymbolicDeletesKeepTheNumbers)
{
    ASSERT_NE(OpenSections(kParams + kEvents + kSymbols), nullptr);
    auto* events = ShowForm<EventEnumSecForm>(SectionOf(kSectionKindEventEnum));
    ASSERT_NE(events, nullptr);
    // The count is taken before the click because a Delete without a selected row must not open a
    // question, and a missing question shows just as an unchanged count.
    size_t seen = script.seen.size();
    Click(events, EventEnumSecForm::kDeleteId);
    EXPECT_EQ(script.seen.size(), seen);
    SelectRow(events, EventEnumSecForm::kListId, 0);
    ClickAnswering(script, events, EventEnumSecForm::kDeleteId, QMessageBox::No);
    // Exactly one question more than before, so the click without a row added none. Its text lacks
    // the note on renumbering, since these numbers stay.
    EXPECT_EQ(script.seen.size(), seen + 1);
    EXPECT_EQ(script.seen.back(), "Delete Event Entry|Are you sure?");
    EXPECT_FALSE(Doc()->IsModified());
    // No leaves the row selected, so the second Delete needs no new SelectRow.
    ClickAnswering(script, events, EventEnumSecForm::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Column(events, EventEnumSecForm::kListId, 0), (Strings{"Event3"}));
    EXPECT_EQ(TreeLabels(kSectionKindEventEnum), (Strings{"Event3"}));

    auto* symbols = ShowForm<SymbolicTransSecForm>(SectionOf(kSectionKindSymbolicTranslation));
    ASSERT_NE(symbols, nullptr);
    SelectRow(symbols, SymbolicTransSecForm::kListId, 0);
    ClickAnswering(script, symbols, SymbolicTransSecForm::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(), "Delete Symbolic Entry|Are you sure?");
    EXPECT_EQ(Column(symbols, SymbolicTransSecForm::kListId, 0), (Strings{"Symbolic2"}));
    // Symbolic2 stays Symbolic2 although it is the first record now. A renumbering section would
    // have written Symbolic1.
    EXPECT_EQ(Written("[SymbolicTranslation]"), "[SymbolicTranslation]|Symbolic2 =|\"91 02 41 42\",|\"20 04 24 01\";");
}
