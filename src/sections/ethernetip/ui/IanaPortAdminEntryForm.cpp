/*
 * Shows the ports of one IANA_Port_AdminN as table rows, where row n is m_fieldSets[n]. The table
 * is only a view: add, edit, delete and move change the entry, and FillList rebuilds the rows from
 * it. Add and Edit run IANAAddOneField, while ValueList drives the other buttons and calls back
 * through hooks. An actual change is reported with NoteEdit; a cancelled dialog or a declined
 * question is not.
 */
#include "sections/ethernetip/ui/IanaPortAdminEntryForm.h"
#include "model/QuestionDefault.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryTable.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ColumnWidths.h"
#include "ui/forms/ValueList.h"
#include "model/Host.h"
#include "sections/ethernetip/ui/EntryFormParts.h"
#include "sections/ethernetip/ui/IANAAddOneField.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list's columns, in the order of a port's fields. The values are short: each title on two
// lines, so that the five are whole and in sight in a narrow window.
constexpr std::pair<const char*, int> kColumns[IANAPortAdminSet::kFields] = {
    {"Port\nName", 60}, {"Port\nNumber", 60}, {"Port\nProtocol", 60}, {"Admin\nState", 60}, {"Admin\nCapability", 60},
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
    AddRows(grid, this, rows);
    // The label is made by AddRows from the heading's labelId, so it can be fetched only after
    // that call.
    m_title = Control<QLabel>(kTitleId);

    std::vector<std::pair<QString, int>> columns;
    for (const auto& [title, width] : kColumns)
        columns.emplace_back(QString::fromLatin1(title), width);
    m_list = EntryTable::Make(this, kListId, columns);
    ColumnWidths::Remember(m_list->horizontalHeader(), QStringLiteral("IanaPortAdmin"));
    // Add and Edit open the port's dialog; the list keeps the order the ports are written in.
    ValueListHooks hooks;
    hooks.remove = [this](int row) { DeletePort(row); };
    hooks.move = [this](int from, int to) { MovePort(from, to); };
    hooks.refill = [this] { FillList(); };
    hooks.noun = "port";
    // The edit ids are left empty because values are typed in the port's dialog, not beside the
    // list.
    m_values = new ValueList(GetHost(), m_list, {}, {.remove = kDeleteId, .moveUp = kMoveUpId, .moveDown = kMoveDownId},
                             std::move(hooks));
    auto* add = Named(new QPushButton(QStringLiteral("Add"), this), kAddId);
    auto* edit = Named(new QPushButton(QStringLiteral("Edit"), this), kEditId);
    QBoxLayout* buttons = m_values->RowButtons({edit});
    // Add goes in at index 0, above the buttons that RowButtons has laid out.
    buttons->insertWidget(0, add);
    // The title takes the width; the list takes the whole width beside its buttons.
    grid->setColumnStretch(0, 1);
    auto* ports = new QHBoxLayout;
    ports->addWidget(m_list, 1);
    ports->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ports);
    layout->addStretch();
    // The reading order: the list, then its buttons from the top.
    QWidget::setTabOrder(m_list, add);
    QWidget::setTabOrder(add, m_values->DeleteButton());

    ActOnClick(kAddId, "IanaPortAdminEntryForm::OnAdd", [this] { OnAdd(); });
    ActOnClick(kEditId, "IanaPortAdminEntryForm::OnEdit", [this] { OnEdit(); });
}

void IanaPortAdminEntryForm::LoadControls()
{
    m_title->setText(EntryFormParts::Title("TCP/IP Interface Class", EditedItem()));
    FillList();
}

void IanaPortAdminEntryForm::FillList()
{
    // Emptying and refilling the table would otherwise send selection and item signals as if the
    // user had acted.
    const QSignalBlocker quiet(m_list);
    m_list->clearContents();
    m_list->setRowCount(0);
    const IANAPORTADMIN* entry = EditedItem();
    // Without an entry the table stays empty, as it was cleared first.
    if (!entry)
        return;
    m_list->setRowCount(static_cast<int>(entry->m_fieldSets.size()));
    for (int row = 0; row < m_list->rowCount(); ++row)
        for (int k = 0; k < IANAPortAdminSet::kFields; ++k)
            m_list->setItem(row, k, new QTableWidgetItem(ToUi(entry->m_fieldSets[static_cast<size_t>(row)]->m_fields[static_cast<size_t>(k)])));
    // Every column as wide as its title and its texts, the last one too, taking the room left.
    EntryTable::FitColumns(m_list);
    QHeaderView* header = m_list->horizontalHeader();
    const int last = header->count() - 1;
    // A stretched last section takes its width from the room left, so stretching is off while the
    // natural width is set and then on again.
    header->setStretchLastSection(false);
    // The wider of title and texts wins: a title of 70 and texts of 90 give 90. The cast is needed
    // because QTableView makes sizeHintForColumn protected, while QAbstractItemView has it public.
    header->resizeSection(last, std::max(header->sectionSizeHint(last), static_cast<const QAbstractItemView*>(m_list)->sizeHintForColumn(last)));
    header->setStretchLastSection(true);
}

void IanaPortAdminEntryForm::OnAdd()
{
    IANAPORTADMIN* entry = EditedItem();
    if (!entry)
        return;
    IANAAddOneField dialog(GetHost(), this);
    dialog.m_pEntry = entry;
    const bool added = dialog.DoModal() == IDOK;
    // Refilled before the step is named, since RowName is asked for the last row, and the new port
    // is appended there. With three ports before, the new one is row 3.
    FillList();
    if (!added)
        return;
    NoteEdit();
    CurrentAct().NameIfUnnamed("Add " + m_values->RowName(m_list->rowCount() - 1));
}

void IanaPortAdminEntryForm::DeletePort(int row)
{
    IANAPORTADMIN* entry = EditedItem();
    if (!entry || row < 0 || row >= static_cast<int>(entry->m_fieldSets.size()))
        return;
    // No is the default button, so a hasty Enter deletes nothing.
    if (GetHost().ShowMessage("Are you sure?", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, kAppTitle) != IDYES)
        return;
    // Erasing destroys the port and moves later ones up by one, so row numbers and set pointers
    // taken earlier no longer hold.
    entry->m_fieldSets.erase(entry->m_fieldSets.begin() + row);
    NoteEdit();
}

void IanaPortAdminEntryForm::MovePort(int from, int to)
{
    IANAPORTADMIN* entry = EditedItem();
    // One test on the larger and one on the smaller index cover both, so moving the first port up
    // (to -1) or the last one down does nothing.
    if (!entry || std::max(from, to) >= static_cast<int>(entry->m_fieldSets.size()) || std::min(from, to) < 0)
        return;
    // Swapping moves a port by one place: from 2 to 1 turns A, B, C into A, C, B. Only the owning
    // pointers change places, not the sets themselves.
    std::swap(entry->m_fieldSets[static_cast<size_t>(from)], entry->m_fieldSets[static_cast<size_t>(to)]);
    NoteEdit();
}

void IanaPortAdminEntryForm::OnEdit()
{
    IANAPORTADMIN* entry = EditedItem();
    const int row = m_values->SelectedRow();
    // With no row selected there is nothing to edit; the upper bound guards the index into the
    // entry's sets.
    if (!entry || row < 0 || row >= static_cast<int>(entry->m_fieldSets.size()))
        return;
    IANAAddOneField dialog(GetHost(), this);
    dialog.m_pEntry = entry;
    // Giving the dialog a set makes OK overwrite that port in place instead of appending one. The
    // pointer is borrowed, so the set must live until the dialog closes.
    dialog.m_pSet = entry->m_fieldSets[static_cast<size_t>(row)].get();
    const bool edited = dialog.DoModal() == IDOK;
    FillList();
    if (edited)
        NoteEdit();
}


FieldPlace IanaPortAdminEntryForm::PlaceOfField(std::string_view name) const
{
    // A name that denotes a port leads to its row in the list; other names are left to the base
    // form, which knows the fields laid out as rows.
    if (FieldPlace row = ListPlace::Field(m_list, name, "port"))
        return row;
    return TypedForm::PlaceOfField(name);
}
