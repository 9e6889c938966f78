// The [Assembly] section form: the entry list in kind and number order without the keyword
// entry and the vendor-specific keywords, the Revision switch, "Assembly Object exist in
// device", Delete with the references or the question, the object class keywords of the
// keyword entry, and that showing changes nothing.

#include "sections/assembly/ui/AssemblyFormFixture.h"

#include "sections/assembly/ui/AssemSecForm.h"

#include <QTableWidget>

using namespace FormDriver;

namespace {

using Form = AssemSecForm;

// Assem1 is named by the member of Assem3, while no entry names Array1, so the delete test gets
// one entry with references and one without. Array1 is written first and Assem1 near the end, so a
// list in file order would fail the order check. Special1 has no row in the list.
const std::string kBody = "        Revision = 3;   $ rv\n"
                          "        MaxInst = 4;\n"
                          "        Class_Attributes = 1, 2;\n"
                          "        Array1 = \"A\", \"\", 0x0300, \"\", , , , 8, ProxyAssem2, 1, 2;\n"
                          "        Variant1 = \"Speed\", \"\", , , , Param3, 1, Param1, 2, Param3;\n"
                          "        ProxyAssem2 = \"P\", , , 0x0000,,;\n"
                          "        Assem1 = \"In\", , , 0x0000,,;\n"
                          "        Assem3 = \"Out\", , , 0x0000,,, , Assem1;\n"
                          "        Special1 = 1, 2;\n";

class AssemSecFormTest : public AssemblyFormFixture {
protected:
    // OpenAssembly must have succeeded first: without a frame, Assembly() is null.
    Form* ShowAssembly() { return Show<Form>(m_frame, Assembly()); }
    // The lines of keyword as [Assembly] writes them, joined by "|".
    std::string InSection(const std::string& keyword) const
    {
        // The cut at the section header keeps a keyword of the same name in an earlier section,
        // such as a Revision, from answering for this one. The header must be in the output: if
        // find returned npos, substr would throw.
        const std::string bytes = Doc()->BuildSaveBytes();
        return Keyword(bytes.substr(bytes.find("[Assembly]")), keyword);
    }
};

}  // namespace

TEST_F(AssemSecFormTest, ShowsTheSectionAndShowingChangesNothing)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = ShowAssembly();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(form, Form::kListId, 0), (std::vector<std::string>{"Assem1", "Assem3", "ProxyAssem2", "Variant1", "Array1"}));
    EXPECT_EQ(Column(form, Form::kListId, 1), (std::vector<std::string>{"In", "Out", "P", "Speed", "A"}));
    EXPECT_TRUE(Checked(form, Form::kRevisionSwitchId));
    EXPECT_EQ(Text(form, Form::kRevisionId), "3");
    EXPECT_TRUE(Enabled(form, Form::kRevisionCommentId));
    EXPECT_EQ(Text(form, 1846), "4");
    // The body gives Class_Attributes but no Instance_Attributes, so just one of the two boxes is
    // ticked.
    EXPECT_TRUE(Checked(form, Form::kClassAttributesId));
    EXPECT_FALSE(Checked(form, Form::kInstanceAttributesId));
    EXPECT_FALSE(Checked(form, Form::kObjectExistsId));
    ExpectShowingChangesNothing(m_frame, {Assembly()});
}

TEST_F(AssemSecFormTest, TheRevisionSwitchStartsAtTwoAndClearingDropsItsComments)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = ShowAssembly();
    ASSERT_NE(form, nullptr);
    // The body has a Revision, so the switch starts ticked and this first click clears it. The
    // edit then shows 2 instead of the 3 from the file, and is disabled.
    Click(form, Form::kRevisionSwitchId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Text(form, Form::kRevisionId), "2");
    EXPECT_FALSE(Enabled(form, Form::kRevisionId));
    EXPECT_FALSE(Enabled(form, Form::kRevisionCommentId));
    EXPECT_EQ(Assembly()->m_revisionComments.behind, "");
    EXPECT_EQ(InSection("Revision"), "<absent>");

    Click(form, Form::kRevisionSwitchId);
    EXPECT_TRUE(Enabled(form, Form::kRevisionId));
    Type(form, Form::kRevisionId, "5");
    // The whole line is compared, so this also shows that the "rv" comment dropped by clearing
    // does not come back with the new number.
    EXPECT_EQ(InSection("Revision"), "Revision = 5;");
    // Emptied, the Revision keeps its number, and leaving the edit says so.
    Type(form, Form::kRevisionId, "");
    EXPECT_EQ(Assembly()->m_nRevision, 5u);
    // The signal is emitted by hand to stand for leaving the edit. The message follows, and the
    // edit is filled again with the 5 the section kept.
    emit FormDriver::Find<QLineEdit>(form, Form::kRevisionId)->editingFinished();
    EXPECT_EQ(script.seen.back(), "TARNO|Enter a positive integer.");
    EXPECT_EQ(Text(form, Form::kRevisionId), "5");
}

TEST_F(AssemSecFormTest, TheObjectBoxDecidesObjectNameAndMarksModified)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = ShowAssembly();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(InSection("Object_Name"), "<absent>");
    // Ticking the box writes the name and the class code together; both come from the form, since
    // the body has neither.
    Click(form, Form::kObjectExistsId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(InSection("Object_Name"), "Object_Name = \"Assembly Object\";");
    EXPECT_EQ(InSection("Object_Class_Code"), "Object_Class_Code = 0x04;");
    Click(form, Form::kObjectExistsId);
    EXPECT_EQ(InSection("Object_Name"), "<absent>");
}

TEST_F(AssemSecFormTest, DeleteShowsTheReferencesOrAsks)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = ShowAssembly();
    ASSERT_NE(form, nullptr);
    // No row has been selected yet, so Delete has nothing to work on and reports that.
    Click(form, Form::kDeleteId);
    EXPECT_EQ(script.seen.back(), "TARNO|OnAsDelete: Couldn't delete item");

    // A member of Assem3 names Assem1: the references come first, and Cancel keeps it.
    SelectRow(form, Form::kListId, 0);
    // The answer is queued before the click that opens the dialog.
    script.ThenClick(IDCANCEL);
    Click(form, Form::kDeleteId);
    EXPECT_EQ(script.seen.back(), "Notice - Current References");
    EXPECT_NE(Find("Assem1"), nullptr);
    EXPECT_FALSE(Doc()->IsModified());

    // Row 4 is Array1, the last in kind order. Nothing refers to it, so the plain question comes
    // instead of the reference list.
    SelectRow(form, Form::kListId, 4);
    ClickAnswering(script, form, Form::kDeleteId, QMessageBox::No);
    EXPECT_EQ(script.seen.back(), "Delete Assembly Entry|Are you sure?");
    EXPECT_NE(Find("Array1"), nullptr);
    // The row is selected again so that the second attempt does not rely on the selection
    // surviving the No.
    SelectRow(form, Form::kListId, 4);
    ClickAnswering(script, form, Form::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Find("Array1"), nullptr);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Column(form, Form::kListId, 0), (std::vector<std::string>{"Assem1", "Assem3", "ProxyAssem2", "Variant1"}));
    EXPECT_EQ(Written("Array1"), "<absent>");
}
