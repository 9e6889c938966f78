// The Array entry form: the descriptor bits it sets, Not Addressable and the path, the element
// type chosen and stored as a keyword (Variant and BitStringVariant entries too), the element
// size, the dimensions, and that every edit marks the document modified and showing nothing.

#include "sections/assembly/ui/AssemblyFormFixture.h"

#include "sections/assembly/ArrayEntry.h"
#include "sections/assembly/ui/ArrayEntryForm.h"

#include <QTableWidget>

using namespace FormDriver;

namespace {

using Form = ArrayEntryForm;

// Array1 gives the element size 8, the type Param1, a count of 3 and the dimensions 4, 5 and 6.
// Array2 has descriptor bits beyond those the form sets and names ProxyAssem2, a type the form
// does not offer.
const std::string kBody = "        Assem1 = \"In\", , , 0x0000,,;\n"
                          "        ProxyAssem2 = \"P\", , , 0x0000,,;\n"
                          "        Variant1 = \"Speed\", \"\", , , , Param3, 1, Param1, 2, Param3;\n"
                          "        Array1 = \"A\", \"20 04\", 0x0300, \"h\", , , , 8, Param1, 3, 4, 5, 6;\n"
                          "        Array2 = \"B\", \"\", 0xF00F, \"\", , , , 8, ProxyAssem2, 1, 2;\n";

class ArrayEntryFormTest : public AssemblyFormFixture {
protected:
    // Null when the keyword belongs to an entry of another type, as the cast fails.
    ArrayEntry* Array(const char* keyword) const { return dynamic_cast<ArrayEntry*>(Find(keyword)); }
};

}  // namespace

TEST_F(ArrayEntryFormTest, TheDescriptorFollowsNotAddressableAndWriteAllowed)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = Show<Form>(m_frame, Find("Array1"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, Form::kHeaderId), "[Array] Entry - Array1");
    EXPECT_EQ(Text(form, Form::kElementTypeId), "Param1");
    EXPECT_EQ(Column(form, Form::kDimensionListId, 0), (std::vector<std::string>{"Dimension1", "Dimension2", "Dimension3"}));
    EXPECT_EQ(Column(form, Form::kDimensionListId, 1), (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_EQ(Text(form, Form::kDimensionCountId), "3");
    // The 3 comes from the descriptor: 0x0300 shifted right by 8.
    EXPECT_EQ(Text(form, Form::kWriteAllowedId), "can not be written when any I/O connections are open (3)");

    Click(form, Form::kNotAddressableId);
    EXPECT_TRUE(Doc()->IsModified());
    // Not Addressable is the bit 0x10, so 0x300 becomes 0x310. The click empties the path as well;
    // the second click takes the bit away but does not bring the path back, as the written entry
    // shows.
    EXPECT_EQ(Array("Array1")->m_nDescriptor, 0x310u);
    EXPECT_EQ(Text(form, Form::kPathId), "");
    EXPECT_FALSE(Enabled(form, Form::kPathId));
    Click(form, Form::kNotAddressableId);
    EXPECT_EQ(Array("Array1")->m_nDescriptor, 0x300u);
    EXPECT_TRUE(Enabled(form, Form::kPathId));
    EXPECT_EQ(Written("Array1"), "Array1 =|\"A\",|\"\",|0x0300,|\"h\",|,,,                     $ reserved|8,|Param1,|3,|4,|5,|6;");

    // Write Allowed rebuilds the descriptor: the reserved bits go.
    form = Show<Form>(m_frame, Find("Array2"));
    EXPECT_EQ(script.seen.back(), "TARNO|[Assembly] - [Array] Entry - Array2 - Wrong Array Element Type, set Empty as default.");
    EXPECT_EQ(Text(form, Form::kElementTypeId), "<Empty>");
    Choose(form, Form::kWriteAllowedId, "can not be written when the associated I/O connection is open (2)");
    // 0xF00F becomes 2 shifted left by 8, with nothing of the old value left.
    EXPECT_EQ(Array("Array2")->m_nDescriptor, 0x200u);
    Click(form, Form::kNotAddressableId);
    Choose(form, Form::kWriteAllowedId, "can not be written when the associated I/O connection is open (2)");
    // The rebuild does keep Not Addressable: 0x200 and 0x10 give 0x210.
    EXPECT_EQ(Array("Array2")->m_nDescriptor, 0x210u);
    // The element type that no item offers stays until another is chosen.
    EXPECT_EQ(Array("Array2")->m_strElementType, "ProxyAssem2");
}

TEST_F(ArrayEntryFormTest, ElementTypesAreOfferedByNameAndStoredAsKeywords)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = Show<Form>(m_frame, Find("Array1"));
    ASSERT_NE(form, nullptr);
    // Neither ProxyAssem2 nor the Array entries are offered. The name behind Variant1 is for show:
    // the entry stores the keyword alone.
    EXPECT_EQ(Items(form, Form::kElementTypeId),
              (std::vector<std::string>{"<Empty>", "Param1", "Param2", "Param3", "Assem1", "Variant1 - Speed"}));
    Choose(form, Form::kElementTypeId, "Variant1 - Speed");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Written("Array1"), "Array1 =|\"A\",|\"20 04\",|0x0300,|\"h\",|,,,                     $ reserved|8,|Variant1,|3,|4,|5,|6;");
    // Shown afresh, the form has to find the item again from the stored keyword Variant1.
    form = Show<Form>(m_frame, Find("Array1"));
    EXPECT_EQ(Text(form, Form::kElementTypeId), "Variant1 - Speed");
    Choose(form, Form::kElementTypeId, "<Empty>");
    EXPECT_EQ(Array("Array1")->m_strElementType, "");

    // A size that is no number is 0.
    Type(form, Form::kElementSizeId, "abc");
    EXPECT_EQ(Array("Array1")->m_nElementSize, 0u);
    Type(form, Form::kElementSizeId, "0x20");
    EXPECT_EQ(Array("Array1")->m_nElementSize, 32u);
}

TEST_F(ArrayEntryFormTest, DimensionsAreAddedEditedAndDeleted)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = Show<Form>(m_frame, Find("Array1"));
    ASSERT_NE(form, nullptr);
    ArrayEntry* array = Array("Array1");
    // Queues the answer for a dialog that is still to come, so it has to be called before the
    // click that opens it. The text is captured by value because it is used only then.
    auto dimension = [this](const char* text) {
        script.ThenEdit([text](QWidget* dialog) { Type(dialog, 2198, text); });
    };
    dimension("0x10");
    script.seen.clear();
    Click(form, Form::kAddDimensionId);
    EXPECT_EQ(script.seen, (std::vector<std::string>{"Array Dimension"}));
    EXPECT_EQ(array->m_dimensions.back()->m_nElements, 16u);
    // The list shows the new dimension as typed, 0x10, while the entry holds the number 16. After
    // the deletion below the same row reads 16.
    EXPECT_EQ(Column(form, Form::kDimensionListId, 1), (std::vector<std::string>{"4", "5", "6", "0x10"}));
    EXPECT_EQ(Text(form, Form::kDimensionCountId), "4");
    dimension("many");
    Click(form, Form::kAddDimensionId);
    // A text that is no number adds no dimension, whereas for the element size it counts as 0.
    EXPECT_EQ(array->m_dimensions.size(), 4u);

    // The additions above have set the flag already; cleared, it shows whether the deletion sets
    // it by itself.
    Doc()->SetModifiedFlag(false);
    SelectRow(form, Form::kDimensionListId, 0);
    Click(form, Form::kDeleteDimensionId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Column(form, Form::kDimensionListId, 0), (std::vector<std::string>{"Dimension1", "Dimension2", "Dimension3"}));
    EXPECT_EQ(Column(form, Form::kDimensionListId, 1), (std::vector<std::string>{"5", "6", "16"}));

    Doc()->SetModifiedFlag(false);
    dimension("7");
    // Rows count from 0, so this edits the third dimension, 16, which becomes 7.
    DoubleClickRow(form, Form::kDimensionListId, 2);
    EXPECT_TRUE(Doc()->IsModified());
    // The count ahead of the dimensions follows the list: 3, one added, one deleted, 3 again.
    EXPECT_EQ(Written("Array1"), "Array1 =|\"A\",|\"20 04\",|0x0300,|\"h\",|,,,                     $ reserved|8,|Param1,|3,|5,|6,|7;");
}

TEST_F(ArrayEntryFormTest, ShowingChangesNothing)
{
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    ExpectShowingChangesNothing(m_frame, {Find("Array1"), Find("Array2")});
}
