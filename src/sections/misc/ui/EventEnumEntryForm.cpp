/*
 * Edits one event entry: its reference fields through the row table, and its code rows through a
 * list with three edits beside it. The selection decides what the edits mean: with a row selected
 * they change that row, without one they build the next row for Insert. Codes go into the row at
 * each keystroke, while the string waits in the box, marked by m_stringTyped, until CommitString
 * reads it. Sorting moves rows in memory, so m_shownRow names a row by the address of its value,
 * and FillRows has to rebuild the list after each change of the row vector.
 */
#include "sections/misc/ui/EventEnumEntryForm.h"

#include "ui/CommentDlg.h"
#include "ui/CourierFont.h"
#include "ui/Cp1252Text.h"
#include "ui/FormFactory.h"
#include "ui/FormTextHelpers.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/ComplexValues.h"
#include "model/TextUtil.h"
#include "sections/misc/EventEntryEditing.h"
#include "sections/ui/FormFamilies.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Row = FieldRow<EventEntry>;
using F = EventEnumEntryForm;

const Row kRows[] = {
    {.label = "[EventEnum] Entry -", .kind = FieldKind::Heading, .labelId = F::kCaptionId,
     .commentId = F::kKeywordCommentId,
     .comments = {[](EventEntry& entry) {
                      // The comment texts are handed out as pointers into the entry, so an edit of
                      // them lands there directly.
                      return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                  },
                  [](const EventEntry& entry) { return entry.GetKeyword() + " ="; }}},
    {.label = "Object Reference", .id = F::kObjectReferenceId, .commentId = 1604,
     .button = {"Create/Decode Ref.", F::kDecodeId},
     .text = {[](const EventEntry& entry) { return entry.m_strObjectReference; },
              [](EventEntry& entry, const std::string& text) { entry.m_strObjectReference = Trim(text); }},
     .comments = Bind::Comments(&EventEntry::m_fieldComments, 0, "...,")},
    {.label = "NOTE: If you leave the Object Reference field empty, any instance of any object is specified.",
     .kind = FieldKind::Heading},
    {.label = "Reserved", .kind = FieldKind::ReadOnly, .id = F::kReservedId, .commentId = 1605,
     .comments = Bind::Comments(&EventEntry::m_fieldComments, 1, "...,")},
};

// Column 0 of the list carries the address of the row in the entry's vector. A sort, an insertion
// or a deletion in that vector makes the stored addresses stale, and they may be used again only
// after FillRows. Row -1 and a missing cell give null.
EventCodeRow* RowOfCell(const QTableWidget* list, int row)
{
    const QTableWidgetItem* cell = row >= 0 ? list->item(row, 0) : nullptr;
    return cell ? reinterpret_cast<EventCodeRow*>(cell->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

std::string TypedCode(const QLineEdit* edit)
{
    return FromUi(edit->text());
}

}  // namespace

EventEnumEntryForm::EventEnumEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindEventEnum, {}), parent)
{
    setObjectName(QStringLiteral("EventEnumEntryForm"));
    QWidget* page = MakeScrollPage();
    auto* grid = new QGridLayout;
    AddRows(grid, page, kRows);

    auto* editor = new QGridLayout;
    editor->addWidget(new QLabel(QStringLiteral("Event Code"), page), 0, 0);
    editor->addWidget(new QLabel(QStringLiteral("Additional Code"), page), 0, 1);
    editor->addWidget(Named(new QLineEdit(page), kCodeId), 1, 0);
    editor->addWidget(Named(new QLineEdit(page), kAdditionalCodeId), 1, 1);
    auto* codeComment = Named(new QPushButton(FieldRowSet::CommentCaption(), page), kCodeCommentId);
    editor->addWidget(codeComment, 1, 2);
    editor->addWidget(new QLabel(QStringLiteral("Associated String"), page), 2, 0, 1, 2);
    m_string = Named(new QPlainTextEdit(page), kStringId);
    m_string->setFont(CourierFont());
    m_string->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_string->setMinimumHeight(80);
    editor->addWidget(m_string, 3, 0, 1, 2);
    auto* stringButtons = new QVBoxLayout;
    auto* stringComment = Named(new QPushButton(FieldRowSet::CommentCaption(), page), kStringCommentId);
    stringButtons->addWidget(stringComment);
    stringButtons->addWidget(Named(new QPushButton(QStringLiteral("Edit"), page), kEditStringId));
    stringButtons->addStretch();
    editor->addLayout(stringButtons, 3, 2);
    m_list = Named(new QTableWidget(0, 3, page), kListId);
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("Event Code"), QStringLiteral("Additional Code"), QStringLiteral("Associated String")});
    m_list->horizontalHeader()->resizeSection(0, 100);
    m_list->horizontalHeader()->resizeSection(1, 110);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumHeight(140);

    // The rows follow their codes: no order of the user's. A row of empty codes is a row too.
    auto* code = Control<QLineEdit>(kCodeId);
    auto* additional = Control<QLineEdit>(kAdditionalCodeId);
    ValueListHooks hooks;
    // Tells the list of values whether the edits hold something to insert. With a row selected
    // they hold that row's own values, so there is nothing. Otherwise a code makes the input
    // complete, while an additional code of "5" or a string with no event code counts as
    // incomplete and points at the code edit.
    hooks.input = [this, code, additional] {
        if (SelectedRow())
            return ValueInput{};
        const bool typedCode = !Trim(FromUi(code->text())).empty();
        if (typedCode)
            return ValueInput::Complete();
        if (!Trim(FromUi(additional->text())).empty() || !m_string->toPlainText().trimmed().isEmpty())
            return ValueInput::Incomplete("Event Code", code);
        return ValueInput{};
    };
    hooks.canAdd = [this] { return EditedItem() && !SelectedRow(); };
    hooks.emptyAdds = true;
    // The position offered is ignored: the sort by code decides where the new row goes.
    hooks.add = [this](int) { return InsertTypedRow(); };
    hooks.clearInput = [this] { ClearTypedRow(); };
    hooks.remove = [this](int row) { DeleteRow(row); };
    hooks.refill = [this] { FillRows(); };
    m_values = new ValueList(GetHost(), m_list, {code, additional, m_string},
                             {.insert = kInsertId, .remove = kDeleteId}, std::move(hooks));
    editor->addWidget(m_values->InsertButton(), 1, 3);
    editor->setColumnStretch(0, 1);
    editor->setColumnStretch(1, 1);
    auto* codes = new QGridLayout;
    codes->addWidget(new QLabel(QStringLiteral("Code List"), page), 0, 0);
    codes->addWidget(m_list, 1, 0);
    codes->addLayout(m_values->RowButtons(), 1, 1);
    m_values->SetTabOrder({code, additional, codeComment, m_values->InsertButton(), m_string, stringComment,
                           Control<QPushButton>(kEditStringId)});

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addLayout(editor);
    layout->addLayout(codes, 1);

    ActOnClick(kEditStringId, "EventEnumEntryForm::OnEditString", [this] { OnEditString(); });
    ActOnClick(kDecodeId, "EventEnumEntryForm::OnCreateDecodeRef", [this] { OnCreateDecodeRef(); });
    ActOnClick(kCodeCommentId, "EventEnumEntryForm::OnCodeComment", [this] { EditCodeComments(false); });
    ActOnClick(kStringCommentId, "EventEnumEntryForm::OnStringComment", [this] { EditCodeComments(true); });
    connect(m_list, &QTableWidget::itemSelectionChanged, this,
            AsAct("EventEnumEntryForm::OnClickCodeList", [this] { OnRowSelected(); }));
    // textEdited comes only from the user's typing, not from setText, so ShowRow can fill the code
    // edits without starting OnCodeEdited.
    connect(Control<QLineEdit>(kCodeId), &QLineEdit::textEdited, this,
            AsAct("EventEnumEntryForm::OnChangeEventCode", [this] { OnCodeEdited(false); }));
    connect(Control<QLineEdit>(kAdditionalCodeId), &QLineEdit::textEdited, this,
            AsAct("EventEnumEntryForm::OnChangeAdditionalCode", [this] { OnCodeEdited(true); }));
    // textChanged also comes from setPlainText and clear. Code that fills this box therefore
    // blocks its signals first, or the text shown would count as typed by the user.
    connect(m_string, &QPlainTextEdit::textChanged, this,
            AsAct("EventEnumEntryForm::OnChangeAssociatedString", [this] { OnStringEdited(); }));
}

// The pending comments belong to the row being built, so they must not pass to another entry. The
// list is filled without a selection, which puts the form in new-row mode. A typed string not yet
// stored is dropped by this, since ShowRow resets m_stringTyped; StoreControls is the way to keep
// it.
void EventEnumEntryForm::LoadControls()
{
    const EventEntry* entry = EditedItem();
    Control<QLabel>(kCaptionId)->setText(ToUi("[EventEnum] Entry - " + (entry ? entry->GetKeyword() : std::string())));
    m_pendingCodeComments = {};
    m_pendingStringComments = {};
    FillRows();
}

// The result points into the entry's row vector and holds only until that vector is sorted, grown
// or shortened.
EventCodeRow* EventEnumEntryForm::SelectedRow() const
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? nullptr : RowOfCell(m_list, selected.first()->row());
}

void EventEnumEntryForm::FillRows(const EDSSTRINGIData* select)
{
    {
        // Emptying the list and selecting a row would each emit itemSelectionChanged, and
        // OnRowSelected would then commit and show rows in a half-built list. The block ends with
        // this scope, before ShowRow is called.
        const QSignalBlocker quiet(m_list);
        m_list->setRowCount(0);
        EventEntry* entry = EditedItem();
        if (entry) {
            // Shown in code order; the entry keeps its own order until the user edits a code.
            std::vector<EventCodeRow*> rows;
            rows.reserve(entry->m_rows.size());
            for (EventCodeRow& row : entry->m_rows)
                rows.push_back(&row);
            // Pointers are sorted, not the rows, which leaves the entry's own order alone. The
            // sort is stable, so rows with equal codes appear in the order the entry has them.
            std::stable_sort(rows.begin(), rows.end(), [](const EventCodeRow* a, const EventCodeRow* b) {
                return EventEntryEditing::RowBefore(*a, *b);
            });
            m_list->setRowCount(static_cast<int>(rows.size()));
            for (size_t k = 0; k < rows.size(); ++k) {
                const int at = static_cast<int>(k);
                auto* code = new QTableWidgetItem(ToUi(EventEntryEditing::ShownCode(rows[k]->code)));
                code->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(rows[k])));
                m_list->setItem(at, 0, code);
                m_list->setItem(at, 1, new QTableWidgetItem(ToUi(rows[k]->additionalCode)));
                // A cell shows one line: a string of "a", a line break and "b" appears as "a b".
                // The row keeps its breaks.
                m_list->setItem(at, 2, new QTableWidgetItem(ToUi(ReplaceAll(rows[k]->stringText, "\r\n", " "))));
                // The row is recognized by the address of its value, which stays the same when a
                // sort moves the row to another index.
                if (select && rows[k]->value.get() == select)
                    m_list->selectRow(at);
            }
        }
    }
    // The selection signal was blocked above, so the edits are brought in line by hand, also when
    // no row is selected.
    ShowRow(SelectedRow());
}

// Puts a row's values in the edits, or empties them for null, and makes that row the one
// CommitString will write to. What the box shows afterwards is the row's own text, so it no longer
// counts as typed.
void EventEnumEntryForm::ShowRow(const EventCodeRow* row)
{
    const QSignalBlocker quietString(m_string);
    m_shownRow = row ? row->value.get() : nullptr;
    m_stringTyped = false;
    auto show = [](QLineEdit* edit, const std::string& text) {
        // Only what differs is put back, so that a code being typed keeps the cursor.
        if (FromUi(edit->text()) != text)
            edit->setText(ToUi(text));
    };
    show(Control<QLineEdit>(kCodeId), row ? row->code : std::string());
    show(Control<QLineEdit>(kAdditionalCodeId), row ? row->additionalCode : std::string());
    const QString text = row ? LinesToUi(row->stringText) : QString();
    // setPlainText would reset the cursor and the undo steps, so it is called only for a different
    // text.
    if (m_string->toPlainText() != text)
        m_string->setPlainText(text);
    m_values->UpdateButtons();
}

void EventEnumEntryForm::OnRowSelected()
{
    // The row left takes what was typed into its Associated String.
    CommitString();
    ShowRow(SelectedRow());
}

// Writes the typed string into the row named by m_shownRow, not into the selected one: when the
// selection changes, SelectedRow already gives the new row while the box still holds the text of
// the old. It returns true when there was nothing to write or the row is gone, and false only for
// a text that does not read.
bool EventEnumEntryForm::CommitString()
{
    if (!m_stringTyped || !m_shownRow)
        return true;
    EventEntry* entry = EditedItem();
    EventCodeRow* row = nullptr;
    if (entry)
        for (EventCodeRow& candidate : entry->m_rows)
            if (candidate.value.get() == m_shownRow)
                row = &candidate;
    // Cleared before the reading, so that a text that fails is reported once and not again at the
    // next commit.
    m_stringTyped = false;
    if (!row)
        return true;
    std::unique_ptr<EDSSTRINGIData> value = ParseSTRINGIText(LinesFromUi(m_string->toPlainText()), GetHost());
    if (!value) {
        // The row keeps its string (the reading told why); the box shows it again rather than
        // a text that is in no row and would go with the next reload unseen.
        const QSignalBlocker quiet(m_string);
        m_string->setPlainText(LinesToUi(row->stringText));
        return false;
    }
    // SetRowString can leave the row with another value object. m_shownRow then has to follow it,
    // or the next commit would find no row of that address and drop what was typed.
    const EDSSTRINGIData* kept = row->value.get();
    EventEntryEditing::SetRowString(*row, std::move(value));
    if (m_shownRow == kept)
        m_shownRow = row->value.get();
    // The box shows what the row took (what it read of the text), as a reload would.
    if (const QString taken = LinesToUi(row->stringText); m_string->toPlainText() != taken) {
        const QSignalBlocker quiet(m_string);
        m_string->setPlainText(taken);
    }
    NoteEdit();
    // Only the text cell is renewed. FillRows would rebuild the list and lose the selection, which
    // the user may just have moved to another row.
    for (int k = 0; k < m_list->rowCount(); ++k)
        if (RowOfCell(m_list, k) == row)
            m_list->item(k, 2)->setText(ToUi(ReplaceAll(row->stringText, "\r\n", " ")));
    return true;
}

void EventEnumEntryForm::StoreControls()
{
    CommitString();
}

// Runs at each keystroke in a code edit. Without a selected row the text just waits in the edit
// for Insert. With one, the code is stored, the entry sorted and the list filled again with the
// same row selected.
void EventEnumEntryForm::OnCodeEdited(bool additional)
{
    EventEntry* entry = EditedItem();
    EventCodeRow* row = SelectedRow();
    if (!entry || !row)
        return;
    const std::string code =
        EventEntryEditing::CodeText(TypedCode(Control<QLineEdit>(additional ? kAdditionalCodeId : kCodeId)), false);
    (additional ? row->additionalCode : row->code) = code;
    // All three are taken before the sort. Afterwards row still points at the same place in the
    // vector, but another row may be there: if the edited row moves from index 0 to 2, index 0
    // holds a neighbour. The value's address still finds the right one.
    const EDSSTRINGIData* value = row->value.get();
    const bool typed = m_stringTyped;
    const QString typedText = m_string->toPlainText();
    EventEntryEditing::SortCodeRows(*entry);
    NoteEdit();
    FillRows(value);
    // A string being typed into the row stays typed.
    if (typed) {
        // FillRows has put the row's stored string back in the box and cleared the flag. With the
        // signals blocked the typed text returns without a further OnStringEdited, so the flag is
        // set by hand.
        const QSignalBlocker quiet(m_string);
        m_string->setPlainText(typedText);
        m_stringTyped = true;
    }
}

// The text is only marked here and read later, since a string still being typed may not read yet.
// The edit is noted at once all the same. In new-row mode the text belongs to no row, and the
// document is not touched.
void EventEnumEntryForm::OnStringEdited()
{
    if (!SelectedRow())
        return;
    m_stringTyped = true;
    NoteEdit();
}

int EventEnumEntryForm::InsertTypedRow()
{
    EventEntry* entry = EditedItem();
    if (!entry || SelectedRow())
        return -1;
    // The string is read before anything else, so a text that does not read leaves the entry and
    // the edits as they were.
    std::unique_ptr<EDSSTRINGIData> value = ParseSTRINGIText(LinesFromUi(m_string->toPlainText()), GetHost());
    if (!value)
        return -1;
    EventCodeRow row;
    row.code = EventEntryEditing::CodeText(TypedCode(Control<QLineEdit>(kCodeId)), true);
    row.additionalCode = EventEntryEditing::CodeText(TypedCode(Control<QLineEdit>(kAdditionalCodeId)), true);
    row.codeComments = m_pendingCodeComments;
    row.stringComments = m_pendingStringComments;
    EventEntryEditing::SetRowString(row, std::move(value));
    // Taken before the row is moved into the vector; after the push and the sort this address is
    // what still identifies it.
    const EDSSTRINGIData* inserted = row.value.get();
    entry->m_rows.push_back(std::move(row));
    EventEntryEditing::SortCodeRows(*entry);
    NoteEdit();
    // The index is looked for after the sort: a row pushed as index 3 whose code sorts it to index
    // 1 gives 1. The cells of the list hold stale addresses from the push until the next FillRows.
    for (size_t k = 0; k < entry->m_rows.size(); ++k)
        if (entry->m_rows[k].value.get() == inserted)
            return static_cast<int>(k);
    return 0;
}

// Also drops the comments kept for the row, or the next row inserted would take them over.
// Clearing the code edits emits no textEdited; the string box needs the blocker.
void EventEnumEntryForm::ClearTypedRow()
{
    m_pendingCodeComments = {};
    m_pendingStringComments = {};
    Control<QLineEdit>(kCodeId)->clear();
    Control<QLineEdit>(kAdditionalCodeId)->clear();
    const QSignalBlocker quiet(m_string);
    m_string->clear();
}

void EventEnumEntryForm::DeleteRow(int shown)
{
    EventEntry* entry = EditedItem();
    EventCodeRow* row = RowOfCell(m_list, shown);
    if (!entry || !row)
        return;
    // m_shownRow still names the value about to be deleted, until the next ShowRow. With the flag
    // cleared, CommitString returns before it uses that address.
    m_stringTyped = false;
    // The shown index need not be the index in the entry, whose order can differ from the list's.
    // The distance of the row from the start of the vector gives the right one: the third row
    // gives 2.
    entry->m_rows.erase(entry->m_rows.begin() + (row - entry->m_rows.data()));
    NoteEdit();
}

void EventEnumEntryForm::OnEditString()
{
    EventEntry* entry = EditedItem();
    const FormFactory::STRINGIEditor& editor = StandardForms().GetSTRINGIEditor();
    if (!entry || !editor)
        return;
    // Starts from the text in the box and not from the row's value, so that a string typed but not
    // committed goes into the editor too.
    std::unique_ptr<EDSSTRINGIData> value = ParseSTRINGIText(LinesFromUi(m_string->toPlainText()), GetHost());
    if (!value)
        return;
    // The editor changes the value in place, so a copy is kept to compare with.
    const EDSSTRINGIData shown = *value;
    // OK on the strings as they were is no edit.
    if (!editor(this, *value, "Edit Associated String", std::string(), false) || EditedItem() != entry ||
        *value == shown)
        return;
    EventCodeRow* row = SelectedRow();
    if (row) {
        // The editor's result replaces whatever was typed; with the flag left set, a later commit
        // would write the box's text over it.
        m_stringTyped = false;
        EventEntryEditing::SetRowString(*row, std::move(value));
        NoteEdit();
        FillRows(row->value.get());
        return;
    }
    // With no row selected the result is only text in the box. It enters the document with Insert,
    // so no edit is noted here.
    const QSignalBlocker quiet(m_string);
    m_string->setPlainText(LinesToUi(ComplexValues::STRINGIDisplayText(*value)));
}

// Opens the comments of the codes or of the string. A selected row is edited in the entry through
// the form's EditComments; the pending pairs go straight to the comment dialog, and InsertTypedRow
// copies them into the new row.
void EventEnumEntryForm::EditCodeComments(bool string)
{
    EventCodeRow* row = SelectedRow();
    const char* label = string ? "...," : "...,...,";
    if (row) {
        CommentPair& comments = string ? row->stringComments : row->codeComments;
        EditComments(comments.before, comments.behind, label);
        return;
    }
    // The comments of the row being built stay with the form until Insert.
    CommentPair& pending = string ? m_pendingStringComments : m_pendingCodeComments;
    CommentDlg::Edit(this, pending.before, pending.behind, label);
}

void EventEnumEntryForm::OnCreateDecodeRef()
{
    EventEntry* entry = EditedItem();
    if (!entry)
        return;
    std::string path = FromUi(Control<QLineEdit>(kObjectReferenceId)->text());
    // The edited item is compared after the dialog has closed, because the form may show another
    // entry by then; the path would otherwise go into the wrong one.
    if (AuxPathDlg::EditPathField(GetHost(), "Object Reference", EPathOptions::kLogical | EPathOptions::kPadded,
                                  GetDocument()->FindSection(kSectionKindParams, 0), path, nullptr, false, this) &&
        EditedItem() == entry)
        EditRowText(kObjectReferenceId, path);
}


// The code list is asked first. A name it does not know is looked up among the form's ordinary
// fields.
FieldPlace EventEnumEntryForm::PlaceOfField(std::string_view name) const
{
    if (FieldPlace row = ListPlace::Field(m_list, name, "code"))
        return row;
    return TypedForm::PlaceOfField(name);
}
