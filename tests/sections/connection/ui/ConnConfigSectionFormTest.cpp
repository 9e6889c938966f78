// The [Connection Configuration] form: Revision and its warning, MappingFormat, the image
// lists with their refusals, Enter, moves and the question on leaving,
// RedundantOwnerConnections, the ConnectionTargetN list, and that showing changes nothing.

#include "sections/connection/ui/ConnectionFormFixture.h"

#include "sections/connection/ConnConfigEntry.h"
#include "sections/connection/ui/ConnConfigSectionForm.h"

#include "document/EditHistory.h"

#include <QTableWidget>
#include <QTest>

using namespace FormDriver;

namespace {

using Form = ConnConfigSectionForm;

// The data is uneven on purpose. ConnectionTarget2 stands before ConnectionTarget1, so a sorted
// list can be told from file order. O2TImages begins with two empty fields, and after them come
// pairs of size and path: (16, "20 04") and (8, empty). There is no T2OImages, so that list starts
// empty.
const std::string kConfig = "[Connection Configuration]\n"
                            "        Revision = 3;\n"
                            "        MappingFormat = 0;\n"
                            "        O2TImages = ,, 16, \"20 04\", 8, ;\n"
                            "        RedundantOwnerConnections = Yes;\n"
                            "        ConnectionTarget2 = \"Out\";\n"
                            "        ConnectionTarget1 = \"In\";\n";

class ConnConfigSectionFormTest : public ConnectionFormFixture {
protected:
    // Finds the section anew at each call, so a test can call it a second time after an edit or an
    // Undo. OpenConnections must have succeeded first, because Doc() is used without a check.
    Form* ShowConfig()
    {
        return Show<Form>(m_frame, Doc()->FindSection(kSectionKindConnectionConfiguration, 0));
    }
    // Null when the section is missing or is not a ConnConfigSection. The tests dereference the
    // result unchecked, which holds because they first assert that the form of the same section
    // could be shown.
    ConnConfigEntry* Config() const
    {
        auto* section = dynamic_cast<ConnConfigSection*>(Doc()->FindSection(kSectionKindConnectionConfiguration, 0));
        return section ? section->GetConnConfigEntry() : nullptr;
    }
};

}  // namespace

TEST_F(ConnConfigSectionFormTest, ShowsTheSectionAndShowingChangesNothing)
{
    ASSERT_NE(OpenConnections(kConfig), nullptr);
    Form* form = ShowConfig();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, Form::kRevisionId), "3");
    EXPECT_EQ(Text(form, Form::kMappingFormatId), "0 - Single O->T/T->O tables, 16-bit words, 0-based offsets");
    // The two empty fields at the head of O2TImages make no row. The second pair has a size
    // without a path, and that is enough for a row.
    EXPECT_EQ(Column(form, Form::kO2T.list, 0), (std::vector<std::string>{"16", "8"}));
    EXPECT_EQ(Column(form, Form::kO2T.list, 1), (std::vector<std::string>{"20 04", ""}));
    EXPECT_TRUE(Column(form, Form::kT2O.list, 0).empty());
    EXPECT_TRUE(Enabled(form, Form::kT2O.add));
    // No row is selected yet, so there is nothing to remove, while Add needs no selection.
    EXPECT_FALSE(Enabled(form, Form::kO2T.remove));
    EXPECT_TRUE(Checked(form, Form::kRedundantOwnerId));
    EXPECT_TRUE(Checked(form, Form::kRedundantYesId));
    // The targets are listed by number, although the file names ConnectionTarget2 first.
    EXPECT_EQ(Column(form, Form::kTargetListId, 0), (std::vector<std::string>{"ConnectionTarget1", "ConnectionTarget2"}));
    EXPECT_EQ(Column(form, Form::kTargetListId, 1), (std::vector<std::string>{"In", "Out"}));
    ExpectShowingChangesNothing(m_frame, {Doc()->FindSection(kSectionKindConnectionConfiguration, 0)});
}

TEST_F(ConnConfigSectionFormTest, ALowerRevisionAsksBeforeTheImagesGo)
{
    ASSERT_NE(OpenConnections(kConfig), nullptr);
    Form* form = ShowConfig();
    ASSERT_NE(form, nullptr);
    // The answer has to be queued before the typing, since the box opens and is answered inside
    // Type.
    script.ThenBox(QMessageBox::No);
    Type(form, Form::kRevisionId, "2");
    // Just the start of the list of entries is compared, so the test does not depend on what else
    // the warning names.
    EXPECT_NE(script.seen.back().find("WARNING: The entered Revision does not allow the entries\n'Mapping Attribute "
                                      "Format'"),
              std::string::npos);
    // No takes back the whole edit: the field shows 3 again, and the entry keeps both its Revision
    // and its MappingFormat.
    EXPECT_EQ(Text(form, Form::kRevisionId), "3");
    EXPECT_EQ(Config()->m_strRevision, "3");
    EXPECT_EQ(Config()->m_strMappingFormat, "0");

    script.ThenBox(QMessageBox::Yes);
    Type(form, Form::kRevisionId, "2");
    // Yes stores the Revision and clears what it does not allow. The controls for those entries
    // are then disabled, and a save leaves their keywords out instead of writing them empty.
    EXPECT_EQ(Config()->m_strRevision, "2");
    EXPECT_EQ(Config()->m_strMappingFormat, "");
    EXPECT_TRUE(Config()->m_arrO2TImages.empty());
    EXPECT_FALSE(Enabled(form, Form::kMappingFormatId));
    EXPECT_FALSE(Enabled(form, Form::kO2T.add));
    EXPECT_EQ(Written("O2TImages"), "<absent>");
    EXPECT_EQ(Written("MappingFormat"), "<absent>");
    // No answer is queued here, because going from 2 up to 4 takes nothing away. The controls come
    // back, but the values cleared before do not return by this.
    Type(form, Form::kRevisionId, "4");
    EXPECT_TRUE(Enabled(form, Form::kMappingFormatId));
}

TEST_F(ConnConfigSectionFormTest, MappingFormatStoresTheNumberOrTheTextTyped)
{
    ASSERT_NE(OpenConnections(kConfig), nullptr);
    Form* form = ShowConfig();
    ASSERT_NE(form, nullptr);
    // The number in front of the dash is what gets stored: "1 - Multiple..." becomes "1" in the
    // entry and "MappingFormat = 1;" in the file.
    Choose(form, Form::kMappingFormatId, "1 - Multiple O->T/T->O tables, 16-bit words, 0-based offsets");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Written("MappingFormat"), "MappingFormat = 1;");
    Type(form, Form::kMappingFormatId, "7");
    EXPECT_EQ(Config()->m_strMappingFormat, "7");
    // "<None>" is a label for the empty value and must never reach the entry as text.
    Choose(form, Form::kMappingFormatId, "<None>");
    EXPECT_EQ(Config()->m_strMappingFormat, "");
}

TEST_F(ConnConfigSectionFormTest, TheImageListsTakeAddInsertDeleteAndRefuseAnEmptySize)
{
    ASSERT_NE(OpenConnections(kConfig), nullptr);
    Form* form = ShowConfig();
    ASSERT_NE(form, nullptr);
    // Add with an empty size is refused before anything is stored, so the document stays
    // unmodified.
    Click(form, Form::kT2O.add);
    EXPECT_EQ(script.seen.back(),
              "TARNO|T2O Image Size must be filled in, otherwise the Image Size/Path pair cannot be added.");
    EXPECT_FALSE(Doc()->IsModified());
    Type(form, Form::kT2O.size, "4");
    Type(form, Form::kT2O.path, "20 04 24 01");
    Click(form, Form::kT2O.add);
    EXPECT_EQ(Column(form, Form::kT2O.list, 0), (std::vector<std::string>{"4"}));
    // A successful Add empties the size field, ready for the next pair.
    EXPECT_EQ(Text(form, Form::kT2O.size), "");
    EXPECT_TRUE(Doc()->IsModified());

    // Selecting a row loads its pair into the fields and switches Add off. From here on typing
    // changes the selected pair instead of preparing a new one.
    SelectRow(form, Form::kO2T.list, 1);
    EXPECT_EQ(Text(form, Form::kO2T.size), "8");
    EXPECT_EQ(Text(form, Form::kO2T.rowComment), "Comment\n(8,\n)");
    EXPECT_FALSE(Enabled(form, Form::kO2T.add));
    // A stored pair may not lose its size, so the box comes up and the field goes back to 8.
    Type(form, Form::kO2T.size, "");
    EXPECT_EQ(script.seen.back(), "TARNO|O2T Image Size shall not be empty.");
    EXPECT_EQ(Text(form, Form::kO2T.size), "8");
    Type(form, Form::kO2T.size, "12");
    EXPECT_EQ(Column(form, Form::kO2T.list, 0), (std::vector<std::string>{"16", "12"}));
    // Insert puts a new pair of size 0 in front of the selected row, so 16, 12 becomes 16, 0, 12.
    Click(form, Form::kO2T.insert);
    EXPECT_EQ(Column(form, Form::kO2T.list, 0), (std::vector<std::string>{"16", "0", "12"}));
    SelectRow(form, Form::kO2T.list, 0);
    Click(form, Form::kO2T.remove);
    EXPECT_EQ(Column(form, Form::kO2T.list, 0), (std::vector<std::string>{"0", "12"}));
    // Written joins the lines of a keyword with "|". The two empty leading fields survive the
    // edits, and the T2O list, which was absent from the file, is written with the same two in
    // front of its first pair.
    EXPECT_EQ(Written("O2TImages"), "O2TImages =|,,|0,,|12,;");
    EXPECT_EQ(Written("T2OImages"), "T2OImages =|,,|4,\"20 04 24 01\";");
}

TEST_F(ConnConfigSectionFormTest, RedundantOwnerConnectionsIsSwitchedAndChosen)
{
    ASSERT_NE(OpenConnections(kConfig), nullptr);
    Form* form = ShowConfig();
    ASSERT_NE(form, nullptr);
    // The keyword has three states, Yes, No and absent. The two buttons choose between the first
    // two.
    Click(form, Form::kRedundantNoId);
    EXPECT_EQ(Written("RedundantOwnerConnections"), "RedundantOwnerConnections = No;");
    // Unticking the box removes the keyword altogether, which is not the same as No, and locks the
    // buttons.
    Click(form, Form::kRedundantOwnerId);
    EXPECT_FALSE(Enabled(form, Form::kRedundantYesId));
    EXPECT_EQ(Written("RedundantOwnerConnections"), "<absent>");
    Click(form, Form::kRedundantOwnerId);
    Click(form, Form::kRedundantYesId);
    EXPECT_EQ(Written("RedundantOwnerConnections"), "RedundantOwnerConnections = Yes;");
}

TEST_F(ConnConfigSectionFormTest, DeleteOfATargetAsks)
{
    ASSERT_NE(OpenConnections(kConfig), nullptr);
    Form* form = ShowConfig();
    ASSERT_NE(form, nullptr);
    // Row 0 is ConnectionTarget1 because the list is sorted by number, not by place in the file.
    SelectRow(form, Form::kTargetListId, 0);
    ClickAnswering(script, form, Form::kTargetDeleteId, QMessageBox::Yes);
    EXPECT_EQ(script.seen.back(), "Delete ConnectionTarget Entry|Are you sure?");
    // The remaining target keeps its number; it is not renumbered to 1.
    EXPECT_EQ(Column(form, Form::kTargetListId, 0), (std::vector<std::string>{"ConnectionTarget2"}));
    EXPECT_EQ(Written("ConnectionTarget1"), "<absent>");
}

// The image pairs are lists of values: Enter in the size adds the pair, Move Down moves a pair
// whole as one step, and a path typed without its size is asked about when the form is left.
TEST_F(ConnConfigSectionFormTest, AnImagePairIsAddedByEnterMovedWholeAndAskedAboutOnLeaving)
{
    ASSERT_NE(OpenConnections(kConfig), nullptr);
    Form* form = ShowConfig();
    ASSERT_NE(form, nullptr);
    Type(form, Form::kT2O.size, "4");
    QTest::keyClick(Find(form, Form::kT2O.size), Qt::Key_Return);
    EXPECT_EQ(Written("T2OImages"), "T2OImages =|,,|4,;");
    // The Add is a single step in the history, labelled with the size of the pair.
    EXPECT_EQ(Doc()->History().UndoLabel(), "Add value 4");

    SelectRow(form, Form::kO2T.list, 0);
    // Pair (16, "20 04") changes places with (8, empty), so the path column turns from "20 04", ""
    // into "", "20 04". The path field still shows "20 04" because the selection moves along with
    // the pair.
    Click(form, Form::kO2T.moveDown);
    EXPECT_EQ(Column(form, Form::kO2T.list, 1), (std::vector<std::string>{"", "20 04"}));
    EXPECT_EQ(Text(form, Form::kO2T.path), "20 04");
    EXPECT_EQ(Written("O2TImages"), "O2TImages =|,,|8,,|16,\"20 04\";");
    // One Undo brings size and path back together, which shows that the move was one step and not
    // one per field.
    Doc()->History().Undo();
    EXPECT_EQ(Written("O2TImages"), "O2TImages =|,,|16,\"20 04\",|8,;");

    form = ShowConfig();
    // Without this the path would be typed into a selected pair, and no unfinished new pair would
    // be left to ask about.
    Find<QTableWidget>(form, Form::kO2T.list)->clearSelection();
    Type(form, Form::kO2T.path, "20 04");
    // No means that the typed path is not to be dropped, so the change to the target's form is
    // called off: the frame does not go to the target, and the path is still in its field.
    script.ThenBox(QMessageBox::No);
    EDSItem* target = Doc()->FindSection(kSectionKindConnectionConfiguration, 0)->FindEntryByKeyword("ConnectionTarget1");
    m_frame->ShowItemForm(target, true);
    EXPECT_EQ(script.seen.back(), "TARNO|The value you typed has no Image Size and cannot be added.\nDrop it?");
    EXPECT_NE(m_frame->GetFormItem(), target);
    EXPECT_EQ(Text(form, Form::kO2T.path), "20 04");
}
