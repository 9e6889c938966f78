/*
 * Edits an enumeration in a working copy, m_rows, which accept writes to the caller's list.
 * m_nSelected decides what the two edits mean: below zero they hold a new pair for OnInsert,
 * otherwise they change that row through OnChangeValue and OnChangeString. Changes go into m_rows
 * first and are then shown in the table, whose row numbers are used as indexes into m_rows.
 * EnterMode switches between the two modes and sets the buttons to match. OnInitDialog creates
 * m_rows, so no slot that uses it may run earlier.
 */
#include "sections/params/ui/EnumDlg.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "sections/params/ui/PairListTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

EnumDlg::EnumDlg(QWidget* parent, Host* host) : TarnoDialog(parent)
{
    setObjectName(QStringLiteral("EnumDlg"));
    setWindowTitle(QStringLiteral("Edit Enumeration"));
    const PairDialogControls made =
        LayPairDialog(*this, {kCaptionId, kKeywordCommentId, "Value", 0, kValueId, "String", 0, kStringId, kInsertId,
                              kListId, kDeleteId, kPairCommentId, kClearAllId});
    m_caption = made.caption;
    m_value = made.first;
    m_string = made.second;
    m_list = made.list;
    // The pair's Comment names the value below.
    made.pairComment->setMinimumHeight(made.pairComment->sizeHint().height() * 2);
    resize(560, 400);
    // A row being edited is stored at every keystroke; a new pair is pending while typed.
    StorePairOnEnter(
        made,
        [this] {
            // In the [EnumPar] form the value is the dialog's own.
            return m_nSelected < 0 &&
                   (!m_string->text().isEmpty() || (!m_bEnumPar && !m_value->text().trimmed().isEmpty()));
        },
        [this] { OnEnter(); }, host);

    connect(made.insert, &QPushButton::clicked, this, [this] { OnInsert(); });
    connect(made.remove, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(made.clearAll, &QPushButton::clicked, this, [this] { OnClearAll(); });
    connect(made.keywordComment, &QPushButton::clicked, this, [this] { OnEntryComment(); });
    connect(made.pairComment, &QPushButton::clicked, this, [this] { OnPairComment(); });
    // textEdited comes from the user's typing and not from setText or clear, so EnterMode and
    // OnInsert can fill or empty the edits without changing a row.
    connect(m_value, &QLineEdit::textEdited, this, [this] { OnChangeValue(); });
    connect(m_string, &QLineEdit::textEdited, this, [this] { OnChangeString(); });
    connect(m_list, &QTableWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

void EnumDlg::OnInitDialog()
{
    // A null list starts the dialog with no rows. The numbering is passed in the [EnumPar] form
    // alone; otherwise the rows get nullopt and the user types the values.
    m_rows.emplace(m_pEnumList ? *m_pEnumList : ParamPairList(), m_strDataType,
                   m_bEnumPar ? std::optional<EnumParNumbering>(m_numbering) : std::nullopt);
    m_caption->setText(ToUi(m_strCaption));
    m_value->setReadOnly(m_bEnumPar);
    Control<QPushButton>(kKeywordCommentId)->setEnabled(m_rows->Count() > 0);
    ShowRows();
    EnterMode(-1);
    FocusPairEdit();
}

void EnumDlg::FocusPairEdit()
{
    // In the [EnumPar] form the value is the dialog's own: the pair starts at its string.
    (m_bEnumPar ? m_string : m_value)->setFocus();
}

// Rebuilds the whole table in the order of m_rows. Row n of the table must stay row n of m_rows,
// because OnSelectionChanged passes the table's row straight to EnterMode.
void EnumDlg::ShowRows(int select)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const EnumRow& row : m_rows->Rows())
        rows.emplace_back(row.value, row.text);
    FillPairList(m_list, rows, select);
}

// A row of zero or more must be a valid index into m_rows; a negative one empties the edits and
// leaves Insert as the enabled button in place of Delete and the pair's Comment.
void EnumDlg::EnterMode(int row)
{
    m_nSelected = row;
    auto* pairComment = Control<QPushButton>(kPairCommentId);
    const bool editing = row >= 0;
    Control<QPushButton>(kDeleteId)->setEnabled(editing);
    Control<QPushButton>(kInsertId)->setEnabled(!editing);
    pairComment->setEnabled(editing);
    if (!editing) {
        pairComment->setText(QStringLiteral("Comment"));
        m_value->clear();
        m_string->clear();
        return;
    }
    const EnumRow& pair = m_rows->Rows()[static_cast<size_t>(row)];
    pairComment->setText(QStringLiteral("Comment\n(%1)").arg(ToUi(pair.value)));
    m_value->setText(ToUi(pair.value));
    m_string->setText(ToUi(pair.text));
}

void EnumDlg::OnSelectionChanged()
{
    EnterMode(SelectedPairRow(m_list));
}

void EnumDlg::OnInsert()
{
    m_nSelected = -1;
    // A negative result means that the pair was not taken: both texts stay in the edits for the
    // user to correct.
    if (m_rows->Insert(FromUi(m_value->text()), FromUi(m_string->text())) < 0)
        return;
    ShowRows();
    m_value->clear();
    m_string->clear();
    Control<QPushButton>(kKeywordCommentId)->setEnabled(true);
    FocusPairEdit();
}

void EnumDlg::OnEnter()
{
    // The row edited is done: the edits are free for the next pair.
    if (m_nSelected >= 0) {
        // Clearing the selection can reach EnterMode through OnSelectionChanged; the explicit call
        // below gives insert mode even if the table had nothing selected and so sent no signal.
        m_list->clearSelection();
        EnterMode(-1);
        FocusPairEdit();
        return;
    }
    // A pair of one text waits for the other.
    if (!m_bEnumPar && m_value->text().trimmed().isEmpty())
        m_value->setFocus();
    else if (m_string->text().isEmpty())
        m_string->setFocus();
    else
        OnInsert();
}

void EnumDlg::OnDelete()
{
    if (m_nSelected >= 0)
        m_rows->Remove(m_nSelected);
    ShowRows();
    Control<QPushButton>(kKeywordCommentId)->setEnabled(m_rows->Count() > 0);
    // m_nSelected still holds the index of the removed row here, which may now name the next row
    // or none at all.
    EnterMode(-1);
    // Delete is disabled now: the focus would fall to Clear all.
    FocusPairEdit();
}

void EnumDlg::OnClearAll()
{
    m_rows->Clear();
    ShowRows();
    Control<QPushButton>(kKeywordCommentId)->setEnabled(false);
    EnterMode(-1);
}

void EnumDlg::OnChangeValue()
{
    // An emptied edit is not stored. When 12 is replaced by 7 with backspaces, the row is given 1,
    // keeps it while the edit is empty, and is then given 7.
    if (m_nSelected < 0 || m_value->text().isEmpty())
        return;
    // A new value can move the row in the sort order, so the returned index has to replace the old
    // one. With rows 1, 5 and 9, changing the 1 to 7 moves it from row 0 to row 1; with the old
    // index the next keystroke would change the 5.
    m_nSelected = m_rows->SetValue(m_nSelected, FromUi(m_value->text()));
    ShowRows(m_nSelected);
    Control<QPushButton>(kPairCommentId)->setText(QStringLiteral("Comment\n(%1)").arg(m_value->text()));
}

void EnumDlg::OnChangeString()
{
    if (m_nSelected >= 0) {
        m_rows->SetText(m_nSelected, FromUi(m_string->text()));
        // The string has no part in the sort order, so updating one cell is enough and the table
        // need not be rebuilt.
        m_list->item(m_nSelected, 1)->setText(m_string->text());
    } else if (m_bEnumPar) {
        // The user can't type the value in this form: the next number appears as soon as the
        // string of a new pair is typed.
        m_value->setText(ToUi(m_rows->NextValue()));
    }
}

void EnumDlg::OnEntryComment()
{
    // The keyword follows "[Param] Entry - " or "[EnumPar] Entry - ".
    CommentDlg::Edit(this, m_rows->m_strCommentBefore, m_rows->m_strCommentBehind,
                     KeywordCommentLabel(m_strCaption, m_bEnumPar ? 18 : 16));
}

void EnumDlg::OnPairComment()
{
    if (m_nSelected < 0)
        return;
    // A reference into m_rows, not a copy, so that edited comments stay with the row until accept
    // writes the list.
    EnumRow& pair = m_rows->At(m_nSelected);
    CommentDlg::Edit(this, pair.commentBefore, pair.commentBehind, m_bEnumPar ? "...," : "...,...,");
}

void EnumDlg::accept()
{
    // Comments edited on the way are part of m_rows too, so Cancel drops them along with the
    // pairs.
    if (m_pEnumList)
        *m_pEnumList = m_rows->ToList();
    TarnoDialog::accept();
}
