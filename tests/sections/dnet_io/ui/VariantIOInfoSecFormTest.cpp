// The [Variant_IO_Info] form: the Selector offered, shown and stored, the blocks listed, added,
// deleted without renumbering and opened, and the comments.

#include "sections/dnet_io/ui/DeviceNetIOFormFixture.h"

#include "document/ItemCommands.h"
#include "editors/ui/AuxAddEntryDlg.h"
#include "sections/dnet_io/ui/VariantIOInfoEntryForm.h"
#include "sections/dnet_io/ui/VariantIOInfoSecForm.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"

#include <QListWidget>

using namespace FormDriver;
using F = VariantIOInfoSecForm;

namespace {

// Three blocks, each bracketed by SelectionN and EndSelectionN, and then 9_Outside, which belongs
// to no block. The tests rely on that last keyword: it must be missing from the form's list and
// still be present among the section's tree entries.
const std::string kVariants = "[Variant_IO_Info]\n"
                              "        Selector = Param1;\n"
                              "        Selection1 = 1;\n"
                              "        Default = 0x0001;\n"
                              "        EndSelection1 = 1;\n"
                              "        Selection2 = 2;\n"
                              "        Default = 0x0001;\n"
                              "        EndSelection2 = 2;\n"
                              "        Selection3 = 3;\n"
                              "        Default = 0x0001;\n"
                              "        EndSelection3 = 3;\n"
                              "        9_Outside = 9;\n";

class VariantIOInfoSecFormTest : public DeviceNetIOFormFixture {
protected:
    // Loads kVariants and shows the form of its section. Null comes back when the document does
    // not open and also when the section is not found, so one ASSERT_NE on the result covers both
    // and must stand before m_section is used.
    VariantIOInfoSecForm* OpenForm()
    {
        if (!OpenDnet(kVariants))
            return nullptr;
        m_section = static_cast<VariantIOInfoSection*>(SectionOf(kSectionKindVariantIOInfo));
        return m_section ? Show<VariantIOInfoSecForm>(m_frame, m_section) : nullptr;
    }

    // Null until OpenForm has found the section.
    VariantIOInfoSection* m_section = nullptr;
};

}  // namespace

TEST_F(VariantIOInfoSecFormTest, ShowsTheSelectorAndTheBlocksAndShowingChangesNothing)
{
    VariantIOInfoSecForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // A Selector with a blank (no file holds one).
    m_section->m_strSelector = "Param1 x";
    // The Selector was written straight into the section, past the form, so the form has to be
    // shown again to pick it up.
    form = Show<VariantIOInfoSecForm>(m_frame, m_section);
    EXPECT_EQ(Items(form, F::kSelectorId),
              (std::vector<std::string>{"<None>", "Assem5 - In", "Param1 - Size", "Param2 - Wide", "Param3 - Three"}));
    // "Param1 x" equals none of the offered items, yet it is displayed as it stands and not
    // replaced by "<None>" or by Param1.
    EXPECT_EQ(Text(form, F::kSelectorId), "Param1 x");
    // 9_Outside is an entry of the section but not a block, so it gets no row.
    EXPECT_EQ(Column(form, F::kListId, 0), (std::vector<std::string>{"Selection1", "Selection2", "Selection3"}));
    EXPECT_EQ(Column(form, F::kListId, 1), (std::vector<std::string>{"1", "2", "3"}));

    // The section and all its entries are passed, so the forms of the blocks and of 9_Outside are
    // covered as well as this one.
    std::vector<EDSItem*> items = {m_section};
    for (const auto& entry : m_section->m_entries)
        items.push_back(entry.get());
    ExpectShowingChangesNothing(m_frame, items);
    EXPECT_EQ(m_section->m_strSelector, "Param1 x");
    // An entry outside the blocks opens in the vendor-specific form, not in the block form.
    EXPECT_NE(Show<NewVendSpecEntryForm>(m_frame, m_section->FindEntryByKeyword("9_Outside")), nullptr);

    // A Selector that names a listed entry in another letter case shows that entry.
    m_section->m_strSelector = "param3";
    form = Show<VariantIOInfoSecForm>(m_frame, m_section);
    EXPECT_EQ(Text(form, F::kSelectorId), "Param3 - Three");
    m_section->m_strSelector = "";
    form = Show<VariantIOInfoSecForm>(m_frame, m_section);
    EXPECT_EQ(Text(form, F::kSelectorId), "<None>");
    // The direct writes to m_strSelector above do not count as edits, so a modified document here
    // could only come from showing the forms.
    EXPECT_FALSE(Doc()->IsModified());

    // A parameter deleted meanwhile is offered no more.
    Section* params = SectionOf(kSectionKindParams);
    ASSERT_TRUE(m_frame->GetItemCommands().RemoveItem(params, params->FindEntryByKeyword("Param2")));
    form = Show<VariantIOInfoSecForm>(m_frame, m_section);
    // Only "Param2 - Wide" drops out; the other items keep their order. The form was shown anew
    // after the removal, so this proves the offer is built from the current entries.
    EXPECT_EQ(Items(form, F::kSelectorId),
              (std::vector<std::string>{"<None>", "Assem5 - In", "Param1 - Size", "Param3 - Three"}));
}

// All cases run on one form, so each starts from the Selector the case before it left behind. The
// order matters for the end of the test, where the written text must hold the last case.
TEST_F(VariantIOInfoSecFormTest, ASelectorIsStoredCutAndInTheLetterCaseOfItsEntry)
{
    VariantIOInfoSecForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // " param1  extra" loses its leading blank and everything from the next blank on, and the
    // remaining "param1" takes the spelling of the listed Param1. "Param1:2:3" has no blank to cut
    // at and names no entry, so it is stored whole. "param9" names no entry either and keeps the
    // case it was typed in.
    const struct {
        const char* typed;  // null: "<None>" chosen
        const char* chosen;
        const char* stored;
    } cases[] = {
        {" param1  extra", nullptr, "Param1"},
        {"Param1:2:3", nullptr, "Param1:2:3"},
        {"param9", nullptr, "param9"},
        {nullptr, "<None>", ""},
        {nullptr, "Assem5 - In", "Assem5"},
    };
    for (const auto& c : cases) {
        if (c.typed)
            Type(form, F::kSelectorId, c.typed);
        else
            Choose(form, F::kSelectorId, c.chosen);
        // The message falls back to the chosen text because a null typed pointer must not be
        // streamed.
        EXPECT_EQ(m_section->m_strSelector, c.stored) << (c.typed ? c.typed : c.chosen);
    }
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Keyword(Bytes(), "Selector"), "Selector = Assem5;");
}

TEST_F(VariantIOInfoSecFormTest, DeleteRemovesTheBlockAndRenumbersNothing)
{
    VariantIOInfoSecForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // No row: nothing asked. No: nothing more.
    const size_t seen = script.seen.size();
    // The prompts seen are compared with the count taken just before, so this holds whatever the
    // script recorded while the form opened.
    Click(form, F::kDeleteId);
    EXPECT_EQ(script.seen.size(), seen);
    // Rows count from 0, so row 1 is Selection2.
    SelectRow(form, F::kListId, 1);
    ClickAnswering(script, form, F::kDeleteId, QMessageBox::No);
    // An ASSERT, since back() on the next line needs at least one recorded prompt.
    ASSERT_EQ(script.seen.size(), seen + 1);
    EXPECT_EQ(script.seen.back(), "Delete Selection Entry|Are you sure?");
    EXPECT_FALSE(Doc()->IsModified());

    // The row is selected again so that the second click does not depend on the selection
    // surviving the refused prompt.
    SelectRow(form, F::kListId, 1);
    ClickAnswering(script, form, F::kDeleteId, QMessageBox::Yes);
    EXPECT_EQ(Column(form, F::kListId, 0), (std::vector<std::string>{"Selection1", "Selection3"}));
    EXPECT_EQ(TreeEntries(*m_section), (std::vector<std::string>{"Selection1", "Selection3", "9_Outside"}));
    EXPECT_EQ(Keyword(Bytes(), "Selection2"), "<absent>");
    // The block behind the deleted one keeps its number in its closing keyword too; renumbering
    // would have turned it into EndSelection2.
    EXPECT_EQ(Keyword(Bytes(), "EndSelection3"), "EndSelection3 = 3;");
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(VariantIOInfoSecFormTest, AddOpenAndComments)
{
    VariantIOInfoSecForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    std::vector<std::string> types;
    // The callback runs on the open Add dialog and copies the offered types out, because the
    // dialog's list can't be relied on once the click has returned.
    ClickEditing(script, form, F::kAddId, [&types](QWidget* modal) {
        auto* list = Find<QListWidget>(modal, AuxAddEntryDlg::kTypeListId);
        for (int i = 0; i < list->count(); ++i)
            types.push_back(list->item(i)->text().toStdString());
    });
    EXPECT_EQ(types.size(), 1u);
    EXPECT_EQ(Column(form, F::kListId, 0),
              (std::vector<std::string>{"Selection1", "Selection2", "Selection3", "Selection4"}));
    // Index 3 was held by 9_Outside before, so the new block goes in behind the last block and
    // ahead of the entries outside the blocks.
    EXPECT_EQ(TreeEntries(*m_section)[3], "Selection4");

    // Each row ties a comment button to the label its dialog must show and to the member that must
    // receive the answer, so a button wired to the wrong pair fails here.
    const struct {
        int id;
        const char* label;
        CommentPair VariantIOInfoSection::*pair;
    } comments[] = {{F::kHeaderCommentId, "[Variant_IO_Info]", &VariantIOInfoSection::m_headerComments},
                    {F::kSelectorCommentId, "Selector = ...;", &VariantIOInfoSection::m_selectorComments}};
    for (const auto& c : comments) {
        std::string label;
        AnswerComment(script, &label, "ahead", "behind");
        Click(form, c.id);
        EXPECT_EQ(label, c.label);
        EXPECT_EQ(m_section->*c.pair, (CommentPair{"ahead", "behind"}));
    }

    DoubleClickRow(form, F::kListId, 1);
    auto* blockForm = FormOf<VariantIOInfoEntryForm>(m_frame);
    ASSERT_NE(blockForm, nullptr);
    // Pointers are compared: the form must edit the section's own entry, not a copy of it.
    EXPECT_EQ(blockForm->GetItem(), m_section->FindEntryByKeyword("Selection2"));
}
