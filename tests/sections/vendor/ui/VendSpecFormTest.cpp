// The forms of vendor-specific entries and sections in a document window, and the edit dialog
// of a vendor-specific entry.

#include "app/AppFixture.h"

#include "app/CommandIds.h"
#include "ui/CommentDlg.h"
#include "editors/ui/AuxAddEntryDlg.h"
#include "model/NewVendSpecEntry.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"
#include "sections/vendor/ui/VendSpecEntryEditDlg.h"
#include "sections/vendor/ui/VendSpecFieldsWidget.h"
#include "sections/vendor/ui/VendSpecSecForm.h"
#include "sections/vendor/VendSpecSection.h"
#include "support/FormDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace FormDriver;

namespace {

constexpr const char* kSerafin = "SerafinTech__node-st-eds-parse__00010003012C0100.eds";

class VendSpecFormTest : public AppFixture {};

}  // namespace

TEST_F(VendSpecFormTest, EntryFormAddsInsertsAndDeletesFields)
{
    CChildFrame* frame = Open(CorpusFileWithVendorKeywords(kSerafin));
    ASSERT_NE(frame, nullptr);
    auto* entry = dynamic_cast<NewVendSpecEntry*>(
        frame->GetDocument()->FindSection(kSectionKindFile, 0)->FindEntryByKeyword("1_Beta"));
    ASSERT_NE(entry, nullptr);
    // Set in the model before the form is shown, so that the form reads them: 2 + 3 * 3 = 11
    // strings, with a, b and c at index 3, 6 and 9.
    entry->m_fields = {"", "", "", "a", "", "", "b", "", "", "c", ""};
    frame->ShowItemForm(entry, true);
    auto* form = FormOf<NewVendSpecEntryForm>(frame);
    ASSERT_NE(form, nullptr);
    auto* list = Find<QTableWidget>(form, NewVendSpecEntryForm::kListId);
    auto* value = Find<QLineEdit>(form, NewVendSpecEntryForm::kValueId);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(frame->GetDocument()->IsModified());

    // Typing with no field selected changes no field; Add appends the text.
    Type(value, "d");
    EXPECT_EQ(entry->GetFieldCount(), 3);
    Click(form, NewVendSpecEntryForm::kAddId);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(frame->GetDocument()->IsModified());

    // Insert before field 2: an empty field takes its number.
    list->selectRow(1);
    // Rows count from 0 and fields from 1, so row 1 is field 2 on the comment button.
    EXPECT_EQ(value->text(), QStringLiteral("b"));
    EXPECT_EQ(Find<QPushButton>(form, NewVendSpecEntryForm::kFieldCommentId)->text(), QStringLiteral("Comment\n(2)"));
    Click(form, NewVendSpecEntryForm::kInsertId);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"a", "", "b", "c", "d"}));
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));

    // Editing the selected field writes it; Delete of field 1 renumbers the others.
    list->selectRow(1);
    Type(value, "new");
    EXPECT_EQ(entry->GetFieldValue(1), "new");
    list->selectRow(0);
    Click(form, NewVendSpecEntryForm::kDeleteId);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"new", "b", "c", "d"}));
    // Delete takes out all three strings of a field: five fields are 17 strings, four are 14.
    EXPECT_EQ(entry->m_fields.size(), 2u + 3u * 4u);
    // Read without settling queued calls, so the button must already be disabled when Click
    // returns. While it is, a further click deletes nothing.
    EXPECT_FALSE(Find<QPushButton>(form, NewVendSpecEntryForm::kDeleteId)->isEnabled());
}

TEST_F(VendSpecFormTest, EntryFormWithoutAnyArrayChangesItOnlyOnAnEdit)
{
    CChildFrame* frame = Open(CorpusFileWithVendorKeywords(kSerafin));
    ASSERT_NE(frame, nullptr);
    auto* entry = dynamic_cast<NewVendSpecEntry*>(
        frame->GetDocument()->FindSection(kSectionKindFile, 0)->FindEntryByKeyword("1_Beta"));
    ASSERT_NE(entry, nullptr);
    // Not even the two strings of the keyword line are left, and showing the form must not fill
    // them in.
    entry->m_fields.clear();
    frame->ShowItemForm(entry, true);
    auto* form = FormOf<NewVendSpecEntryForm>(frame);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(entry->m_fields.empty());
    EXPECT_EQ(Find<QTableWidget>(form, NewVendSpecEntryForm::kListId)->rowCount(), 0);

    // The first field comes behind the two comments of the keyword line.
    Type(form, NewVendSpecEntryForm::kValueId, "v");
    Click(form, NewVendSpecEntryForm::kAddId);
    // Add makes up the missing front: two strings for the keyword line, then three for the field,
    // with v at index 3.
    EXPECT_EQ(entry->m_fields, (std::vector<std::string>{"", "", "", "v", ""}));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(VendSpecFormTest, EditDialogWorksOnACopy)
{
    VendSpecEntryEditDlg dialog(app.GetHost());
    dialog.m_strKeyword = "Key";
    dialog.m_fields = {"", "", "", "1", ""};
    // Queued before DoModal, which returns only once the dialog is closed; an edit after it would
    // come too late.
    script.ThenEdit([](QWidget* modal) {
        Type(modal, VendSpecEntryEditDlg::kKeywordId, "Other");
        SelectRow(modal, VendSpecEntryEditDlg::kListId, 0);
        Click(modal, VendSpecEntryEditDlg::kDeleteId);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strKeyword, "Other");
    // Deleting the only field takes 3 of the 5 strings; the two of the keyword line remain.
    EXPECT_EQ(dialog.m_fields, (std::vector<std::string>{"", ""}));
}

TEST_F(VendSpecFormTest, SectionFormRenamesAddsAndDeletes)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    auto* section = static_cast<VendSpecSection*>(doc->CreateSection(kSectionKindVendorSpecific));
    ASSERT_NE(section, nullptr);
    // The views hear of the new section before its form is shown and its tree node is read below.
    frame->UpdateAllViews(section);
    auto* form = Show<VendSpecSecForm>(frame, section);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(doc->IsModified());

    Type(form, VendSpecSecForm::kNameId, "My Section");
    EXPECT_EQ(section->m_strSectionKeyword, "My Section");
    // The lookup ignores case and finds the section under its new name at once.
    EXPECT_EQ(doc->FindSectionByName("MY SECTION"), section);
    // The name has 10 characters and the brackets add 2, hence 12; node text behind them is not
    // compared.
    EXPECT_EQ(CBrowseView::NodeOf(*section)->text(0).left(12), QStringLiteral("[My Section]"));

    // The header comments, labelled with the section's name.
    std::string label;
    // Has to be queued before the click that opens the editor. The null leaves the comment behind
    // as it is, and label is filled while the editor is open, so it is read after the click.
    AnswerComment(script, &label, "a\nb", nullptr);
    // Cleared so that the check below shows the comment edit itself marking the document.
    doc->SetModifiedFlag(false);
    Click(form, VendSpecSecForm::kCommentId);
    EXPECT_EQ(label, "[My Section]");
    EXPECT_EQ(section->m_headerComments.before, "a\r\nb");
    EXPECT_TRUE(doc->IsModified());

    // Add: three entries from the add-entry dialog, listed with no fields.
    ClickEditing(script, form, VendSpecSecForm::kAddId,
                 [](QWidget* modal) { Type(modal, AuxAddEntryDlg::kCountId, "3"); });
    ASSERT_EQ(section->GetEntryListSize(), 3);
    auto* list = Find<QTableWidget>(form, VendSpecSecForm::kListId);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"<no fields>", "<no fields>", "<no fields>"}));
    // An entry with fields lists their values.
    static_cast<NewVendSpecEntry*>(section->GetEntry(1))->m_fields = {"", "", "", "7", "", "", "x", ""};
    form = Show<VendSpecSecForm>(frame, section);
    list = Find<QTableWidget>(form, VendSpecSecForm::kListId);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"<no fields>", "7,x;", "<no fields>"}));

    // Delete asks first, except in expert mode.
    SelectRow(form, VendSpecSecForm::kListId, 0);
    ClickAnswering(script, form, VendSpecSecForm::kDeleteId, QMessageBox::No);
    EXPECT_EQ(script.seen.back(), "Delete Vendor Specific Entry|Are you sure?");
    EXPECT_EQ(section->GetEntryListSize(), 3);
    app.m_settings.expertMode = 1;
    // An unchanged count after the click proves that expert mode showed no box; no answer is
    // queued for one either.
    size_t shown = script.seen.size();
    SelectRow(form, VendSpecSecForm::kListId, 0);
    Click(form, VendSpecSecForm::kDeleteId);
    EXPECT_EQ(script.seen.size(), shown);
    EXPECT_EQ(section->GetEntryListSize(), 2);
    // The deletion has to reach the table and the tree as well as the section, so all three must
    // come to 2.
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(CBrowseView::NodeOf(*section)->childCount(), 2);
}
