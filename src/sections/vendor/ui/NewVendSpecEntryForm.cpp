/*
 * Shows one entry through a VendSpecFieldsWidget that works directly on the entry's field array.
 * The fields therefore change in the entry at once and the form only notes the edit, while the
 * keyword lives in the widget's line edit and is copied to the entry by OnChangeKeyword and
 * StoreControls.
 */
#include "sections/vendor/ui/NewVendSpecEntryForm.h"

#include "model/NewVendSpecEntry.h"
#include "sections/vendor/ui/VendSpecFieldsWidget.h"

#include <QGroupBox>
#include <QVBoxLayout>

NewVendSpecEntryForm::NewVendSpecEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::VendorEntries(), parent)
{
    setObjectName(QStringLiteral("NewVendSpecEntryForm"));
    auto* group = new QGroupBox(QStringLiteral("Vendor Specific Entry"), this);
    m_fields = new VendSpecFieldsWidget(GetHost(),
                                        {kKeywordId, kKeywordCommentId, kValueId, kAddId, kListId, kDeleteId,
                                         kInsertId, kFieldCommentId, kMoveUpId, kMoveDownId},
                                        group);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_fields);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    connect(m_fields, &VendSpecFieldsWidget::keywordEdited, this, &NewVendSpecEntryForm::OnChangeKeyword);
    // The widget has written the array before it emits this, so nothing is left to copy.
    connect(m_fields, &VendSpecFieldsWidget::fieldsEdited, this, [this] {
        if (EditedItem())
            NoteEdit();
    });
}

void NewVendSpecEntryForm::LoadControls()
{
    NewVendSpecEntry* entry = EditedItem();
    // Without an entry the widget gets an empty keyword and a null array, which leaves it no
    // fields to show or edit.
    m_fields->Load(entry ? entry->GetKeyword() : std::string(), entry ? &entry->m_fields : nullptr);
}

void NewVendSpecEntryForm::StoreControls()
{
    if (NewVendSpecEntry* entry = EditedItem())
        entry->m_strKeywordStem = m_fields->GetKeyword();
}

void NewVendSpecEntryForm::ForgetItem(EDSItem* item)
{
    // The widget holds a bare pointer to the entry's m_fields, so it must let go before the entry
    // is destroyed.
    if (item == GetItem())
        m_fields->Detach();
}

void NewVendSpecEntryForm::OnChangeKeyword()
{
    NewVendSpecEntry* entry = EditedItem();
    if (!entry)
        return;
    // The keyword is stored before the relabelling, so that the tree node is named from the new
    // text.
    entry->m_strKeywordStem = m_fields->GetKeyword();
    Services().RelabelEntry(*entry);
    NoteEdit();
}
