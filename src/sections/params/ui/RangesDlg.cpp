/*
 * Edits a list of ranges on a working copy. OnInitDialog fills m_rows from the caller's list, the
 * button handlers change m_rows and redraw the table from it, and accept writes it back.
 * OnInitDialog must run before any handler, since they all use the optional m_rows without testing
 * it.
 */
#include "sections/params/ui/RangesDlg.h"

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

RangesDlg::RangesDlg(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("RangesDlg"));
    setWindowTitle(QStringLiteral("Edit Ranges"));
    const PairDialogControls made =
        LayPairDialog(*this, {kLabelId, kKeywordCommentId, "Min Value", 2334, kMinimumId, "Max Value", 1386, kMaximumId,
                              kInsertId, kListId, kDeleteId, kPairCommentId, kClearAllId});
    m_controls = made;
    m_minimum = made.first;
    m_maximum = made.second;
    m_list = made.list;
    resize(520, 360);
    // The first function tells whether Enter has a pair to deal with: text in either edit is
    // enough, and blanks alone don't count.
    StorePairOnEnter(
        made, [this] { return !m_minimum->text().trimmed().isEmpty() || !m_maximum->text().trimmed().isEmpty(); },
        [this] { OnEnter(); }, &m_host);

    connect(made.insert, &QPushButton::clicked, this, [this] { OnInsert(); });
    connect(made.remove, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(made.clearAll, &QPushButton::clicked, this, [this] { OnClearAll(); });
    connect(made.pairComment, &QPushButton::clicked, this, [this] { OnPairComment(); });
    connect(made.keywordComment, &QPushButton::clicked, this, [this] { OnEntryComment(); });
}

void RangesDlg::OnInitDialog()
{
    Control<QLabel>(kLabelId)->setText(ToUi(m_strLabel));
    // A null list starts the dialog with no rows; accept then has nowhere to write and just
    // closes.
    m_rows.emplace(m_pRangesList ? *m_pRangesList : ParamPairList(), m_strDataType);
    m_minimum->clear();
    m_maximum->clear();
    ShowRows();
    m_minimum->setFocus();
}

// The table is refilled in the order of m_rows, and OnDelete and OnPairComment rely on this: they
// use the selected table row directly as an index into m_rows. Call it after every change of the
// rows.
void RangesDlg::ShowRows()
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const RangeRow& row : m_rows->Rows())
        rows.emplace_back(row.minimum, row.maximum);
    FillPairList(m_list, rows);
    EnablePairButtons(m_controls);
}

int RangesDlg::SelectedRow() const
{
    return SelectedPairRow(m_list);
}

void RangesDlg::OnInsert()
{
    // Ignored and Overlaps leave both edits as typed, so the user can correct them. A duplicate is
    // treated like an inserted pair: the edits are cleared for the next one.
    switch (m_rows->Insert(FromUi(m_minimum->text()), FromUi(m_maximum->text()))) {
    case RangeRows::InsertResult::Ignored:
        return;
    case RangeRows::InsertResult::Overlaps:
        m_host.ShowMessage(kRangesOverlap);
        return;
    case RangeRows::InsertResult::Duplicate:
    case RangeRows::InsertResult::Inserted:
        break;
    }
    m_minimum->clear();
    m_maximum->clear();
    ShowRows();
    m_minimum->setFocus();
}

// With 5 as minimum and no maximum, Enter only moves the focus to the maximum; after 10 is typed
// there, the next Enter inserts the pair 5, 10.
void RangesDlg::OnEnter()
{
    // A pair of one value waits for the other.
    if (m_minimum->text().trimmed().isEmpty())
        m_minimum->setFocus();
    else if (m_maximum->text().trimmed().isEmpty())
        m_maximum->setFocus();
    else
        OnInsert();
}

void RangesDlg::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    m_rows->Remove(row);
    m_minimum->clear();
    m_maximum->clear();
    ShowRows();
    // Delete is disabled now: the focus would fall to Clear all.
    m_minimum->setFocus();
}

void RangesDlg::OnClearAll()
{
    m_rows->Clear();
    m_minimum->clear();
    m_maximum->clear();
    ShowRows();
}

void RangesDlg::OnPairComment()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // A reference, so CommentDlg changes the comments in the working row itself; they reach the
    // caller's list only through accept.
    RangeRow& pair = m_rows->At(row);
    CommentDlg::Edit(this, pair.commentBefore, pair.commentBehind, "Keyword");
}

// These comments belong to the list as a whole, not to one pair, so no row has to be selected.
void RangesDlg::OnEntryComment()
{
    CommentDlg::Edit(this, m_rows->m_strCommentBefore, m_rows->m_strCommentBehind, "Keyword");
}

void RangesDlg::accept()
{
    if (m_pRangesList)
        *m_pRangesList = m_rows->ToList();
    TarnoDialog::accept();
}
