#include "sections/vendor/ui/VendSpecSecForm.h"

#include "app/CBrowseView.h"
#include "app/CChildFrame.h"
#include "app/Cp1252Text.h"
#include "app/EntryTable.h"
#include "app/ItemCommands.h"
#include "model/EDSDocument.h"
#include "sections/vendor/VendSpecSection.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

VendSpecSecForm::VendSpecSecForm(CTARNODoc& doc, CChildFrame* frame, QWidget* parent)
    : CGenericForm(doc, frame, parent)
{
    setObjectName(QStringLiteral("VendSpecSecForm"));
    auto* group = new QGroupBox(QStringLiteral("Vendor Specific Section"), this);
    m_name = Named(new QLineEdit(group), kNameId);
    auto* comment = Named(new QPushButton(QStringLiteral("Comment"), group), kCommentId);
    m_list = EntryTable::Make(group, kListId, QStringLiteral("Entry Keyword"), 130, QStringLiteral("Data"), 200);
    auto* add = Named(new QPushButton(QStringLiteral("Add"), group), kAddId);
    auto* remove = Named(new QPushButton(QStringLiteral("Delete"), group), kDeleteId);

    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Section Keyword"), group), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(comment, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Entries"), group), 1, 0, 1, 3);
    grid->addWidget(m_list, 2, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);

    connect(m_name, &QLineEdit::textEdited, this, Guarded("VendSpecSecForm::OnChangeName", [this] { OnChangeName(); }));
    connect(comment, &QPushButton::clicked, this,
            Guarded("VendSpecSecForm::OnSectionComment", [this] { OnSectionComment(); }));
    connect(add, &QPushButton::clicked, this, Guarded("VendSpecSecForm::OnAdd", [this] { OnAdd(); }));
    connect(remove, &QPushButton::clicked, this, Guarded("VendSpecSecForm::OnDelete", [this] { OnDelete(); }));
    connect(m_list, &QTableWidget::cellDoubleClicked, this,
            Guarded("VendSpecSecForm::OnDblClkEntryList", [this] { OnDblClkEntryList(); }));
}

VendSpecSection* VendSpecSecForm::Section() const
{
    return dynamic_cast<VendSpecSection*>(m_pItem);
}

bool VendSpecSecForm::ShowsItem(const EDSItem& item) const
{
    return item.IsSection() && item.GetSectionKind() == kSectionKindVendorSpecific &&
           dynamic_cast<const VendSpecSection*>(&item);
}

std::string VendSpecSecForm::EntryDataText(const Entry& entry)
{
    const std::vector<std::string>* fields = entry.FieldArray();
    if (!fields || fields->size() < 5)
        return "<no fields>";
    std::string text;
    for (size_t value = 3; value < fields->size(); value += 3) {
        if (!text.empty())
            text += ",";
        text += (*fields)[value];
    }
    return text + ";";
}

void VendSpecSecForm::LoadControls()
{
    VendSpecSection* section = Section();
    m_name->setText(section ? ToUi(section->m_strSectionKeyword) : QString());
    m_list->clearContents();
    m_list->setRowCount(0);
    if (!section)
        return;
    for (const auto& entry : section->m_entries)
        EntryTable::Append(m_list, *entry, EntryDataText(*entry));
}

void VendSpecSecForm::StoreControls()
{
    if (VendSpecSection* section = Section())
        section->GetDocument().RenameSection(*section, FromUi(m_name->text()));
}

void VendSpecSecForm::ForgetItem(EDSItem* item)
{
    EntryTable::Drop(m_list, item);
}

Entry* VendSpecSecForm::SelectedEntry() const
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? nullptr : EntryTable::EntryAt(m_list, selected.first()->row());
}

void VendSpecSecForm::OnChangeName()
{
    VendSpecSection* section = Section();
    if (!section)
        return;
    section->GetDocument().RenameSection(*section, FromUi(m_name->text()));
    if (CBrowseView* tree = GetTreePane())
        tree->UpdateItemText(*section, false);
    NoteEdit();
}

void VendSpecSecForm::OnSectionComment()
{
    if (VendSpecSection* section = Section())
        EditComments(section->m_headerComments.before, section->m_headerComments.behind,
                     "[" + section->m_strSectionKeyword + "]");
}

void VendSpecSecForm::OnAdd()
{
    VendSpecSection* section = Section();
    CChildFrame* frame = GetParentFrame();
    if (!frame) {
        GetHost().ShowError("VendSpecForm::OnAdd: Could not add entry", 0);
        return;
    }
    if (section)
        frame->GetItemCommands().AddEntries(*section, std::string());
}

void VendSpecSecForm::OnDelete()
{
    VendSpecSection* section = Section();
    CChildFrame* frame = GetParentFrame();
    Entry* entry = SelectedEntry();
    if (!frame || !section || !entry)
        return;
    if (GetHost().MessageBox("Are you sure?", "Delete Vendor Specific Entry", MB_YESNO, IDYES) != IDYES)
        return;
    frame->GetItemCommands().RemoveItem(section, entry);
    if (CBrowseView* tree = GetTreePane())
        tree->UpdateItemText(*section, true);
}

void VendSpecSecForm::OnDblClkEntryList()
{
    CChildFrame* frame = GetParentFrame();
    Entry* entry = SelectedEntry();
    if (!frame || !entry)
        return;
    frame->ShowItemForm(entry, true);
    frame->ActivateForm();
    UpdateDocumentTitle();
}
