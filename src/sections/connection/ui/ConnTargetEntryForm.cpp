/*
 * Builds the form of one connection target entry and keeps it in step with that entry. A table
 * binds the name and the international name to the entry's fields and comments, and the methods
 * add what the table leaves open: the header text, the refresh of the tree item after a name
 * change and the edit of the international name. That edit works on the entry's STRINGI object,
 * while the row shows a text derived from it, so the two have to change together.
 */
#include "sections/connection/ui/ConnTargetEntryForm.h"

#include "ui/CourierFont.h"
#include "ui/Cp1252Text.h"
#include "model/ComplexValues.h"
#include "sections/ui/FormFamilies.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

using Row = FieldRow<ConnTargetEntry>;

const Row kRows[] = {
    {.label = "Name", .id = ConnTargetEntryForm::kNameId, .commentId = ConnTargetEntryForm::kNameCommentId,
     .text = Bind::String<ConnTargetEntry>(&ConnTargetEntry::m_strName),
     .comments = Bind::Comments(&ConnTargetEntry::m_fieldComments, 0, "...,")},
    // The international name is shown as its text and changed only in the STRINGI editor.
    {.label = "International Name", .kind = FieldKind::Lines, .id = ConnTargetEntryForm::kIntlNameId,
     .commentId = ConnTargetEntryForm::kIntlNameCommentId, .button = {"Edit", ConnTargetEntryForm::kEditId},
     .text = Bind::Shown(&ConnTargetEntry::m_strIntlName),
     .comments = Bind::Comments(&ConnTargetEntry::m_fieldComments, 1, "...,")},
};

}  // namespace

ConnTargetEntryForm::ConnTargetEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindConnectionConfiguration), parent)
{
    setObjectName(QStringLiteral("ConnTargetEntryForm"));
    auto* layout = new QVBoxLayout(this);
    m_header = AddHeaderLine(layout, this, kHeaderId, kKeywordCommentId,
                             {[](ConnTargetEntry& entry) {
                                  return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                              },
                              [](const ConnTargetEntry& entry) { return entry.GetKeyword() + " ="; }});
    auto* grid = new QGridLayout;
    AddRows(grid, this, kRows);
    // The control is looked up by its id, so AddRows has to have created it first.
    auto* intlName = Control<QPlainTextEdit>(kIntlNameId);
    intlName->setReadOnly(true);
    intlName->setFont(CourierFont());
    layout->addLayout(grid);
    layout->addStretch();
    ActOnClick(kEditId, "ConnTargetEntryForm::OnEdit", [this] { OnEditIntlName(); });
}

void ConnTargetEntryForm::LoadControls()
{
    // With no edited item the header keeps its fixed part and ends after the dash.
    const ConnTargetEntry* entry = EditedItem();
    m_header->setText(ToUi("[Connection Configuration] Entry - " + (entry ? entry->GetKeyword() : std::string())));
}

void ConnTargetEntryForm::OnRowEdited(int id)
{
    if (id == kNameId)
        UpdateItemInTree();
}

void ConnTargetEntryForm::OnEditIntlName()
{
    ConnTargetEntry* entry = EditedItem();
    if (!entry || !entry->m_pIntlName)
        return;
    // The edited item is asked for again because the form may have moved to another entry while
    // the editor was open. The old pointer is then only compared, not followed.
    if (!EditSTRINGI(StandardForms().GetSTRINGIEditor(), entry->m_pIntlName.get(), "International Name", std::string(), 0) || EditedItem() != entry)
        return;
    // The shown text is rebuilt from the STRINGI before the controls are reloaded; the other way
    // round the form would still show the old text.
    entry->m_strIntlName = ComplexValues::STRINGIDisplayText(*entry->m_pIntlName);
    NoteEdit();
    ReloadControls();
}
