/*
 * Builds and runs a list of a section's entries with its buttons. Lay makes the controls and has
 * to come before Fill, which gives each listed entry a row; the commands then go from the selected
 * row back to its entry. A button or a double click opens an act of the form, and the command
 * inside it changes the section through the form services or the section itself. Delete and Drop
 * both end in AfterChange, which renumbers, fills the list again and relabels the tree. Hooks let
 * a form replace single steps of this.
 */
#include "ui/forms/ListSectionForm.h"

#include "ui/forms/ColumnWidths.h"
#include "ui/forms/ListPlace.h"
#include "model/QuestionDefault.h"
#include "model/TextUtil.h"

#include "ui/CLinkListDlg.h"
#include "ui/Cp1252Text.h"
#include "ui/EntryTable.h"
#include "ui/ListButtonKeys.h"
#include "ui/forms/RowDrop.h"
#include "ui/forms/ValueList.h"
#include "ui/WrapLabel.h"
#include "document/CTARNODoc.h"
#include "model/Section.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

// The hooks section, noteEdit and reload are called without a check, so the commands need them
// set; the other hooks may stay null, and each then has a fallback. The form is kept by reference
// and has to outlive the panel.
EntryListPanel::EntryListPanel(CGenericForm& form, const EntryListLayout& shape, Hooks hooks)
    : m_form(form), m_shape(shape), m_hooks(std::move(hooks))
{
}

void EntryListPanel::Lay(QGridLayout* grid, QWidget* parent, const FieldGrid& laid)
{
    // At least two columns, since the list needs one and the buttons beside it another.
    const int columns = std::max(laid.columnCount, 2);
    // The list ends before the comment column, or before the last column where there is none; the
    // buttons take the column right after it. With four columns and no comments the list spans 0
    // to 2 and the buttons stand in 3.
    const int listSpan = laid.commentColumn < 0 ? columns - 1 : laid.SpanBeforeComments();
    int line = laid.nextLine;
    if (m_shape.label)
        grid->addWidget(new WrapLabel(QString::fromLatin1(m_shape.label), parent), line++, 0, 1, columns);
    std::vector<std::pair<QString, int>> headers = {
        {QString::fromLatin1(m_shape.keywordColumn), m_shape.keywordWidth},
        {QString::fromLatin1(m_shape.dataColumn), m_shape.dataWidth}};
    for (const auto& [title, width] : m_shape.moreColumns)
        headers.emplace_back(QString::fromLatin1(title), width);
    m_list = EntryTable::Make(parent, m_shape.listId, headers);
    if (m_shape.columnsName)
        ColumnWidths::Remember(m_list->horizontalHeader(), QString::fromLatin1(m_shape.columnsName));
    grid->addWidget(m_list, line, 0, 1, listSpan);
    auto* add = Named(new QPushButton(QStringLiteral("Add"), parent), m_shape.addId);
    auto* edit = m_shape.editId != 0 ? Named(new QPushButton(QStringLiteral("Edit"), parent), m_shape.editId) : nullptr;
    auto* remove = Named(new QPushButton(QStringLiteral("Delete"), parent), m_shape.deleteId);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    if (edit)
        buttons->addWidget(edit);
    buttons->addWidget(remove);
    buttons->addStretch();
    grid->addLayout(buttons, line++, listSpan);
    if (m_shape.note)
        grid->addWidget(new WrapLabel(QString::fromLatin1(m_shape.note), parent), line++, 0, 1, columns);
    if (m_shape.moveUpId != 0 || m_shape.moveDownId != 0) {
        // The list of values of the kit moves the rows (its buttons follow the selection, and
        // Alt+Up / Alt+Down move too); each move is one act of the form.
        ValueListHooks hooks;
        hooks.noun = "entry";
        hooks.move = [this](int from, int to) { Move(from, to); };
        auto* moves = new ValueList(m_form.GetHost(), m_list, {},
                                    {.moveUp = m_shape.moveUpId, .moveDown = m_shape.moveDownId}, std::move(hooks));
        // Below Delete, in reading order: the list, then its buttons from the top.
        std::vector<QWidget*> chain = {m_list, add};
        if (edit)
            chain.push_back(edit);
        chain.push_back(remove);
        for (QPushButton* button : {moves->MoveUpButton(), moves->MoveDownButton()})
            if (button) {
                // The last item of the layout is the stretch, so count() - 1 puts the button above
                // it and below those already there.
                buttons->insertWidget(buttons->count() - 1, button);
                chain.push_back(button);
            }
        for (size_t k = 1; k < chain.size(); ++k)
            QWidget::setTabOrder(chain[k - 1], chain[k]);
    }

    // Each command is one act of the user on the form: one step with all it changes.
    auto guarded = [this](const char* what, QWidget* source, auto work) {
        // The act is opened before the work and closes after it, so whatever the command touches
        // or labels through CurrentAct falls into the one step. The source and the work are
        // captured by value because the handler outlives Lay.
        return [this, what, source, work] {
            CGenericForm::Act act(m_form, source, CGenericForm::Act::Kind::Click);
            const std::string operation = m_form.objectName().toStdString() + "::" + what;
            GuardedCall(m_form.GetHost(), operation.c_str(), work);
        };
    };
    GiveListButtonKeys(m_list, {.remove = remove, .add = add, .edit = edit});
    connect(add, &QPushButton::clicked, this, guarded("OnAdd", add, [this] { Add(); }));
    if (edit)
        connect(edit, &QPushButton::clicked, this, guarded("OnEdit", edit, [this] { Open(); }));
    connect(remove, &QPushButton::clicked, this, guarded("OnDelete", remove, [this] { Delete(); }));
    connect(m_list, &QTableWidget::cellDoubleClicked, this, guarded("OnDblClkList", m_list, [this] { Open(); }));
    if (m_shape.dragToReorder)
        new RowDrop(m_form, m_list, m_form.objectName().toStdString() + "::OnDrop", [this](int from, int to) {
            if (m_hooks.drop)
                m_hooks.drop(from, to);
            else
                Drop(from, to);
        });
}

// Filling starts from an empty list each time, so a null section leaves no rows. Entries refused
// by the lists hook get no row, which is why a row number is not an index into the section's
// entries.
void EntryListPanel::Fill(Section* section)
{
    m_list->clearContents();
    m_list->setRowCount(0);
    if (!section)
        return;
    std::vector<Entry*> listed;
    for (const auto& entry : section->m_entries)
        if (!m_hooks.lists || m_hooks.lists(*entry))
            listed.push_back(entry.get());
    // A stable sort keeps entries that compare equal in the section's order; a hook that always
    // answers false therefore changes nothing.
    if (m_hooks.before)
        std::stable_sort(listed.begin(), listed.end(),
                         [this](const Entry* a, const Entry* b) { return m_hooks.before(*a, *b); });
    // One batch: the rows exist at once and the list draws once, whatever their number.
    m_list->setUpdatesEnabled(false);
    m_list->setRowCount(static_cast<int>(listed.size()));
    {
        // The cells of rows just made: the view, told of each one, would look for it on screen
        // to paint it again; it is told of them all at once below.
        const QSignalBlocker cellsQuiet(m_list->model());
        for (size_t row = 0; row < listed.size(); ++row) {
            Entry& entry = *listed[row];
            // The Data text comes first even when it is empty, so that the further texts land in
            // the columns after it.
            std::vector<std::string> texts = {m_hooks.dataText ? m_hooks.dataText(entry) : std::string()};
            if (!m_shape.moreColumns.empty() && m_hooks.moreTexts)
                for (std::string& text : m_hooks.moreTexts(entry))
                    texts.push_back(std::move(text));
            // The keyword column shows what the form says, where it says something else.
            EntryTable::SetRow(m_list, static_cast<int>(row), entry,
                               ToUi(m_hooks.keywordText ? m_hooks.keywordText(entry) : entry.GetKeyword()), texts);
        }
    }
    // This one signal stands for those blocked above. An empty list has no last cell to name, so
    // it is left out there.
    if (QAbstractItemModel* cells = m_list->model(); cells->rowCount() > 0 && cells->columnCount() > 0)
        emit cells->dataChanged(cells->index(0, 0), cells->index(cells->rowCount() - 1, cells->columnCount() - 1));
    EntryTable::FitColumns(m_list, m_shape.stretchColumn);
    m_list->setUpdatesEnabled(true);
}

void EntryListPanel::Forget(const EDSItem* item)
{
    EntryTable::Drop(m_list, item);
}

Entry* EntryListPanel::EntryOfRow(int row) const
{
    return EntryTable::EntryAt(m_list, row);
}

// The first row that matches wins, by the entry's own keyword or by the text shown for it.
FieldPlace EntryListPanel::PlaceOfEntryRow(std::string_view keyword) const
{
    if (!m_list || keyword.empty())
        return {};
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const Entry* entry = EntryOfRow(row);
        // The keyword as the row shows it ("DescText" for the translation kept as DescText0).
        if (entry && (EqualsNoCase(entry->GetKeyword(), keyword) ||
                      (m_hooks.keywordText && EqualsNoCase(m_hooks.keywordText(*entry), keyword))))
            return ListPlace::Row(m_list, row);
    }
    return {};
}

// Compares the entry itself and not its keyword, so entries with the same keyword are told apart.
FieldPlace EntryListPanel::PlaceOfRow(const Entry& entry) const
{
    if (!m_list)
        return {};
    for (int row = 0; row < m_list->rowCount(); ++row)
        if (EntryOfRow(row) == &entry)
            return ListPlace::Row(m_list, row);
    return {};
}

// Null without a selection; with one, the row of the first selected cell decides.
Entry* EntryListPanel::SelectedEntry() const
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? nullptr : EntryOfRow(selected.first()->row());
}

void EntryListPanel::Add()
{
    if (m_hooks.add)
        m_hooks.add();
    else
        AddThroughDialog();
}

// The section is touched before the dialog runs, so that the step knows it as it was before the
// entries came. The added hook runs even when the dialog added nothing, so it must cope with an
// unchanged section.
void EntryListPanel::AddThroughDialog()
{
    Section* section = m_hooks.section();
    if (!section)
        return;
    m_form.CurrentAct().Touch(*section);
    if (Entry* added = m_form.Services().AddEntries(*section, std::string()))
        m_form.CurrentAct().SetLabel("Add Entry " + added->GetKeyword());
    if (m_hooks.added)
        m_hooks.added();
}

void EntryListPanel::Delete()
{
    Section* section = m_hooks.section();
    Entry* entry = SelectedEntry();
    if (!section || !entry) {
        if (m_shape.noSelectionError)
            m_form.GetHost().ShowError(m_shape.noSelectionError, 0);
        return;
    }
    // Nothing has been touched or labelled up to here, so a No leaves the section as it was.
    if (!(m_hooks.confirmDelete ? m_hooks.confirmDelete(*section, *entry) : AskDelete()))
        return;
    // The label takes the keyword while the entry is still in the section; after the removal the
    // entry is not used again.
    m_form.CurrentAct().SetLabel("Delete " + entry->GetKeyword());
    // The rest of the list may take other numbers: the renumbering tells the document of them.
    m_form.CurrentAct().Touch(*section);
    // A refused removal ends the command before the removed hook and the renumbering.
    if (!(m_hooks.remove ? m_hooks.remove(*section, *entry) : m_form.Services().RemoveEntry(*section, *entry)))
        return;
    // Runs while the remaining entries still have their old numbers, as AfterChange renumbers them
    // next.
    if (m_hooks.removed)
        m_hooks.removed(*section);
    AfterChange(*section);
}

// A layout without a question counts as a Yes.
bool EntryListPanel::AskDelete() const
{
    return !m_shape.deleteQuestion ||
           m_form.GetHost().MessageBox(m_shape.deleteQuestion, m_shape.deleteCaption, MB_YESNO | MB_DEFBUTTON2, IDYES) == IDYES;
}

bool EntryListPanel::AgreeToReferences(Entry& entry) const
{
    if (!IsReferenced(entry))
        return true;
    CLinkListDlg references(&m_form);
    references.m_pItem = &entry;
    references.m_pDocument = m_form.GetDocument();
    return references.DoModal() == IDOK;
}

// The user gets one question, not two: the list of references takes the place of the delete
// question where there are any.
bool EntryListPanel::AskReferencesOrDelete(Entry& entry) const
{
    return IsReferenced(entry) ? AgreeToReferences(entry) : AskDelete();
}

bool EntryListPanel::IsReferenced(const Entry& entry) const
{
    return !m_form.GetDocument()->Referrers(entry).empty();
}

// An open hook replaces the whole command, the update of the title included.
void EntryListPanel::Open()
{
    Entry* entry = SelectedEntry();
    if (!entry)
        return;
    if (m_hooks.open) {
        m_hooks.open(*entry);
        return;
    }
    m_form.Services().ShowItem(*entry);
    m_form.UpdateDocumentTitle();
}

// Rows are turned into entries first and then into indexes of the section, because the list may
// leave entries out or sort them. A row without an entry, or a drop on itself, changes nothing.
void EntryListPanel::Drop(int from, int to)
{
    Section* section = m_hooks.section();
    Entry* dragged = EntryOfRow(from);
    if (!section || !dragged || from == to)
        return;
    // Before the entry of row to; without one, behind the entry of the last row.
    Entry* target = to >= 0 ? EntryOfRow(to) : nullptr;
    Entry* behind = target ? nullptr : EntryOfRow(m_list->rowCount() - 1);
    const int at = section->IndexOfEntry(dragged);
    int place = section->IndexOfEntry(target ? target : behind);
    if (at < 0 || place < 0)
        return;
    // The place is the index the entry has once it is taken out and put back. With A B C D, A
    // dropped on D goes from 0 to 3 - 1 = 2, giving B C A D; dropped below the last row it goes to
    // 3, behind D. The other case adds one when the dragged entry stands in the section after the
    // entry of the last row.
    if (target && at < place)
        --place;
    else if (!target && at > place)
        ++place;
    // The move and the renumbering tell the document of the order and the numbers they change.
    m_form.CurrentAct().SetLabel("Move " + dragged->GetKeyword());
    // An entry already in its place is not moved, as when A is dropped on B right behind it, but
    // the upkeep below still runs. A refused move ends here.
    if (at != place && !section->MoveEntry(at, place))
        return;
    AfterChange(*section);
    m_hooks.noteEdit();
}

// Drop puts an entry before a row, so a move down has to name the row after the neighbour. With
// four rows, 1 to 2 becomes Drop(1, 3), 2 to 3 becomes Drop(2, -1), and 2 to 1 stays Drop(2, 1).
void EntryListPanel::Move(int from, int to)
{
    const int rows = m_list->rowCount();
    if (from < 0 || to < 0 || from >= rows || to >= rows || from == to)
        return;
    // Down: before the row after the neighbour, or behind the last row.
    Drop(from, to < from ? to : to + 1 < rows ? to + 1 : -1);
}

// Renumbering comes first, since the translations, the rows and the tree labels all follow the new
// keywords. The reload may fill the list again, so row numbers taken before it no longer hold.
void EntryListPanel::AfterChange(Section& section)
{
    if (m_shape.renumber)
        section.RenumberEntries();
    // The translations follow the new numbers, and drop those of an entry deleted.
    if (m_shape.syncTranslations)
        m_form.SyncInternationalizationSection(nullptr);
    m_hooks.reload();
    m_form.Services().RelabelSection(section, true);
}
