/*
 * Fills a sorted list with value and string pairs, lets the user change them through one set of
 * inputs, and writes the pairs back on OK. The list's cells are the working copy: OnInitDialog
 * loads them from m_pEnumeration, the commands change cells, and accept builds the enumeration
 * anew from them, so leaving without OK changes nothing. m_nEditRow decides what the inputs mean:
 * at -1 they hold a pair for InsertPair, otherwise OnValueEdited and OnEdit write through to the
 * selected row. Code that fills the inputs or rebuilds rows blocks Qt signals, since the handlers
 * would otherwise take its changes for the user's.
 */
#include "sections/intl/ui/IntEnumDlg.h"

#include "ui/CommentDlg.h"
#include "ui/CourierFont.h"
#include "ui/EntryTable.h"
#include "ui/Cp1252Text.h"
#include "ui/FormTextHelpers.h"
#include "ui/forms/ValueList.h"
#include "model/ComplexValues.h"
#include "model/EDSSTRINGIData.h"
#include "model/Host.h"
#include "model/TextUtil.h"
#include "sections/intl/IntlEnumEditing.h"
#include "sections/intl/IntlEnumeration.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "sections/intl/ui/StringiChoiceBoxes.h"
#include "sections/params/EnumValueOrder.h"

#include <fmt/format.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The text of a multi-line edit as the model keeps it, lines ended by CR LF.
std::string FromLines(const QPlainTextEdit* edit)
{
    // The edit separates lines by a bare LF, while the cells, the parser and the display text work
    // with CR LF. ToLines is the inverse, so "a\r\nb" shown in the edit and read back is "a\r\nb"
    // again.
    return ReplaceAll(FromUi(edit->toPlainText()), "\n", "\r\n");
}

QString ToLines(const std::string& text)
{
    return ToUi(ReplaceAll(text, "\r\n", "\n"));
}

// The label's prefix the keyword comment's label leaves out: "[Internationalization] Entry - ".
constexpr size_t kLabelPrefix = 31;

}  // namespace

IntEnumDlg::IntEnumDlg(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Edit International Enumeration"));
    m_label = Named(new QLabel(QStringLiteral("[Internationalization] Entry - ProxiedEnum0000000000"), this), kLabelId);
    m_keywordComment = MakeButton(QStringLiteral("Comment"), kKeywordCommentId);
    m_value = Named(new QComboBox(this), kValueId);
    m_value->setEditable(true);
    // Without NoInsert, Enter in the box would add the typed text to the offered values, which are
    // meant to come from the parameter's enumeration.
    m_value->setInsertPolicy(QComboBox::NoInsert);
    m_string = Named(new QPlainTextEdit(this), kStringId);
    // The text changes through OnEdit and the list's selection, not by typing, so what the inputs
    // hold came from the formatter of STRINGI values.
    m_string->setReadOnly(true);
    m_string->setFont(CourierFont());
    m_string->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPushButton* edit = MakeButton(QStringLiteral("Edit"), kEditId);
    m_pairComment = MakeButton(QStringLiteral("Comment"), kPairCommentId);
    QPushButton* clearAll = MakeButton(QStringLiteral("Clear all"), kClearAllId);

    // The comments of a pair travel as cells of its own row. Sorting and deleting rows therefore
    // carries them along without a second structure to keep in step.
    m_list = MakeRowList(this, kListId,
                         {QStringLiteral("Comment Before Entry Keyword"), QStringLiteral("Comment Behind Entry Keyword"),
                          QStringLiteral("Value"), QStringLiteral("Internationalized String")},
                         {0, 0, 150, 400}, 2);
    // A selected row turns the caption into two lines, such as "Comment" over "(5)".
    AllowTwoLines(m_pairComment);

    // The pairs follow their values: no order of the user's. While a row is selected the
    // inputs edit it, and nothing waits to be inserted.
    ValueListHooks hooks;
    // Tells the list what waits in the inputs. A loaded row counts as nothing waiting, because its
    // changes are in the cells already. A value of blanks alone counts as empty. With one half
    // present, the answer names the other half and the control that supplies it: value "5" without
    // a string points to the Edit button.
    hooks.input = [this] {
        if (m_nEditRow >= 0)
            return ValueInput{};
        const bool value = !Trim(FromUi(m_value->currentText())).empty();
        const bool string = !FromLines(m_string).empty();
        if (value && string)
            return ValueInput::Complete();
        if (value)
            return ValueInput::Incomplete("Internationalized String",
                                        Control<QPushButton>(kEditId));
        if (string)
            return ValueInput::Incomplete("Value", m_value);
        return ValueInput{};
    };
    hooks.canAdd = [this] { return m_nEditRow < 0; };
    // The position offered by the list is ignored, as SortList decides where a pair stands.
    // InsertPair returns the row it ended in.
    hooks.add = [this](int) { return InsertPair(); };
    hooks.clearInput = [this] { ClearInputs(); };
    hooks.remove = [this](int row) { DeletePair(row); };
    // The hooks are moved away here, so each of them has to be set before this line. The two
    // buttons fetched next belong to the list object and exist once it does.
    m_values = new ValueList(host, m_list, {m_value}, {.insert = kInsertId, .remove = kDeleteId}, std::move(hooks));
    m_insert = m_values->InsertButton();
    m_delete = m_values->DeleteButton();
    // F2 on a pair edits its string, as Edit does.
    m_values->SetEditButton(edit);

    auto* top = new QHBoxLayout;
    top->addWidget(m_label, 1);
    top->addWidget(m_keywordComment);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Value"), this), 0, 0);
    grid->addWidget(m_value, 0, 1);
    grid->addWidget(m_insert, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Internationalized String"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(m_string, 1, 1);
    grid->addWidget(edit, 1, 2, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    auto* rows = new QHBoxLayout;
    rows->addWidget(m_list, 1);
    rows->addLayout(m_values->RowButtons({m_pairComment, clearAll}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(rows, 1);
    layout->addLayout(OkCancelRow(*this));
    m_values->SetTabOrder({m_keywordComment, m_value, m_insert, m_string, edit});
    resize(720, 480);

    connect(clearAll, &QPushButton::clicked, this, &IntEnumDlg::OnClearAll);
    connect(edit, &QPushButton::clicked, this, &IntEnumDlg::OnEdit);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &IntEnumDlg::OnSelectionChanged);
    connect(m_value, &QComboBox::editTextChanged, this, [this] { OnValueEdited(); });
    connect(m_keywordComment, &QPushButton::clicked, this, [this] { EditKeywordComments(); });
    connect(m_pairComment, &QPushButton::clicked, this, [this] { EditPairComments(); });
}

void IntEnumDlg::OnInitDialog()
{
    m_label->setText(ToUi(m_strLabel));
    {
        // Refilling the box changes its text, which would otherwise reach OnValueEdited.
        const QSignalBlocker blocker(m_value);
        m_value->clear();
        // Without the parameter's enumeration the box offers nothing, but a value can still be
        // typed.
        if (m_pParamEnumeration)
            for (const std::string& value : OfferedEnumValues(m_strDataType, *m_pParamEnumeration))
                m_value->addItem(ToUi(value));
    }
    // Held to the end of the method, so filling and sorting do not run OnSelectionChanged;
    // NoRowMode sets the state by hand instead.
    const QSignalBlocker blocker(m_list);
    m_list->setRowCount(0);
    m_strKeywordCommentBefore.clear();
    m_strKeywordCommentBehind.clear();
    if (m_pEnumeration && !m_pEnumeration->Empty()) {
        m_strKeywordCommentBefore = m_pEnumeration->KeywordComments().before;
        m_strKeywordCommentBehind = m_pEnumeration->KeywordComments().behind;
        for (const auto& pair : m_pEnumeration->m_pairs)
            AppendRow(pair.m_strCommentBefore, pair.m_strCommentBehind, pair.m_strValue,
                      ComplexValues::STRINGIDisplayText(*pair.m_pString));
    }
    // Keyword comments can be edited while there is at least one pair, the same condition under
    // which accept stores them.
    m_keywordComment->setEnabled(m_list->rowCount() != 0);
    SortList();
    NoRowMode();
}

// ---- The list ----

void IntEnumDlg::AppendRow(const std::string& before, const std::string& behind, const std::string& value,
                           const std::string& string)
{
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    m_list->setItem(row, kCommentBefore, new QTableWidgetItem(ToUi(before)));
    m_list->setItem(row, kCommentBehind, new QTableWidgetItem(ToUi(behind)));
    m_list->setItem(row, kValueColumn, new QTableWidgetItem(ToUi(value)));
    // The item has to exist before SetCell, which ignores a missing cell. SetCell then fills both
    // the full text and the one-line summary.
    m_list->setItem(row, kStringColumn, new QTableWidgetItem);
    SetCell(row, kStringColumn, string);
}

// The string column keeps the display text of the row's value and shows it on one line.
std::string IntEnumDlg::Cell(int row, int column) const
{
    const QTableWidgetItem* cell = m_list->item(row, column);
    if (!cell)
        return {};
    // For a string the shown text is a mere summary, so parsing, sorting and saving must go
    // through here to get the full text from UserRole.
    return FromUi(column == kStringColumn ? cell->data(Qt::UserRole).toString() : cell->text());
}

void IntEnumDlg::SetCell(int row, int column, const std::string& text)
{
    QTableWidgetItem* cell = m_list->item(row, column);
    if (!cell)
        return;
    if (column != kStringColumn) {
        cell->setText(ToUi(text));
        return;
    }
    cell->setData(Qt::UserRole, ToUi(text));
    cell->setText(ToUi(STRINGISummaryOfText(text)));
}

// The selected items are cells, of which the first one's row is taken; -1 stands for no selection.
int IntEnumDlg::SelectedRow() const
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

// Rows in the order of their values' numbers; the selected row stays selected.
void IntEnumDlg::SortList()
{
    const int rows = m_list->rowCount();
    std::vector<std::string> values;
    // A copy of all four columns is taken first, because the rows are overwritten in place below
    // and a later row may need the text of an earlier one.
    std::vector<std::array<std::string, 4>> texts;
    for (int row = 0; row < rows; ++row) {
        values.push_back(Cell(row, kValueColumn));
        texts.push_back({Cell(row, 0), Cell(row, 1), Cell(row, 2), Cell(row, 3)});
    }
    // order[row] is the old row that moves to row. With the values "10" and "2" it is {1, 0}: row
    // 0 takes the texts of old row 1, and a selection on old row 0 moves to row 1.
    const std::vector<size_t> order = EnumValueOrder(m_strDataType, values);
    const int selected = SelectedRow();
    // selectRow below must not run OnSelectionChanged: that would reload the inputs and overwrite
    // the text the user is typing when OnValueEdited sorts.
    const QSignalBlocker blocker(m_list);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 4; ++column)
            SetCell(row, column, texts[order[static_cast<size_t>(row)]][static_cast<size_t>(column)]);
    for (int row = 0; row < rows; ++row) {
        if (static_cast<int>(order[static_cast<size_t>(row)]) == selected) {
            m_list->selectRow(row);
            // The edited row follows the move, but -1 stays -1, so sorting cannot switch the
            // inputs from preparing a pair to editing one.
            m_nEditRow = m_nEditRow >= 0 ? row : m_nEditRow;
        }
    }
    EntryTable::FitColumns(m_list);
}

// Empties both inputs without running OnValueEdited. It leaves m_nEditRow alone, so callers that
// drop the selection also call NoRowMode.
void IntEnumDlg::ClearInputs()
{
    const QSignalBlocker blocker(m_value);
    m_value->setCurrentIndex(-1);
    m_value->setEditText(QString());
    m_string->clear();
}

void IntEnumDlg::NoRowMode()
{
    m_pairComment->setText(QStringLiteral("Comment"));
    m_pairComment->setEnabled(false);
    // Reset before UpdateButtons, since the canAdd hook answers from this field.
    m_nEditRow = -1;
    m_values->UpdateButtons();
}

// ---- Commands ----

int IntEnumDlg::InsertPair()
{
    const std::string value = Trim(FromUi(m_value->currentText()));
    const std::string string = FromLines(m_string);
    m_nEditRow = -1;
    // A value listed already takes the string.
    for (int row = 0; row < m_list->rowCount(); ++row) {
        // Values are compared as text, not as numbers, so "1" and "0x1" are two pairs. On a match
        // the row keeps its comments and its place, and no sorting is needed.
        if (Cell(row, kValueColumn) == value) {
            SetCell(row, kStringColumn, string);
            return row;
        }
    }
    {
        // The old selection is dropped silently before sorting; otherwise OnSelectionChanged would
        // clear the inputs, and SortList would carry the selection along.
        const QSignalBlocker blocker(m_list);
        AppendRow({}, {}, value, string);
        m_list->clearSelection();
    }
    SortList();
    m_keywordComment->setEnabled(true);
    // Sorting may have moved the appended row, so it is looked up by its value. Inserting 2 into 1
    // and 3 appends it at row 2, sorts it to row 1 and returns 1.
    for (int row = 0; row < m_list->rowCount(); ++row)
        if (Cell(row, kValueColumn) == value)
            return row;
    return 0;
}

// Switches the inputs between their two uses. m_nEditRow is set after both inputs are loaded, and
// the box is filled with its signals blocked, so loading a row does not write back into it.
void IntEnumDlg::OnSelectionChanged()
{
    const int row = SelectedRow();
    if (row < 0) {
        NoRowMode();
        ClearInputs();
        return;
    }
    const std::string value = Cell(row, kValueColumn);
    m_pairComment->setText(ToUi(fmt::format("Comment\n({})", value)));
    m_pairComment->setEnabled(true);
    {
        // The blank behind keeps the box from choosing a longer value that begins with it.
        const QSignalBlocker blocker(m_value);
        m_value->setCurrentIndex(-1);
        m_value->setEditText(ToUi(value + " "));
    }
    m_string->setPlainText(ToLines(Cell(row, kStringColumn)));
    m_nEditRow = row;
    m_values->UpdateButtons();
}

// Runs at each change of the box's text, so the row may move while the user types: going from "1"
// to "12" can carry it past "5", with the selection following. An empty text is not stored; the
// cell then keeps its last value.
void IntEnumDlg::OnValueEdited()
{
    const int row = SelectedRow();
    if (m_nEditRow < 0 || row < 0)
        return;
    m_nEditRow = row;
    const std::string value = FromUi(m_value->currentText());
    if (value.empty())
        return;
    SetCell(row, kValueColumn, value);
    m_pairComment->setText(ToUi("Comment\n(" + value + ")"));
    SortList();
}

void IntEnumDlg::OnEdit()
{
    // Works on a value parsed from the shown text. If parsing yields none, nothing is opened and
    // the inputs stay as they are.
    std::unique_ptr<EDSSTRINGIData> value = ParseSTRINGIText(FromLines(m_string), m_host);
    if (!value)
        return;
    // The box may carry the blank that OnSelectionChanged puts behind a value, and the lookup
    // below needs the bare number.
    const std::string number = Trim(FromUi(m_value->currentText()));
    // Kept optional to tell a value unknown to the parameter, where the corresponding string is
    // not shown, from one whose string is empty.
    std::optional<std::string> paramString;
    if (m_pParamEnumeration)
        paramString = ParamStringOfValue(m_strDataType, *m_pParamEnumeration, number);
    {
        const QSignalBlocker blocker(m_value);
        m_value->setEditText(ToUi(number + " "));
    }
    // The result needs no test: after Cancel the value is unchanged, and the lines below merely
    // format the same value again.
    AuxSTRINGIDlg::Edit(m_host, this, *value, "Edit Internationalized String", paramString.value_or(std::string()),
                        paramString.has_value());
    const std::string text = ComplexValues::STRINGIDisplayText(*value);
    m_string->setPlainText(ToLines(text));
    const int row = SelectedRow();
    // With a row loaded the new string goes into its cell at once; otherwise it waits in the
    // inputs for Insert.
    if (m_nEditRow >= 0 && row >= 0) {
        m_nEditRow = row;
        SetCell(row, kStringColumn, text);
    }
}

void IntEnumDlg::DeletePair(int row)
{
    {
        // Removing a row can shift the selection to a neighbour. With signals blocked and the
        // selection cleared, the dialog ends with no row, and the calls below do what
        // OnSelectionChanged would have done.
        const QSignalBlocker blocker(m_list);
        m_list->removeRow(row);
        m_list->clearSelection();
    }
    ClearInputs();
    // Keyword comments go with the last pair, so pairs inserted afterwards start without the old
    // ones.
    if (m_list->rowCount() == 0) {
        m_keywordComment->setEnabled(false);
        m_strKeywordCommentBefore.clear();
        m_strKeywordCommentBehind.clear();
    }
    NoRowMode();
}

// Empties the list and the pending comments, not the enumeration itself, which keeps its pairs
// until accept.
void IntEnumDlg::OnClearAll()
{
    {
        const QSignalBlocker blocker(m_list);
        m_list->setRowCount(0);
    }
    ClearInputs();
    m_strKeywordCommentBefore.clear();
    m_strKeywordCommentBehind.clear();
    m_keywordComment->setEnabled(false);
    NoRowMode();
}

void IntEnumDlg::EditKeywordComments()
{
    CommentDlg dialog(this);
    // Cuts the fixed 31 characters off the front: "[Internationalization] Entry -
    // ProxiedEnum0000000000" gives "ProxiedEnum0000000000 =". The size test keeps substr within
    // the text; a label no longer than the prefix gives " =".
    dialog.m_strLabel = (m_strLabel.size() > kLabelPrefix ? m_strLabel.substr(kLabelPrefix) : std::string()) + " =";
    dialog.m_strCommentBefore = m_strKeywordCommentBefore;
    dialog.m_strCommentAfter = m_strKeywordCommentBehind;
    if (dialog.DoModal() != IDOK)
        return;
    // Held in the dialog's members until accept writes them.
    m_strKeywordCommentBefore = dialog.m_strCommentBefore;
    m_strKeywordCommentBehind = dialog.m_strCommentAfter;
}

void IntEnumDlg::EditPairComments()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    CommentDlg dialog(this);
    dialog.m_strLabel = "...,...,";
    dialog.m_strCommentBefore = Cell(row, kCommentBefore);
    dialog.m_strCommentAfter = Cell(row, kCommentBehind);
    if (dialog.DoModal() != IDOK)
        return;
    // The row number is still valid here, as the comment dialog is modal and the list is not
    // sorted meanwhile.
    SetCell(row, kCommentBefore, dialog.m_strCommentBefore);
    SetCell(row, kCommentBehind, dialog.m_strCommentAfter);
}

void IntEnumDlg::accept()
{
    if (m_pEnumeration) {
        // The enumeration is emptied first and refilled from the rows, so it ends up in the list's
        // sorted order and deleted pairs are gone.
        m_pEnumeration->Clear();
        if (m_list->rowCount() > 0)
            m_pEnumeration->SetKeywordComments(m_strKeywordCommentBefore, m_strKeywordCommentBehind);
        for (int row = 0; row < m_list->rowCount(); ++row) {
            IntlEnumPair pair;
            pair.m_strCommentBefore = Cell(row, kCommentBefore);
            // A value keeps no blanks around it: the file would not keep them either.
            pair.m_strValue = Trim(Cell(row, kValueColumn));
            // A failed parse leaves the pair the m_pString it was constructed with instead of
            // storing null, which matters because OnInitDialog dereferences that pointer without a
            // test.
            if (std::unique_ptr<EDSSTRINGIData> string = ParseSTRINGIText(Cell(row, kStringColumn), m_host))
                pair.m_pString = std::move(string);
            pair.m_strCommentBehind = Cell(row, kCommentBehind);
            m_pEnumeration->m_pairs.push_back(std::move(pair));
        }
    }
    TarnoDialog::accept();
}

