/*
 * Shows and edits the Delay1 entry of [ControlNet Physical Layer]: its comments, its two delays
 * and the parameter that gives their units. A table of rows binds most controls to fields of the
 * entry, and the base class works from those bindings; only the list of parameters is handled by
 * hand. LoadControls fills that list from the parameters section, and a click goes through
 * OnUnitsChosen, which sets the parameter, reloads the controls and notes the edit.
 */
#include "sections/ports/ui/CNetPLForm.h"

#include "ui/EntryTable.h"
#include "document/CTARNODoc.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamEntryFields.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Row = FieldRow<CNetPLEntry>;

// The field value is also the index into m_fieldComments, so each row gets the comments of its own
// field.
Row FieldRowOf(const char* label, FieldKind kind, int id, int commentId, CNetPLField field, TextBinding<CNetPLEntry> text)
{
    return {.label = label,
            .kind = kind,
            .id = id,
            .commentId = commentId,
            .text = std::move(text),
            .comments = Bind::Comments(&CNetPLEntry::m_fieldComments, static_cast<size_t>(field), "...,")};
}

}  // namespace

CNetPLForm::CNetPLForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Sections({kSectionKindControlNetPhysicalLayer}), parent)
{
    setObjectName(QStringLiteral("CNetPLForm"));
    const Row rows[] = {
        {.label = "[ControlNet Physical Layer] Section",
         .kind = FieldKind::Heading,
         .commentId = kHeaderCommentId,
         .comments = Bind::Comments(&CNetPLEntry::m_headerComments, "[ControlNet Physical Layer]")},
        {.label = "Delay1",
         .kind = FieldKind::Heading,
         .commentId = kKeywordCommentId,
         .comments = Bind::Comments(&CNetPLEntry::m_keywordComments, "Delay1 =")},
        {.label = "Select Units from the list:",
         .kind = FieldKind::Custom,
         .make = [this](QWidget* parent) {
             // The list is created while the rows are being added, and m_units is set only then.
             m_units = EntryTable::Make(parent, kUnitsListId,
                                        {{QStringLiteral("Entry Name"), 100}, {QStringLiteral("Param Name"), 200},
                                         {QStringLiteral("Data Type"), 100}});
             // With a single selection the click handler can take the first selected item as the
             // chosen row.
             m_units->setSelectionMode(QAbstractItemView::SingleSelection);
             m_units->setMinimumHeight(m_units->fontMetrics().lineSpacing() * 9);
             return m_units;
         }},
        FieldRowOf("Units", FieldKind::ReadOnly, kUnitsId, kUnitsCommentId, CPF_Units,
                   {[](const CNetPLEntry& entry) {
                        // Shows the keyword of the chosen parameter, or a placeholder when none is
                        // set. The binding has no setter, since the value changes only through the
                        // list.
                        return entry.m_pUnitsParam ? entry.m_pUnitsParam->GetKeyword() : std::string("<None>");
                    },
                    nullptr}),
        FieldRowOf("Min Delay Per Unit", FieldKind::Number, kMinDelayId, kMinDelayCommentId, CPF_MinDelay,
                   Bind::Text(&CNetPLEntry::m_strMinDelay)),
        FieldRowOf("Max Delay Per Unit", FieldKind::Number, kMaxDelayId, kMaxDelayCommentId, CPF_MaxDelay,
                   Bind::Text(&CNetPLEntry::m_strMaxDelay)),
    };
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Must run before the connect below, which needs the list that the Custom row makes here.
    AddRows(grid, this, rows);
    column->addLayout(grid);
    column->addStretch();

    connect(m_units, &QTableWidget::itemSelectionChanged, this, AsAct("CNetPLForm::OnUnitsListClick", [this] {
                const QList<QTableWidgetItem*> selected = m_units->selectedItems();
                // Emptying the list can also change the selection; with nothing selected there is
                // no row to pass on.
                if (!selected.isEmpty())
                    OnUnitsChosen(selected.first()->row());
            }));
}

void CNetPLForm::LoadControls()
{
    // Filled at every showing: the parameters there are now.
    m_units->clearContents();
    // The rows go before the checks that may return early, so a form without an entry or without a
    // parameters section shows an empty list and not the former one.
    m_units->setRowCount(0);
    const CNetPLEntry* entry = EditedItem();
    Section* params = entry ? GetDocument()->FindSection(kSectionKindParams, 0) : nullptr;
    if (!params)
        return;
    for (const auto& parameter : params->m_entries) {
        // Parameters that cannot serve as units are left out, so a table row number is not an
        // index into m_entries.
        if (!CNetPLEntry::FitsUnits(*parameter))
            continue;
        // An entry of another class still gets a row, with an empty name.
        const auto* param = dynamic_cast<const ParamEntry*>(parameter.get());
        EntryTable::Append(m_units, *parameter,
                           std::vector<std::string>{param ? std::string(param->GetField(PF_ParameterName)) : std::string(),
                                                    CNetPLEntry::UnitsTypeName(*parameter)});
        // Selecting the current parameter can trigger the click handler, which finds nothing
        // changed and returns.
        if (parameter.get() == entry->m_pUnitsParam)
            m_units->selectRow(m_units->rowCount() - 1);
    }
}

void CNetPLForm::ForgetItem(EDSItem* item)
{
    // The row goes; the selection that moves with it is no choice of the user's.
    const QSignalBlocker blocker(m_units);
    EntryTable::Drop(m_units, item);
}

void CNetPLForm::OnUnitsChosen(int row)
{
    CNetPLEntry* entry = EditedItem();
    Entry* parameter = EntryTable::EntryAt(m_units, row);
    // Besides a missing entry or row, this stops a choice equal to the present one, so that
    // selecting a row while loading is not noted as an edit.
    if (!entry || !parameter || parameter == entry->m_pUnitsParam)
        return;
    // The parameter is set before the reload, so that the Units field and the selected row are
    // built from the new choice.
    entry->SetUnitsParam(parameter);
    ReloadControls();
    NoteEdit();
}
