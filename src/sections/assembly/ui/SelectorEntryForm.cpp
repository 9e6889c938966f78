/*
 * Builds the form of a switch selector entry from a SelectorFormLayout and stores the user's
 * choices as keywords. LoadControls empties and refills the lists; after that, handlers write
 * edits into the entry and call NoteEdit. The selections lie in one flat list of strings,
 * SelectionWidth() to a selection: comment, value, a keyword for each entry box, comment. Table
 * row N shows selection N, so table and strings must change together. m_editingSelection tells
 * whether the value and entry controls mirror a selected row or hold input for Add.
 */
#include "sections/assembly/ui/SelectorEntryForm.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "model/ChoiceText.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <fmt/format.h>

#include <vector>

namespace {

using Row = FieldRow<SelectorEntry>;

// The label is kept as a bare pointer, so it must outlive the rows, as a string literal does. The
// CommentRef points into the entry itself.
CommentBinding<SelectorEntry> FieldComments(int slot, const char* label)
{
    return {[slot](SelectorEntry& entry) {
                const auto k = static_cast<size_t>(slot);
                return CommentRef{&entry.m_fieldComments[k].before, &entry.m_fieldComments[k].behind};
            },
            [label](const SelectorEntry&) { return std::string(label); }};
}

// Matches anywhere and minds upper and lower case: ProxyAssem2 contains "Assem".
bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The texts keep the order of the box, so an index found in the result is also an index into the
// box; FillSelector and OnSelectorEdited rely on this.
std::vector<std::string> ItemTexts(const QComboBox* list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(FromUi(list->itemText(i)));
    return items;
}

}  // namespace

SelectorEntryForm::SelectorEntryForm(CTARNODoc& doc, FormServices* services, const SelectorFormLayout& shape,
                                     QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindAssembly, {shape.entryKind}), parent), m_shape(shape)
{
    setObjectName(QString::fromLatin1(shape.objectName));
    QWidget* page = MakeScrollPage();
    auto* layout = new QVBoxLayout(page);
    m_header = AddHeaderLine(layout, page, shape.headerId, shape.keywordCommentId,
                             {[](SelectorEntry& entry) {
                                  return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                              },
                              [](const SelectorEntry& entry) { return entry.GetKeyword() + " ="; }});

    // Copied so that the make function below can capture the ids by value and needs nothing of
    // shape when it runs.
    const std::array<int, 3> reserved = shape.reservedIds;
    std::vector<Row> rows;
    rows.push_back(Row{.label = "Name", .id = shape.nameId, .commentId = shape.nameCommentId,
                       .text = Bind::String<SelectorEntry>(&SelectorEntry::m_strName),
                       .comments = FieldComments(SFS_Name, "...,")});
    rows.push_back(Row{.label = "Help String", .id = shape.helpId, .commentId = shape.helpCommentId,
                       .text = Bind::String(&SelectorEntry::m_strHelp), .comments = FieldComments(SFS_Help, "...,")});
    rows.push_back(Row{.label = "Reserved", .kind = FieldKind::Custom, .commentId = shape.reservedCommentId,
                       .comments = FieldComments(SFS_Reserved, "...,...,...,"), .make = [reserved](QWidget* parent) {
                           auto* fields = new QWidget(parent);
                           auto* line = new QHBoxLayout(fields);
                           line->setContentsMargins(0, 0, 0, 0);
                           for (int id : reserved) {
                               auto* edit = Named(new QLineEdit(fields), id);
                               // These fields hold a place in the row and take no input; the row
                               // binds no text, just its comments.
                               edit->setEnabled(false);
                               line->addWidget(edit);
                           }
                           return fields;
                       }});
    // The row has no text binding: the form fills this box itself in FillSelector and stores it in
    // OnSelectorEdited and OnSelectorChosen.
    rows.push_back(Row{.label = shape.selectorLabel,
                       .kind = FieldKind::Custom, .id = shape.selectorId, .commentId = shape.selectorCommentId,
                       .comments = FieldComments(SFS_Selector, "...,"), .make = [](QWidget* parent) {
                           auto* list = new QComboBox(parent);
                           list->setEditable(true);
                           // Without NoInsert, Enter would add the typed text as an item with no
                           // entry behind it, which OnSelectorChosen would take for Nested.
                           list->setInsertPolicy(QComboBox::NoInsert);
                           list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                           return list;
                       }});
    // The nested member reference: taken while the selector is Nested.
    rows.push_back(Row{.label = "Nested Member Reference :", .id = shape.nestedId, .labelId = shape.nestedLabelId,
                       .text = Bind::Text(&SelectorEntry::m_strNestedReference),
                       .enabled = [](const SelectorEntry& entry, const CTARNODoc&) {
                           // Trimmed, so blanks around a stored selector don't matter. The answer
                           // changes with the selector, which is why its handlers end with
                           // ApplyRowRules.
                           return Trim(entry.m_strSwitchSelector) == SelectorEntry::kNested;
                       },
                       .shown = [this](const SelectorEntry& entry, const CTARNODoc&) { return TakesNested(entry); }});
    auto* grid = new QGridLayout;
    const FieldGrid laid = AddRows(grid, page, rows);
    m_selector = Control<QComboBox>(shape.selectorId);
    m_nested = Control<QLineEdit>(shape.nestedId);

    // The selections: a value and its entries, Add, the list with Delete and its comment.
    int line = laid.nextLine;
    auto* selection = new QGridLayout;
    selection->addWidget(new QLabel(QString::fromLatin1(shape.valueLabel), page), 0, 0);
    m_value = DigitsOnly(Named(new QLineEdit(page), shape.valueId));
    selection->addWidget(m_value, 0, 1);
    for (int k = 0; k < shape.entryCount; ++k) {
        selection->addWidget(new QLabel(QString::fromLatin1(shape.entryLabels[static_cast<size_t>(k)]), page), k + 1, 0);
        m_entries[static_cast<size_t>(k)] = Named(new QComboBox(page), shape.entryIds[static_cast<size_t>(k)]);
        m_entries[static_cast<size_t>(k)]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Entries that only the next Add takes: an undo shows them chosen as they were.
        if (!shape.editsSelection)
            m_entries[static_cast<size_t>(k)]->setProperty("keepsChoice", true);
        selection->addWidget(m_entries[static_cast<size_t>(k)], k + 1, 1);
    }
    const int selectionLine = line++;
    grid->addWidget(new QLabel(QStringLiteral("Selections:"), page), line++, 0, 1, laid.columnCount);
    const int columns = shape.entryCount + 1;
    m_list = Named(new QTableWidget(0, columns, page), shape.listId);
    // Headings exist for one entry box or two; a layout with another count needs its own here.
    if (shape.entryCount == 1)
        m_list->setHorizontalHeaderLabels({QStringLiteral("Value"), QStringLiteral("Entry")});
    else
        m_list->setHorizontalHeaderLabels({QStringLiteral("Value"), QStringLiteral("Set Entry"), QStringLiteral("Reset Entry")});
    m_list->horizontalHeader()->resizeSection(0, 50);
    for (int column = 1; column < columns; ++column)
        m_list->horizontalHeader()->resizeSection(column, 220);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    // Typing into a cell would change the table and not the entry's strings, so cells are written
    // by the form alone.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A value or an entry chosen is a selection to add (a value left empty is 0); a Variant's
    // selected row is edited in place by the same controls, and then nothing waits to be added.
    ValueListHooks hooks;
    // Tells the value list whether something is waiting to be added. Item 0 of an entry box is
    // "<None>", so an index above 0 counts as chosen: an empty value with a Set Entry picked is
    // complete and gets added with value 0.
    hooks.input = [this] {
        if (m_editingSelection || !EditedItem())
            return ValueInput{};
        bool chosen = !m_value->text().isEmpty();
        for (int k = 0; k < m_shape.entryCount; ++k)
            chosen = chosen || m_entries[static_cast<size_t>(k)]->currentIndex() > 0;
        return chosen ? ValueInput::Complete() : ValueInput{};
    };
    hooks.emptyAdds = true;
    // While a row is selected the controls show that row, and Add would append a copy of it; it
    // waits until the row is deselected.
    hooks.canAdd = [this] { return EditedItem() && !m_editingSelection; };
    hooks.add = [this](int) { return AddTypedSelection(); };
    hooks.clearInput = [this] { ResetSelectionControls(); };
    hooks.remove = [this](int row) { DeleteSelection(row); };
    std::vector<QWidget*> inputs = {m_value};
    for (int k = 0; k < shape.entryCount; ++k)
        inputs.push_back(m_entries[static_cast<size_t>(k)]);
    m_values = new ValueList(GetHost(), m_list, inputs, {.add = shape.addId, .remove = shape.deleteId}, std::move(hooks));
    selection->addWidget(m_values->AddButton(), shape.entryCount, 2);
    selection->setColumnStretch(1, 1);
    grid->addLayout(selection, selectionLine, 0, 1, laid.columnCount);
    grid->addWidget(m_list, line, 0, 1, laid.SpanBeforeComments());
    auto* comment = Named(new QPushButton(FieldRowSet::CommentCaption(), page), shape.selectionCommentId);
    grid->addLayout(m_values->RowButtons({comment}), line, laid.commentColumn);
    // Add joins the vector after the ValueList was made, because it is no input; it is here for
    // the Tab order: value, entry boxes, Add.
    inputs.push_back(m_values->AddButton());
    m_values->SetTabOrder(inputs);
    layout->addLayout(grid);
    layout->addStretch();

    // textEdited and activated report the user's actions and not changes made by code.
    // LoadControls and OnRowSelected can therefore set the controls without writing anything back
    // into the entry.
    connect(m_selector->lineEdit(), &QLineEdit::textEdited, this,
            AsAct<const QString&>("SelectorEntryForm::OnEditChangeSwitchSelector",
                                    [this](const QString& text) { OnSelectorEdited(text); }));
    connect(m_selector, &QComboBox::activated, this,
            AsAct<int>("SelectorEntryForm::OnSelChangeSwitchSelector", [this](int index) { OnSelectorChosen(index); }));
    connect(m_value, &QLineEdit::textEdited, this,
            AsAct("SelectorEntryForm::OnChangeSelectionValue", [this] { OnValueEdited(); }));
    for (int k = 0; k < shape.entryCount; ++k)
        connect(m_entries[static_cast<size_t>(k)], &QComboBox::activated, this,
                AsAct("SelectorEntryForm::OnSelChangeSelectionEntry", [this, k] { OnEntryChosen(k); }));
    // Unlike the signals above, this one also comes when code changes the selection, as
    // clearSelection does in DeleteSelection.
    connect(m_list, &QTableWidget::itemSelectionChanged, this,
            AsAct("SelectorEntryForm::OnClickSelections", [this] { OnRowSelected(); }));
    ActOnClick(shape.selectionCommentId, "SelectorEntryForm::OnSelectionComment", [this] { OnSelectionComment(); });
}

// ---- Loading ----

void SelectorEntryForm::LoadControls()
{
    const SelectorEntry* entry = EditedItem();
    m_header->setText(ToUi("[Assembly] Entry - " + (entry ? entry->GetKeyword() : std::string())));
    m_selector->clear();
    // A form with one entry box leaves a slot of m_entries null, hence the test here and in
    // ForgetItem.
    for (QComboBox* list : m_entries)
        if (list)
            list->clear();
    m_list->setRowCount(0);
    if (!entry)
        return;
    FillSelector(*entry);
    for (int k = 0; k < m_shape.entryCount; ++k)
        FillEntryList(m_entries[static_cast<size_t>(k)], *entry);
    FillSelections(*entry);
    // Comes after the lists are filled, because it selects item 0, the "<None>" they begin with.
    ResetSelectionControls();
}

void SelectorEntryForm::FillSelector(const SelectorEntry& entry)
{
    // The order matters to OnSelectorChosen: "<None>" must be item 0, and Nested the one other
    // item without an entry behind it.
    EntryChoiceList::Append(m_selector, std::string(ChoiceText::kNone));
    if (TakesNested(entry))
        EntryChoiceList::Append(m_selector, kNested);
    auto offers = [this, &entry](const Entry& candidate) { return OffersSelector(entry, candidate); };
    EntryChoiceList::AppendEntries(m_selector, GetDocument()->FindSection(kSectionKindAssembly, 0), offers);
    EntryChoiceList::AppendEntries(m_selector, GetDocument()->FindSection(kSectionKindParams, 0), offers);
    // The item the selector names (its keyword and a blank begin the item), else the text.
    const std::string selector = Trim(entry.m_strSwitchSelector);
    // An empty selector goes straight to "<None>". A negative item means that nothing in the list
    // matches; the text is then shown as it stands, so a selector naming an entry that isn't
    // offered stays visible.
    const int item = selector.empty() ? 0 : ChoiceText::Take(ItemTexts(m_selector), selector).item;
    if (item >= 0)
        m_selector->setCurrentIndex(item);
    else
        m_selector->setEditText(ToUi(selector));
}

void SelectorEntryForm::FillEntryList(QComboBox* list, const SelectorEntry& entry)
{
    // "<None>" must come first, since index 0 stands for no entry throughout the form. Assemblies
    // follow if the form offers them, then parameters.
    EntryChoiceList::Append(list, std::string(ChoiceText::kNone));
    if (OffersAssemblies(entry)) {
        const Section* assembly = GetDocument()->FindSection(kSectionKindAssembly, 0);
        // Every Assem entry of the section, vendor-specific ones among them, and every Array.
        EntryChoiceList::AppendEntries(
            list, assembly,
            [](const Entry& candidate) {
                const std::string keyword = candidate.GetKeyword();
                return Contains(keyword, "Assem") || (!candidate.IsVendorSpecific() && Contains(keyword, "Array"));
            },
            true);
    }
    EntryChoiceList::AppendEntries(list, GetDocument()->FindSection(kSectionKindParams, 0),
                                   [](const Entry& candidate) { return Contains(candidate.GetKeyword(), "Param"); });
}

void SelectorEntryForm::ShowSelection(int row, const SelectorEntry& entry, size_t k, bool noneShown)
{
    const size_t width = entry.SelectionWidth();
    for (int column = 0; column <= m_shape.entryCount; ++column) {
        // The 1 skips the comment that begins a selection. With two entry boxes the width is 5, so
        // column 2 of selection 1 reads string 1 * 5 + 1 + 2 = 8, its reset entry.
        std::string text = entry.m_selections[k * width + 1 + static_cast<size_t>(column)];
        // Column 0 is the value and never turns into "<None>". The stored string stays empty; the
        // word is for display.
        if (column > 0 && text.empty() && noneShown)
            text = ChoiceText::kNone;
        m_list->setItem(row, column, new QTableWidgetItem(ToUi(text)));
    }
}

void SelectorEntryForm::FillSelections(const SelectorEntry& entry)
{
    // Painting is held back until the table is filled, so it isn't redrawn cell by cell.
    m_list->setUpdatesEnabled(false);
    m_list->setRowCount(static_cast<int>(entry.SelectionCount()));
    for (size_t k = 0; k < entry.SelectionCount(); ++k)
        ShowSelection(static_cast<int>(k), entry, k, true);
    m_list->setUpdatesEnabled(true);
}

// Puts the controls back to input for a new selection. With keepLast and two entry boxes the loop
// stops after the first, so the reset entry stays chosen for the next Add.
void SelectorEntryForm::ResetSelectionControls(bool keepLast)
{
    // Cleared before UpdateButtons below, because canAdd reads it; the other way round Add would
    // stay disabled.
    m_editingSelection = false;
    m_value->clear();
    for (int k = 0; k < (keepLast ? m_shape.entryCount - 1 : m_shape.entryCount); ++k)
        m_entries[static_cast<size_t>(k)]->setCurrentIndex(0);
    auto* comment = Control<QPushButton>(m_shape.selectionCommentId);
    comment->setText(FieldRowSet::CommentCaption());
    comment->setEnabled(false);
    m_values->UpdateButtons();
}

void SelectorEntryForm::ForgetItem(EDSItem* item)
{
    // The boxes keep pointers to entries, which EntryAt hands out. An entry going away must leave
    // them, or ChosenKeyword could read a dead one. The keywords stored in the selections are not
    // touched.
    EntryChoiceList::Drop(m_selector, item);
    for (QComboBox* list : m_entries)
        if (list)
            EntryChoiceList::Drop(list, item);
}

// ---- The entry's fields ----

void SelectorEntryForm::OnRowEdited(int id)
{
    if (id == m_shape.nameId)
        UpdateItemInTree();
}

void SelectorEntryForm::OnSelectorEdited(const QString& text)
{
    SelectorEntry* entry = EditedItem();
    if (!entry)
        return;
    const ChoiceText::Choice choice = ChoiceText::Take(ItemTexts(m_selector), FromUi(text));
    const Entry* named = EntryChoiceList::EntryAt(m_selector, choice.item);
    // A text that matches an entry's item is stored as the entry's keyword, not as the display
    // text; other text is stored as Take returns it. The nested reference is kept here, since
    // half-typed text passes through this method at each key.
    entry->m_strSwitchSelector = named ? named->GetKeyword() : choice.text;
    NoteEdit();
    ApplyRowRules();
}

void SelectorEntryForm::OnSelectorChosen(int index)
{
    SelectorEntry* entry = EditedItem();
    if (!entry || index < 0)
        return;
    const Entry* named = EntryChoiceList::EntryAt(m_selector, index);
    const std::string text = FromUi(m_selector->itemText(index));
    // An item without an entry is either "<None>" at index 0 or Nested, by the order FillSelector
    // gives them.
    entry->m_strSwitchSelector = named ? named->GetKeyword() : index == 0 ? std::string() : SelectorEntry::kNested;
    // A selector that is no nested reference takes none with it.
    if (entry->m_strSwitchSelector != SelectorEntry::kNested) {
        // Both the entry and its field are cleared, because nothing reloads the field after this.
        entry->m_strNestedReference.clear();
        m_nested->clear();
    }
    NoteEdit();
    ApplyRowRules();
}

// ---- Selections ----

int SelectorEntryForm::SelectedRow() const
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    const int row = selected.isEmpty() ? -1 : selected.first()->row();
    const SelectorEntry* entry = EditedItem();
    // A result of 0 or more promises that an entry is shown and that the row has a selection
    // behind it. Callers rely on this: they test the row and then use the entry without a null
    // test of their own.
    return entry && row >= 0 && static_cast<size_t>(row) < entry->SelectionCount() ? row : -1;
}

// Gives the keyword rather than the display name, and an empty string for "<None>"; this is the
// form in which selections store an entry.
std::string SelectorEntryForm::ChosenKeyword(int list) const
{
    QComboBox* box = m_entries[static_cast<size_t>(list)];
    const Entry* chosen = EntryChoiceList::EntryAt(box, box->currentIndex());
    return chosen ? chosen->GetKeyword() : std::string();
}

std::string SelectorEntryForm::ValueText() const
{
    // Reading and formatting again gives a number one spelling: 007 is stored as 7. Text that
    // can't be read as a number becomes 0.
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUInt32(FromUi(m_value->text()), ok);
    return fmt::format("{}", ok ? value : 0);
}

// Reads the table cells, so callers must update the cell first. The caption names the value and
// the first entry, as in (3, Param5), even when there are two entries.
void SelectorEntryForm::RenameSelectionComment(int row)
{
    const QString first = m_list->item(row, 0) ? m_list->item(row, 0)->text() : QString();
    const QString second = m_list->item(row, 1) ? m_list->item(row, 1)->text() : QString();
    Control<QPushButton>(m_shape.selectionCommentId)->setText(QStringLiteral("Comment\n(%1,\n%2)").arg(first, second));
}

int SelectorEntryForm::AddTypedSelection()
{
    SelectorEntry* entry = EditedItem();
    if (!entry)
        return -1;
    // The strings must come to exactly SelectionWidth(), or later selections would be read
    // shifted: comment, value, two keywords and comment make 5. Equal values aren't looked for, so
    // the same one can be added twice.
    std::vector<std::string> selection = {std::string(), ValueText()};
    for (int k = 0; k < m_shape.entryCount; ++k)
        selection.push_back(ChosenKeyword(k));
    selection.emplace_back();
    entry->m_selections.insert(entry->m_selections.end(), selection.begin(), selection.end());
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    // A Variant's new row says "<None>" for no entry; a BitStringVariant's stays empty.
    ShowSelection(row, *entry, entry->SelectionCount() - 1, m_shape.editsSelection);
    NoteEdit();
    return row;
}

void SelectorEntryForm::OnRowSelected()
{
    const int row = SelectedRow();
    if (row < 0) {
        // With one entry box keepLast would leave that box uncleared, so it is asked for with two.
        ResetSelectionControls(m_shape.entryCount > 1);
        return;
    }
    // Set before UpdateButtons, so that Add is switched off while the controls mirror the row.
    m_editingSelection = true;
    RenameSelectionComment(row);
    Control<QWidget>(m_shape.selectionCommentId)->setEnabled(true);
    m_values->UpdateButtons();
    m_value->setText(m_list->item(row, 0)->text());
    for (int k = 0; k < m_shape.entryCount; ++k) {
        QComboBox* box = m_entries[static_cast<size_t>(k)];
        // Finds "<None>" or a cell text equal to an item. A keyword usually differs from the
        // display name and gives -1; the loop below then compares keywords, starting behind
        // "<None>".
        const int item = box->findText(m_list->item(row, k + 1)->text());
        const std::string keyword = FromUi(m_list->item(row, k + 1)->text());
        // The row shows a keyword; the list shows the entry's display name.
        int found = item;
        for (int i = 1; found < 0 && i < box->count(); ++i)
            if (const Entry* candidate = EntryChoiceList::EntryAt(box, i); candidate && candidate->GetKeyword() == keyword)
                found = i;
        // An entry the list doesn't offer shows as "<None>"; the selection keeps its stored
        // keyword, as setting the index here stores nothing.
        box->setCurrentIndex(found < 0 ? 0 : found);
    }
}

void SelectorEntryForm::OnValueEdited()
{
    SelectorEntry* entry = EditedItem();
    const int row = SelectedRow();
    // In a form that doesn't edit in place the value is input for Add and is read there.
    if (!m_shape.editsSelection || !m_editingSelection || row < 0)
        return;
    const std::string value = ValueText();
    // Value of the selection: with one entry box the width is 4, so row 2 writes string 2 * 4 + 1
    // = 9. The cell follows, then the caption that reads it.
    entry->m_selections[static_cast<size_t>(row) * entry->SelectionWidth() + 1] = value;
    m_list->item(row, 0)->setText(ToUi(value));
    RenameSelectionComment(row);
    NoteEdit();
}

void SelectorEntryForm::OnEntryChosen(int list)
{
    SelectorEntry* entry = EditedItem();
    const int row = SelectedRow();
    if (!m_shape.editsSelection || !m_editingSelection || row < 0)
        return;
    const std::string keyword = ChosenKeyword(list);
    // The 2 skips the comment and the value: with width 4, row 1 and box 0 this is string 6. No
    // entry is stored as an empty string, though the cell says "<None>".
    entry->m_selections[static_cast<size_t>(row) * entry->SelectionWidth() + 2 + static_cast<size_t>(list)] = keyword;
    m_list->item(row, list + 1)->setText(ToUi(keyword.empty() ? std::string(ChoiceText::kNone) : keyword));
    RenameSelectionComment(row);
    NoteEdit();
}

void SelectorEntryForm::DeleteSelection(int row)
{
    SelectorEntry* entry = EditedItem();
    if (!entry || row < 0 || static_cast<size_t>(row) >= entry->SelectionCount())
        return;
    // Takes out the whole block with both its comments: for row 1 at width 5, strings 5 to 9.
    const auto first = entry->m_selections.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * entry->SelectionWidth());
    entry->m_selections.erase(first, first + static_cast<std::ptrdiff_t>(entry->SelectionWidth()));
    // The selections behind the deleted one move up a row, so the table is filled anew.
    FillSelections(*entry);
    // A selection left on this row would now mean the one that moved up. Clearing it can run
    // OnRowSelected, which may keep the last entry box; the reset after it clears all of them.
    m_list->clearSelection();
    ResetSelectionControls();
    NoteEdit();
}

void SelectorEntryForm::OnSelectionComment()
{
    SelectorEntry* entry = EditedItem();
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The first and last strings of the block are its comments: 5 and 9 for row 1 at width 5.
    const size_t first = static_cast<size_t>(row) * entry->SelectionWidth();
    EditComments(entry->m_selections[first], entry->m_selections[first + entry->SelectionWidth() - 1], "...,...,");
}


FieldPlace SelectorEntryForm::PlaceOfField(std::string_view name) const
{
    // The selection table is asked first; a name it doesn't place goes on to the rows of the form.
    if (FieldPlace row = ListPlace::Field(m_list, name, "selection"))
        return row;
    return TypedForm::PlaceOfField(name);
}
