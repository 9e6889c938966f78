#include "sections/vendor/ui/NewVendSpecEntryForm.h"

#include "app/CBrowseView.h"
#include "model/NewVendSpecEntry.h"
#include "sections/vendor/ui/VendSpecFieldsWidget.h"

#include <QGroupBox>
#include <QVBoxLayout>

NewVendSpecEntryForm::NewVendSpecEntryForm(CTARNODoc& doc, CChildFrame* frame, QWidget* parent)
    : CGenericForm(doc, frame, parent)
{
    setObjectName(QStringLiteral("NewVendSpecEntryForm"));
    auto* group = new QGroupBox(QStringLiteral("Vendor Specific Entry"), this);
    m_fields = new VendSpecFieldsWidget(
        {kKeywordId, kKeywordCommentId, kValueId, kAddId, kListId, kDeleteId, kInsertId, kFieldCommentId}, group);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_fields);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    connect(m_fields, &VendSpecFieldsWidget::keywordEdited, this, &NewVendSpecEntryForm::OnChangeKeyword);
    connect(m_fields, &VendSpecFieldsWidget::fieldsEdited, this, [this] {
        if (Entry())
            NoteEdit();
    });
}

NewVendSpecEntry* NewVendSpecEntryForm::Entry() const
{
    return dynamic_cast<NewVendSpecEntry*>(m_pItem);
}

bool NewVendSpecEntryForm::ShowsItem(const EDSItem& item) const
{
    return item.IsVendorSpecific() && dynamic_cast<const NewVendSpecEntry*>(&item);
}

void NewVendSpecEntryForm::LoadControls()
{
    NewVendSpecEntry* entry = Entry();
    m_fields->Load(entry ? entry->GetKeyword() : std::string(), entry ? &entry->m_fields : nullptr);
}

void NewVendSpecEntryForm::StoreControls()
{
    if (NewVendSpecEntry* entry = Entry())
        entry->m_strKeywordStem = m_fields->GetKeyword();
}

void NewVendSpecEntryForm::ForgetItem(EDSItem* item)
{
    if (item == m_pItem)
        m_fields->Detach();
}

void NewVendSpecEntryForm::OnChangeKeyword()
{
    NewVendSpecEntry* entry = Entry();
    if (!entry)
        return;
    entry->m_strKeywordStem = m_fields->GetKeyword();
    if (CBrowseView* tree = GetTreePane())
        tree->UpdateEntryText(*entry);
    NoteEdit();
}
