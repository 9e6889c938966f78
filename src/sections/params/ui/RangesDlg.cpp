#include "sections/params/ui/RangesDlg.h"

#include "app/CommentDlg.h"
#include "app/Cp1252Text.h"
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
    auto* label = Named(new QLabel(this), kLabelId);
    QPushButton* keywordComment = MakeButton(QStringLiteral("Comment"), kKeywordCommentId);
    m_minimum = Named(new QLineEdit(this), kMinimumId);
    m_maximum = Named(new QLineEdit(this), kMaximumId);
    QPushButton* insert = MakeButton(QStringLiteral("Insert"), kInsertId, true);
    m_list = MakePairList(this, kListId, {QStringLiteral("Min Value"), QStringLiteral("Max Value")});
    QPushButton* remove = MakeButton(QStringLiteral("Delete"), kDeleteId);
    QPushButton* pairComment = MakeButton(QStringLiteral("Comment"), kPairCommentId);
    QPushButton* clearAll = MakeButton(QStringLiteral("Clear all"), kClearAllId);

    auto* header = new QHBoxLayout;
    header->addWidget(label, 1);
    header->addWidget(keywordComment);
    auto* edits = new QGridLayout;
    edits->addWidget(Named(new QLabel(QStringLiteral("Min Value"), this), 2334), 0, 0);
    edits->addWidget(m_minimum, 1, 0);
    edits->addWidget(Named(new QLabel(QStringLiteral("Max Value"), this), 1386), 0, 1);
    edits->addWidget(m_maximum, 1, 1);
    edits->addWidget(insert, 1, 2);
    auto* rowButtons = new QVBoxLayout;
    rowButtons->addWidget(remove);
    rowButtons->addWidget(pairComment);
    rowButtons->addWidget(clearAll);
    rowButtons->addStretch();
    auto* rows = new QHBoxLayout;
    rows->addWidget(m_list, 1);
    rows->addLayout(rowButtons);
    auto* left = new QVBoxLayout;
    left->addLayout(header);
    left->addLayout(edits);
    left->addLayout(rows, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(MakeOkCancelColumn());
    // The OK button is no default: Enter inserts.
    Control<QPushButton>(IDOK)->setDefault(false);
    Control<QPushButton>(IDOK)->setAutoDefault(false);
    resize(520, 360);

    connect(insert, &QPushButton::clicked, this, [this] { OnInsert(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(clearAll, &QPushButton::clicked, this, [this] { OnClearAll(); });
    connect(pairComment, &QPushButton::clicked, this, [this] { OnPairComment(); });
    connect(keywordComment, &QPushButton::clicked, this, [this] { OnEntryComment(); });
}

void RangesDlg::OnInitDialog()
{
    Control<QLabel>(kLabelId)->setText(ToUi(m_strLabel));
    m_rows.emplace(m_pRangesList ? *m_pRangesList : ParamPairList(), m_strDataType);
    m_minimum->clear();
    m_maximum->clear();
    ShowRows();
}

void RangesDlg::ShowRows()
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const RangeRow& row : m_rows->Rows())
        rows.emplace_back(row.minimum, row.maximum);
    FillPairList(m_list, rows);
}

int RangesDlg::SelectedRow() const
{
    return SelectedPairRow(m_list);
}

void RangesDlg::OnInsert()
{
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
    RangeRow& pair = m_rows->At(row);
    CommentDlg dialog(this);
    dialog.m_strLabel = "Keyword";
    dialog.m_strCommentBefore = pair.commentBefore;
    dialog.m_strCommentAfter = pair.commentBehind;
    if (dialog.DoModal() != IDOK)
        return;
    pair.commentBefore = dialog.m_strCommentBefore;
    pair.commentBehind = dialog.m_strCommentAfter;
}

void RangesDlg::OnEntryComment()
{
    CommentDlg dialog(this);
    dialog.m_strLabel = "Keyword";
    dialog.m_strCommentBefore = m_rows->m_strCommentBefore;
    dialog.m_strCommentAfter = m_rows->m_strCommentBehind;
    if (dialog.DoModal() != IDOK)
        return;
    m_rows->m_strCommentBefore = dialog.m_strCommentBefore;
    m_rows->m_strCommentBehind = dialog.m_strCommentAfter;
}

void RangesDlg::accept()
{
    if (m_pRangesList)
        *m_pRangesList = m_rows->ToList();
    TarnoDialog::accept();
}
