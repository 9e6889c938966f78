// The lists of values of the [Assembly] forms as the form kit's piece runs them, for what only
// these forms decide: which rows the user orders (members, dimensions) and what each move writes,
// which control of each input row takes Enter and what the added row shows, and what a member
// typed and not added is called when the form is left.

#include "sections/assembly/ui/AssemblyFormFixture.h"

#include "document/EditHistory.h"
#include "sections/assembly/ui/ArrayEntryForm.h"
#include "sections/assembly/ui/AssemEntryForm.h"
#include "sections/assembly/ui/BitstringEntryForm.h"
#include "sections/assembly/ui/VariantEntryForm.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace FormDriver;

namespace {

using Strings = std::vector<std::string>;

const std::string kBody = "        Assem1 = \"In\", , , 0x0000,,,\n"
                          "                16,Param1,\n"
                          "                8,Param3;\n"
                          "        Array1 = \"A\", \"\", 0x0000, \"\", , , , 8, Param1, 3, 4, 5, 6;\n"
                          "        Variant1 = \"V\", \"\", , , , Param3, 1, Param1, 2, Param3;\n"
                          "        BitStringVariant1 = \"B\", \"\", , , , Param3, 0, Param1, , 1, Param3, Assem1;\n";

using ShowFn = std::function<QWidget*(CChildFrame*, EDSItem*)>;

template <class F>
ShowFn Shows()
{
    return [](CChildFrame* frame, EDSItem* item) -> QWidget* { return Show<F>(frame, item); };
}

// The texts of a column of a table, or the rows of a list.
Strings Rows(QWidget* form, int listId, int column)
{
    if (auto* list = form->findChild<QListWidget*>(QString::number(listId))) {
        Strings rows;
        for (int row = 0; row < list->count(); ++row)
            rows.push_back(FromUi(list->item(row)->text()));
        return rows;
    }
    return Column(form, listId, column);
}

class AssemblyValueListsTest : public AssemblyFormFixture {};

}  // namespace

// Move Down and Alt+Up move the selected row, which stays selected; each move is one step of
// the history, and the file changes in the moved lines alone.
TEST_F(AssemblyValueListsTest, MembersAndDimensionsMoveAsTheUserOrdersThem)
{
    struct Case {
        const char* keyword;
        ShowFn show;
        int list;
        int down;
        int column;
        Strings before;
        Strings after;
        std::string written;
        std::string step;
    };
    const Case cases[] = {
        {"Assem1", Shows<AssemEntryForm>(), AssemEntryForm::kMemberListId, AssemEntryForm::kMoveMemberDownId, 1,
         {"16", "8"}, {"8", "16"}, "Assem1 =|\"In\",|,|,|0x0000,|,,|8,Param3,|16,Param1;",
         "Move Down member \"Param1 - Speed\""},
        {"Array1", Shows<ArrayEntryForm>(), ArrayEntryForm::kDimensionListId, ArrayEntryForm::kMoveDimensionDownId,
         1, {"4", "5", "6"}, {"5", "4", "6"},
         "Array1 =|\"A\",|\"\",|0x0000,|\"\",|,,,                     $ reserved|8,|Param1,|3,|5,|4,|6;",
         "Move Down dimension Dimension1"},
    };
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        QWidget* form = c.show(m_frame, Find(c.keyword));
        ASSERT_NE(form, nullptr);
        auto* list = FormDriver::Find<QTableWidget>(form, c.list);
        const std::string original = Written(c.keyword);
        SelectRow(form, c.list, 0);
        Click(form, c.down);
        EXPECT_EQ(Column(form, c.list, c.column), c.after);
        EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 1);
        EXPECT_EQ(Written(c.keyword), c.written);
        EXPECT_EQ(Doc()->History().UndoLabel(), c.step);

        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        EXPECT_EQ(Column(form, c.list, c.column), c.before);
        EXPECT_EQ(Written(c.keyword), original);
        Doc()->History().Undo();
        EXPECT_EQ(Written(c.keyword), c.written);
        Doc()->History().Undo();
        EXPECT_EQ(Written(c.keyword), original);
    }
}

// Enter in the input row adds what it holds as the Add button does, as one step.
TEST_F(AssemblyValueListsTest, EnterInTheInputRowAddsTheValue)
{
    struct Case {
        const char* keyword;
        ShowFn show;
        int input;
        const char* typed;
        int list;
        int column;
        Strings rows;
        const char* step;
    };
    const Case cases[] = {
        {"Assem1", Shows<AssemEntryForm>(), AssemEntryForm::kMemberSizeId, "9", AssemEntryForm::kMemberListId, 1,
         {"16", "8", "9"}, "Add member <None>"},
        {"Assem1", Shows<AssemEntryForm>(), AssemEntryForm::kNestedEditId, "Assem1.Member", AssemEntryForm::kNestedListId,
         0, {"Assem1.Member"}, "Add nested member Assem1.Member"},
        {"Variant1", Shows<VariantEntryForm>(), VariantEntryForm::kValueId, "16", VariantEntryForm::kListId, 0,
         {"1", "2", "16"}, "Add value 16"},
        {"BitStringVariant1", Shows<BitstringEntryForm>(), BitstringEntryForm::kValueId, "7",
         BitstringEntryForm::kListId, 0, {"0", "1", "7"}, "Add value 7"},
    };
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget* form = c.show(m_frame, Find(c.keyword));
        ASSERT_NE(form, nullptr);
        Type(form, c.input, c.typed);
        QTest::keyClick(FormDriver::Find<QWidget>(form, c.input), Qt::Key_Return);
        EXPECT_EQ(Rows(form, c.list, c.column), c.rows);
        EXPECT_EQ(Text(form, c.input), "");
        EXPECT_EQ(Doc()->History().UndoLabel(), c.step);
    }
}

// A member typed and not added is asked about when another item is chosen: one with a bit
// offset alone lacks its Member Reference; one with a size is added on Yes.
TEST_F(AssemblyValueListsTest, AMemberTypedAndNotAddedIsAskedAboutOnLeaving)
{
    using Form = AssemEntryForm;
    ASSERT_NE(OpenAssembly(kBody), nullptr);
    Form* form = Show<Form>(m_frame, Find("Assem1"));
    ASSERT_NE(form, nullptr);
    Type(form, Form::kBitOffsetId, "3");
    script.ThenBox(QMessageBox::No);
    Show<ArrayEntryForm>(m_frame, Find("Array1"));
    EXPECT_EQ(m_frame->GetFormItem(), Find("Assem1"));
    EXPECT_EQ(script.seen.back(), "TARNO|The value you typed has no Member Reference and cannot be added.\nDrop it?");

    Choose(form, Form::kMemberReferenceId, "Param2 - Label");
    script.ThenBox(QMessageBox::Yes);
    Show<ArrayEntryForm>(m_frame, Find("Array1"));
    EXPECT_EQ(script.seen.back(), "TARNO|Add the value you typed?");
    EXPECT_EQ(m_frame->GetFormItem(), Find("Array1"));
    EXPECT_EQ(Written("Assem1"), "Assem1 =|\"In\",|,|,|0x0000,|,,|16,Param1,|8,Param3,|96,Param2:3;");
}
