#include "sections/ethernetip/ui/IanaPortAdminEntryForm.h"
#include "model/QuestionDefault.h"

#include "app/Cp1252Text.h"
#include "app/EntryTable.h"
#include "model/Host.h"
#include "sections/ethernetip/ui/EntryFormParts.h"
#include "sections/ethernetip/ui/IANAAddOneField.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The list's columns, in the order of a port's fields.
constexpr std::pair<const char*, int> kColumns[IANAPortAdminSet::kFields] = {
    {"Port Name", 80}, {"Port Number", 138}, {"Port Protocol", 110}, {"Admin State", 145}, {"Admin Capability", 155},
};

}  // namespace

IanaPortAdminEntryForm::IanaPortAdminEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindTCPIPInterface, {EK_IANAPortAdmin}), parent)
{
    setObjectName(QStringLiteral("IanaPortAdminEntryForm"));
    // The title is the heading's label, beside its Comment button.
    Row heading = EntryFormParts::KeywordCommentRow<IANAPORTADMIN>(kKeywordCommentId, &IANAPORTADMIN::m_keywordComments);
    heading.label = "";
    heading.labelId = kTitleId;
    const Row rows[] = {std::move(heading)};
    auto* grid = new QGridLayout;
    const FieldGrid laid = AddRows(grid, this, rows);
    m_title = Control<QLabel>(kTitleId);

    std::vector<std::pair<QString, int>> columns;
    for (const auto& [title, width] : kColumns)
        columns.emplace_back(QString::fromLatin1(title), width);
    m_list = EntryTable::Make(this, kListId, columns);
    auto* buttons = new QVBoxLayout;
    for (const auto& [caption, id] : {std::pair{"Add", kAddId}, {"Delete", kDeleteId}, {"Edit", kEditId}})
        buttons->addWidget(Named(new QPushButton(QString::fromLatin1(caption), this), id));
    buttons->addStretch();
    grid->addWidget(m_list, laid.nextLine, 0, 1, std::max(laid.columnCount - 1, 1));
    grid->addLayout(buttons, laid.nextLine, std::max(laid.columnCount - 1, 1));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();

    OnClick(kAddId, "IanaPortAdminEntryForm::OnAdd", [this] { OnAdd(); });
    OnClick(kDeleteId, "IanaPortAdminEntryForm::OnDelete", [this] { OnDelete(); });
    OnClick(kEditId, "IanaPortAdminEntryForm::OnEdit", [this] { OnEdit(); });
}

void IanaPortAdminEntryForm::LoadControls()
{
    m_title->setText(EntryFormParts::Title("TCP/IP Interface Class", EditedItem()));
    FillList();
}

void IanaPortAdminEntryForm::FillList()
{
    m_list->clearContents();
    m_list->setRowCount(0);
    const IANAPORTADMIN* entry = EditedItem();
    if (!entry)
        return;
    m_list->setRowCount(static_cast<int>(entry->m_fieldSets.size()));
    for (int row = 0; row < m_list->rowCount(); ++row)
        for (int k = 0; k < IANAPortAdminSet::kFields; ++k)
            m_list->setItem(row, k, new QTableWidgetItem(ToUi(entry->m_fieldSets[static_cast<size_t>(row)]->m_fields[static_cast<size_t>(k)])));
}

int IanaPortAdminEntryForm::SelectedRow() const
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

void IanaPortAdminEntryForm::OnAdd()
{
    IANAPORTADMIN* entry = EditedItem();
    if (!entry)
        return;
    IANAAddOneField dialog(GetHost(), this);
    dialog.m_pEntry = entry;
    const bool added = dialog.DoModal() == IDOK;
    FillList();
    if (added)
        NoteEdit();
}

void IanaPortAdminEntryForm::OnDelete()
{
    IANAPORTADMIN* entry = EditedItem();
    const int row = SelectedRow();
    if (!entry || row < 0 || row >= static_cast<int>(entry->m_fieldSets.size())) {
        GetHost().ShowError("OnDelete: Couldn't delete item", 0);
        return;
    }
    if (GetHost().ShowMessage("Are you sure?", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, kAppTitle) != IDYES)
        return;
    entry->m_fieldSets.erase(entry->m_fieldSets.begin() + row);
    FillList();
    NoteEdit();
}

void IanaPortAdminEntryForm::OnEdit()
{
    IANAPORTADMIN* entry = EditedItem();
    const int row = SelectedRow();
    if (!entry || row < 0 || row >= static_cast<int>(entry->m_fieldSets.size()))
        return;
    IANAAddOneField dialog(GetHost(), this);
    dialog.m_pEntry = entry;
    dialog.m_pSet = entry->m_fieldSets[static_cast<size_t>(row)].get();
    const bool edited = dialog.DoModal() == IDOK;
    FillList();
    if (edited)
        NoteEdit();
}
