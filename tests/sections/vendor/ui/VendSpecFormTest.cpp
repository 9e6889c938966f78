// The forms of vendor-specific entries and sections in a document window, and the edit dialog
// of a vendor-specific entry.

#include "app/AppFixture.h"

#include "app/CommandIds.h"
#include "app/CommentDlg.h"
#include "editors/ui/AuxAddEntryDlg.h"
#include "model/NewVendSpecEntry.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"
#include "sections/vendor/ui/VendSpecEntryEditDlg.h"
#include "sections/vendor/ui/VendSpecFieldsWidget.h"
#include "sections/vendor/ui/VendSpecSecForm.h"
#include "sections/vendor/VendSpecSection.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr const char* kSerafin = "SerafinTech__node-st-eds-parse__00010003012C0100.eds";

class VendSpecFormTest : public AppFixture {
protected:
    template <class T>
    static T* Find(QWidget* parent, int id)
    {
        return parent->findChild<T*>(QString::number(id));
    }
    // What the list shows in column.
    static std::vector<std::string> Column(QTableWidget* list, int column) { return ShownColumn(list, column); }
    static void Type(QLineEdit* edit, const char* text)
    {
        edit->setText(QString::fromLatin1(text));
        emit edit->textEdited(edit->text());
    }
};

}  // namespace

TEST_F(VendSpecFormTest, EntryFormAddsInsertsAndDeletesFields)
{
    CChildFrame* frame = Open(CorpusFileWithVendorKeywords(kSerafin));
    ASSERT_NE(frame, nullptr);
    auto* entry = dynamic_cast<NewVendSpecEntry*>(
        frame->GetDocument()->FindSection(kSectionKindFile, 0)->FindEntryByKeyword("1_Beta"));
    ASSERT_NE(entry, nullptr);
    entry->m_fields = {"", "", "", "a", "", "", "b", "", "", "c", ""};
    frame->ShowItemForm(entry, true);
    auto* form = qobject_cast<NewVendSpecEntryForm*>(frame->GetRightPane());
    ASSERT_NE(form, nullptr);
    auto* list = Find<QTableWidget>(form, NewVendSpecEntryForm::kListId);
    auto* value = Find<QLineEdit>(form, NewVendSpecEntryForm::kValueId);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(frame->GetDocument()->IsModified());

    // Typing with no field selected changes no field; Add appends the text.
    Type(value, "d");
    EXPECT_EQ(entry->GetFieldCount(), 3);
    Find<QPushButton>(form, NewVendSpecEntryForm::kAddId)->click();
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(frame->GetDocument()->IsModified());

    // Insert before field 2: an empty field takes its number.
    list->selectRow(1);
    EXPECT_EQ(value->text(), QStringLiteral("b"));
    EXPECT_EQ(Find<QPushButton>(form, NewVendSpecEntryForm::kFieldCommentId)->text(), QStringLiteral("Comment\n(2)"));
    Find<QPushButton>(form, NewVendSpecEntryForm::kInsertId)->click();
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"a", "", "b", "c", "d"}));
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));

    // Editing the selected field writes it; Delete of field 1 renumbers the others.
    list->selectRow(1);
    Type(value, "new");
    EXPECT_EQ(entry->GetFieldValue(1), "new");
    list->selectRow(0);
    Find<QPushButton>(form, NewVendSpecEntryForm::kDeleteId)->click();
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"new", "b", "c", "d"}));
    EXPECT_EQ(entry->m_fields.size(), 2u + 3u * 4u);
    EXPECT_FALSE(Find<QPushButton>(form, NewVendSpecEntryForm::kDeleteId)->isEnabled());
}

TEST_F(VendSpecFormTest, EntryFormWithoutAnyArrayChangesItOnlyOnAnEdit)
{
    CChildFrame* frame = Open(CorpusFileWithVendorKeywords(kSerafin));
    ASSERT_NE(frame, nullptr);
    auto* entry = dynamic_cast<NewVendSpecEntry*>(
        frame->GetDocument()->FindSection(kSectionKindFile, 0)->FindEntryByKeyword("1_Beta"));
    ASSERT_NE(entry, nullptr);
    entry->m_fields.clear();
    frame->ShowItemForm(entry, true);
    auto* form = qobject_cast<NewVendSpecEntryForm*>(frame->GetRightPane());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(entry->m_fields.empty());
    EXPECT_EQ(Find<QTableWidget>(form, NewVendSpecEntryForm::kListId)->rowCount(), 0);

    // The first field comes behind the two comments of the keyword line.
    Type(Find<QLineEdit>(form, NewVendSpecEntryForm::kValueId), "v");
    Find<QPushButton>(form, NewVendSpecEntryForm::kAddId)->click();
    EXPECT_EQ(entry->m_fields, (std::vector<std::string>{"", "", "", "v", ""}));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(VendSpecFormTest, EditDialogWorksOnACopy)
{
    VendSpecEntryEditDlg dialog;
    dialog.m_strKeyword = "Key";
    dialog.m_fields = {"", "", "", "1", ""};
    script.ThenEdit([](QWidget* modal) {
        Type(modal->findChild<QLineEdit*>(QString::number(VendSpecEntryEditDlg::kKeywordId)), "Other");
        auto* list = modal->findChild<QTableWidget*>(QString::number(VendSpecEntryEditDlg::kListId));
        list->selectRow(0);
        modal->findChild<QPushButton*>(QString::number(VendSpecEntryEditDlg::kDeleteId))->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strKeyword, "Other");
    EXPECT_EQ(dialog.m_fields, (std::vector<std::string>{"", ""}));
}

TEST_F(VendSpecFormTest, SectionFormRenamesAddsAndDeletes)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    auto* section = static_cast<VendSpecSection*>(doc->CreateSection(kSectionKindVendorSpecific));
    ASSERT_NE(section, nullptr);
    frame->UpdateAllViews(section);
    frame->ShowItemForm(section, true);
    auto* form = qobject_cast<VendSpecSecForm*>(frame->GetRightPane());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(doc->IsModified());

    Type(Find<QLineEdit>(form, VendSpecSecForm::kNameId), "My Section");
    EXPECT_EQ(section->m_strSectionKeyword, "My Section");
    EXPECT_EQ(doc->FindSectionByName("MY SECTION"), section);
    EXPECT_EQ(CBrowseView::NodeOf(*section)->text(0).left(12), QStringLiteral("[My Section]"));

    // The header comments, labelled with the section's name.
    QString label;
    script.ThenEdit([&label](QWidget* modal) {
        label = modal->findChild<QLabel*>(QString::number(CommentDlg::kLabelId))->text();
        modal->findChild<QPlainTextEdit*>(QString::number(CommentDlg::kBeforeId))->setPlainText(QStringLiteral("a\nb"));
    });
    doc->SetModifiedFlag(false);
    Find<QPushButton>(form, VendSpecSecForm::kCommentId)->click();
    EXPECT_EQ(label, QStringLiteral("[My Section]"));
    EXPECT_EQ(section->m_headerComments.before, "a\r\nb");
    EXPECT_TRUE(doc->IsModified());

    // Add: three entries from the add-entry dialog, listed with no fields.
    script.ThenEdit([](QWidget* modal) {
        modal->findChild<QLineEdit*>(QString::number(AuxAddEntryDlg::kCountId))->setText(QStringLiteral("3"));
    });
    Find<QPushButton>(form, VendSpecSecForm::kAddId)->click();
    ASSERT_EQ(section->GetEntryListSize(), 3);
    auto* list = Find<QTableWidget>(form, VendSpecSecForm::kListId);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"<no fields>", "<no fields>", "<no fields>"}));

    // Delete asks first, except in expert mode.
    list->selectRow(0);
    script.ThenBox(QMessageBox::No);
    Find<QPushButton>(form, VendSpecSecForm::kDeleteId)->click();
    EXPECT_EQ(script.seen.back(), "Delete Vendor Specific Entry|Are you sure?");
    EXPECT_EQ(section->GetEntryListSize(), 3);
    app.m_settings.expertMode = 1;
    size_t shown = script.seen.size();
    list->selectRow(0);
    Find<QPushButton>(form, VendSpecSecForm::kDeleteId)->click();
    EXPECT_EQ(script.seen.size(), shown);
    EXPECT_EQ(section->GetEntryListSize(), 2);
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(CBrowseView::NodeOf(*section)->childCount(), 2);
}
