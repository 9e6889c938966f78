// The Variant and BitStringVariant forms: the selectors and entries they offer, the selector
// stored from what is chosen or typed (an entry's keyword, Nested with its reference, a text),
// selections added, edited in place (Variant), deleted and commented, and every edit marking
// the document modified.

#include "sections/assembly/ui/AssemblyFormFixture.h"

#include "sections/assembly/SelectorEntry.h"
#include "sections/assembly/ui/BitstringEntryForm.h"
#include "sections/assembly/ui/VariantEntryForm.h"

#include <QTableWidget>

using namespace FormDriver;

namespace {

// Variant1 gives its selector Param3 and then pairs of value and entry: 1,Param1 and 2,Param3.
// BitStringVariant1 takes three fields per selection, so after its selector come 0,Param1 with an
// empty third field, then 1,Param3,Assem1, then 2 with an empty second field and Param1. The lists
// and written lines expected below follow from this text, so a field changed here changes them
// too.
const std::string kBody = "        Assem1 = \"In\", , , 0x0000,,;\n"
                          "        AssemExa2 = \"X\", , , 0x0000,,;\n"
                          "        Array1 = \"A\", \"\", 0x0000, \"\", , , , 8, Param1, 1, 4;\n"
                          "        Variant1 = \"V\", \"\", , , , Param3, 1, Param1, 2, Param3;\n"
                          "        VariantExa2 = \"W\", \"\", , , , Param3, 1, Param1, 2, Assem1;\n"
                          "        BitStringVariant1 = \"B\", \"\", , , , Param3, 0, Param1, , 1, Param3, Assem1,"
                          " 2, , Param1;\n"
                          "        MyAssemKey = 1;\n";

class SelectorEntryFormTest : public AssemblyFormFixture {
protected:
    // Null when the keyword names an entry of another type. The tests dereference the result at
    // once, so the keyword must be that of a variant in kBody.
    SelectorEntry* Selector(const char* keyword) const { return dynamic_cast<SelectorEntry*>(Find(keyword)); }
};

}  // namespace

TEST_F(SelectorEntryFormTest, AVariantOffersWhatItsKindMayName)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    using Form = VariantEntryForm;
    Form* form = Show<Form>(m_frame, Find("Variant1"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, Form::kHeaderId), "[Assembly] Entry - Variant1");
    EXPECT_EQ(Text(form, Form::kSelectorId), "Param3 - Small");
    EXPECT_FALSE(Shown(form, Form::kNestedId));
    // Variant1 may select by Assem1 but not name it as an entry, as the next list shows, and
    // AssemExa2 is in neither list. VariantExa2 gets both assemblies in both lists.
    EXPECT_EQ(Items(form, Form::kSelectorId),
              (std::vector<std::string>{"<None>", "Assem1 - In", "Param1 - Speed", "Param2 - Label", "Param3 - Small"}));
    EXPECT_EQ(Items(form, Form::kEntryId),
              (std::vector<std::string>{"<None>", "Param1 - Speed", "Param2 - Label", "Param3 - Small"}));
    EXPECT_EQ(Column(form, Form::kListId, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(form, Form::kListId, 1), (std::vector<std::string>{"Param1", "Param3"}));

    form = Show<Form>(m_frame, Find("VariantExa2"));
    EXPECT_TRUE(Shown(form, Form::kNestedId));
    // VariantExa2 shows the nested field, but it stays disabled while the selector is Param3.
    EXPECT_FALSE(Enabled(form, Form::kNestedId));
    EXPECT_EQ(Items(form, Form::kSelectorId),
              (std::vector<std::string>{"<None>", "Nested Member Reference", "Assem1 - In", "AssemExa2 - X",
                                        "Param1 - Speed", "Param2 - Label", "Param3 - Small"}));
    // Array1 and the vendor-specific MyAssemKey can be entries of a selection but are missing from
    // the selector's items above.
    EXPECT_EQ(Items(form, Form::kEntryId),
              (std::vector<std::string>{"<None>", "Assem1 - In", "AssemExa2 - X", "Array1 - A", "MyAssemKey",
                                        "Param1 - Speed", "Param2 - Label", "Param3 - Small"}));

    // Nested with its reference; a typed keyword; "<None>".
    Choose(form, Form::kSelectorId, "Nested Member Reference");
    EXPECT_TRUE(Enabled(form, Form::kNestedId));
    Type(form, Form::kNestedId, "Param1:0:8");
    EXPECT_EQ(Selector("VariantExa2")->m_strSwitchSelector, "Nested");
    // The word Nested is not written: the reference Param1:0:8 takes the place in the line where
    // Param3 stood.
    EXPECT_EQ(Written("VariantExa2"), "VariantExa2 =|\"W\",|\"\",|,,,|Param1:0:8,|1,Param1,|2,Assem1;");
    Type(form, Form::kSelectorId, "Param7");
    // Param7 is none of the offered items, yet the typed text is stored as it is.
    EXPECT_EQ(Selector("VariantExa2")->m_strSwitchSelector, "Param7");
    Choose(form, Form::kSelectorId, "<None>");
    EXPECT_EQ(Selector("VariantExa2")->m_strSwitchSelector, "");
    // The reference typed earlier must go together with the selector, in the entry as well as in
    // the edit.
    EXPECT_EQ(Selector("VariantExa2")->m_strNestedReference, "");
    EXPECT_EQ(Text(form, Form::kNestedId), "");
}

TEST_F(SelectorEntryFormTest, VariantSelectionsAreAddedAndEditedInPlace)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    using Form = VariantEntryForm;
    Form* form = Show<Form>(m_frame, Find("Variant1"));
    ASSERT_NE(form, nullptr);
    Type(form, Form::kValueId, "016");
    // With no row selected, a typed value only prepares the next selection; the document changes
    // at Add.
    EXPECT_FALSE(Doc()->IsModified());
    Click(form, Form::kAddId);
    EXPECT_TRUE(Doc()->IsModified());
    // 016 is taken as the number 16. No entry was chosen, so the new row names <None>.
    EXPECT_EQ(Column(form, Form::kListId, 0), (std::vector<std::string>{"1", "2", "16"}));
    EXPECT_EQ(Column(form, Form::kListId, 1), (std::vector<std::string>{"Param1", "Param3", "<None>"}));

    SelectRow(form, Form::kListId, 0);
    // A selected row switches the form to editing: Add is disabled, and the typed value and chosen
    // entry go straight into that row without a further click.
    EXPECT_FALSE(Enabled(form, Form::kAddId));
    EXPECT_EQ(Text(form, Form::kSelectionCommentId), "Comment\n(1,\nParam1)");
    Type(form, Form::kValueId, "5");
    Choose(form, Form::kEntryId, "Param2 - Label");
    EXPECT_EQ(Column(form, Form::kListId, 1), (std::vector<std::string>{"Param2", "Param3", "<None>"}));
    EXPECT_EQ(Text(form, Form::kSelectionCommentId), "Comment\n(5,\nParam2)");
    // The edited selection keeps its place, so 5 stands before 2. The selection without an entry
    // is written as 16 and an empty field.
    EXPECT_EQ(Written("Variant1"), "Variant1 =|\"V\",|\"\",|,,,|Param3,|5,Param2,|2,Param3,|16,;");

    SelectRow(form, Form::kListId, 1);
    Click(form, Form::kDeleteId);
    // Row 1 held the value 2 with Param3. Once it is deleted, Add is available again for a further
    // selection.
    EXPECT_EQ(Column(form, Form::kListId, 0), (std::vector<std::string>{"5", "16"}));
    EXPECT_TRUE(Enabled(form, Form::kAddId));
}

TEST_F(SelectorEntryFormTest, BitStringVariantSelectionsAreAddedAndDeleted)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    using Form = BitstringEntryForm;
    Form* form = Show<Form>(m_frame, Find("BitStringVariant1"));
    ASSERT_NE(form, nullptr);
    // A vendor-specific entry that holds Assem is offered as an entry, not as the selector.
    EXPECT_EQ(Items(form, Form::kSetEntryId),
              (std::vector<std::string>{"<None>", "Assem1 - In", "AssemExa2 - X", "Array1 - A", "MyAssemKey",
                                        "Param1 - Speed", "Param2 - Label", "Param3 - Small"}));
    EXPECT_EQ(Items(form, Form::kSelectorId),
              (std::vector<std::string>{"<None>", "Nested Member Reference", "Assem1 - In", "AssemExa2 - X",
                                        "Param1 - Speed", "Param2 - Label", "Param3 - Small"}));
    // Column 2 is the third field of each selection; the empty one of value 0 shows as <None>.
    EXPECT_EQ(Column(form, Form::kListId, 2), (std::vector<std::string>{"<None>", "Assem1", "Param1"}));

    Type(form, Form::kNameId, "Bits");
    EXPECT_TRUE(Doc()->IsModified());
    // The value edit takes digits only.
    Type(form, Form::kValueId, "0x16");
    // 0x16 is refused as a whole and leaves the edit empty, rather than being reduced to its
    // digits.
    EXPECT_EQ(Text(form, Form::kValueId), "");
    Type(form, Form::kValueId, "16");
    Choose(form, Form::kSetEntryId, "Assem1 - In");
    Click(form, Form::kAddId);
    EXPECT_EQ(Column(form, Form::kListId, 0), (std::vector<std::string>{"0", "1", "2", "16"}));
    // The third field of the added row shows as empty text here and as <None> once the form is
    // shown again below.
    EXPECT_EQ(Column(form, Form::kListId, 2), (std::vector<std::string>{"<None>", "Assem1", "Param1", ""}));

    SelectRow(form, Form::kListId, 1);
    Click(form, Form::kDeleteId);
    // Row 1, the selection 1,Param3,Assem1, is gone. Assem1, chosen in the set entry box, became
    // the second field of the new selection, and its third stays empty.
    EXPECT_EQ(Written("BitStringVariant1"),
              "BitStringVariant1 =|\"Bits\",|\"\",|,,,|Param3,|0,Param1,,|2,,Param1,|16,Assem1,;");
    form = Show<Form>(m_frame, Find("BitStringVariant1"));
    EXPECT_EQ(Column(form, Form::kListId, 2), (std::vector<std::string>{"<None>", "Param1", "<None>"}));
}

TEST_F(SelectorEntryFormTest, ShowingChangesNothing)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    // The forms show some fields differently from the text, such as <None> for an empty one;
    // filling the controls must not write that back or count as an edit.
    ExpectShowingChangesNothing(m_frame, {Find("Variant1"), Find("VariantExa2"), Find("BitStringVariant1")});
}
