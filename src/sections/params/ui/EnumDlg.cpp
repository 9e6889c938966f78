#include "sections/params/ui/EnumDlg.h"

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

EnumDlg::EnumDlg(QWidget* parent) : TarnoDialog(parent)
{
    setObjectName(QStringLiteral("EnumDlg"));
    setWindowTitle(QStringLiteral("Edit Enumeration"));
    m_caption = Named(new QLabel(this), kCaptionId);
    QPushButton* keywordComment = MakeButton(QStringLiteral("Comment"), kKeywordCommentId);
    m_value = Named(new QLineEdit(this), kValueId);
    m_string = Named(new QLineEdit(this), kStringId);
    QPushButton* insert = MakeButton(QStringLiteral("Insert"), kInsertId, true);
    m_list = MakePairList(this, kListId, {QStringLiteral("Value"), QStringLiteral("String")});
    QPushButton* remove = MakeButton(QStringLiteral("Delete"), kDeleteId);
    QPushButton* pairComment = MakeButton(QStringLiteral("Comment"), kPairCommentId);
    pairComment->setMinimumHeight(pairComment->sizeHint().height() * 2);
    QPushButton* clearAll = MakeButton(QStringLiteral("Clear all"), kClearAllId);

    auto* header = new QHBoxLayout;
    header->addWidget(m_caption, 1);
    header->addWidget(keywordComment);
    auto* edits = new QGridLayout;
    edits->addWidget(new QLabel(QStringLiteral("Value"), this), 0, 0);
    edits->addWidget(m_value, 1, 0);
    edits->addWidget(new QLabel(QStringLiteral("String"), this), 0, 1);
    edits->addWidget(m_string, 1, 1);
    edits->addWidget(insert, 1, 2);
    edits->setColumnStretch(1, 2);
    edits->setColumnStretch(0, 1);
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
    // Enter inserts.
    Control<QPushButton>(IDOK)->setDefault(false);
    Control<QPushButton>(IDOK)->setAutoDefault(false);
    resize(560, 400);

    connect(insert, &QPushButton::clicked, this, [this] { OnInsert(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(clearAll, &QPushButton::clicked, this, [this] { OnClearAll(); });
    connect(keywordComment, &QPushButton::clicked, this, [this] { OnEntryComment(); });
    connect(pairComment, &QPushButton::clicked, this, [this] { OnPairComment(); });
    connect(m_value, &QLineEdit::textEdited, this, [this] { OnChangeValue(); });
    connect(m_string, &QLineEdit::textEdited, this, [this] { OnChangeString(); });
    connect(m_list, &QTableWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

void EnumDlg::OnInitDialog()
{
    m_rows.emplace(m_pEnumList ? *m_pEnumList : ParamPairList(), m_strDataType,
                   m_bEnumPar ? std::optional<EnumParNumbering>(m_numbering) : std::nullopt);
    m_caption->setText(ToUi(m_strCaption));
    m_value->setReadOnly(m_bEnumPar);
    Control<QPushButton>(kKeywordCommentId)->setEnabled(m_rows->Count() > 0);
    ShowRows();
    EnterMode(-1);
}

void EnumDlg::ShowRows(int select)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const EnumRow& row : m_rows->Rows())
        rows.emplace_back(row.value, row.text);
    FillPairList(m_list, rows, select);
}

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
    if (m_rows->Insert(FromUi(m_value->text()), FromUi(m_string->text())) < 0)
        return;
    ShowRows();
    m_value->clear();
    m_string->clear();
    Control<QPushButton>(kKeywordCommentId)->setEnabled(true);
    (m_bEnumPar ? m_string : m_value)->setFocus();
}

void EnumDlg::OnDelete()
{
    if (m_nSelected >= 0)
        m_rows->Remove(m_nSelected);
    ShowRows();
    Control<QPushButton>(kKeywordCommentId)->setEnabled(m_rows->Count() > 0);
    EnterMode(-1);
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
    if (m_nSelected < 0 || m_value->text().isEmpty())
        return;
    m_nSelected = m_rows->SetValue(m_nSelected, FromUi(m_value->text()));
    ShowRows(m_nSelected);
    Control<QPushButton>(kPairCommentId)->setText(QStringLiteral("Comment\n(%1)").arg(m_value->text()));
}

void EnumDlg::OnChangeString()
{
    if (m_nSelected >= 0) {
        m_rows->SetText(m_nSelected, FromUi(m_string->text()));
        m_list->item(m_nSelected, 1)->setText(m_string->text());
    } else if (m_bEnumPar) {
        m_value->setText(ToUi(m_rows->NextValue()));
    }
}

void EnumDlg::OnEntryComment()
{
    // The label is the keyword: the caption after "[Param] Entry - " or "[EnumPar] Entry - ".
    const size_t skip = m_bEnumPar ? 18 : 16;
    CommentDlg dialog(this);
    dialog.m_strLabel = (m_strCaption.size() > skip ? m_strCaption.substr(skip) : std::string()) + " =";
    dialog.m_strCommentBefore = m_rows->m_strCommentBefore;
    dialog.m_strCommentAfter = m_rows->m_strCommentBehind;
    if (dialog.DoModal() != IDOK)
        return;
    m_rows->m_strCommentBefore = dialog.m_strCommentBefore;
    m_rows->m_strCommentBehind = dialog.m_strCommentAfter;
}

void EnumDlg::OnPairComment()
{
    if (m_nSelected < 0)
        return;
    EnumRow& pair = m_rows->At(m_nSelected);
    CommentDlg dialog(this);
    dialog.m_strLabel = m_bEnumPar ? "...," : "...,...,";
    dialog.m_strCommentBefore = pair.commentBefore;
    dialog.m_strCommentAfter = pair.commentBehind;
    if (dialog.DoModal() != IDOK)
        return;
    pair.commentBefore = dialog.m_strCommentBefore;
    pair.commentBehind = dialog.m_strCommentAfter;
}

void EnumDlg::accept()
{
    if (m_pEnumList)
        *m_pEnumList = m_rows->ToList();
    TarnoDialog::accept();
}
