#include "sections/ethernetip/ui/AdditionalTimeSync.h"

#include "app/CommentDlg.h"
#include "app/Cp1252Text.h"
#include "app/EntryTable.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "sections/ethernetip/TimeSyncClassSection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// An interface object's path: logical segments, padded.
constexpr uint16_t kLinkPathOptions = EPathOptions::kLogical | EPathOptions::kPadded;

}  // namespace

AdditionalTimeSync::AdditionalTimeSync(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Associated Interface Objects"));
    m_path = Named(new QLineEdit(this), kPathId);
    m_list = EntryTable::Make(this, kListId, {{QStringLiteral("Associated Object"), 60}, {QStringLiteral("Object Path"), 120}});
    QPushButton* comment = MakeButton(QStringLiteral("Comment"), kCommentId);
    comment->setMinimumHeight(comment->fontMetrics().lineSpacing() * 2 + 12);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("AssociatedInterfaceObjects"), this), 0, 0);
    grid->addWidget(m_path, 1, 0);
    grid->addWidget(MakeButton(QStringLiteral("Add"), kAddId), 1, 1);
    grid->addWidget(MakeButton(QStringLiteral("Create/Decode Path"), kPathEditId), 2, 0, Qt::AlignLeft);
    grid->addWidget(m_list, 3, 0);
    auto* rowButtons = new QVBoxLayout;
    rowButtons->addWidget(MakeButton(QStringLiteral("Delete"), kDeleteId));
    rowButtons->addWidget(comment);
    rowButtons->addStretch();
    grid->addLayout(rowButtons, 3, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(MakeOkCancelColumn());

    connect(Control<QPushButton>(kAddId), &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(Control<QPushButton>(kPathEditId), &QPushButton::clicked, this, [this] { OnEditPath(); });
    connect(Control<QPushButton>(kDeleteId), &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(comment, &QPushButton::clicked, this, [this] { OnComment(); });
}

void AdditionalTimeSync::OnInitDialog()
{
    m_path->setText(ToUi(m_strPath));
    FillList();
}

void AdditionalTimeSync::FillList()
{
    m_list->clearContents();
    m_list->setRowCount(0);
    if (!m_pSection)
        return;
    const auto& paths = m_pSection->m_associatedInterfaceObjects;
    m_list->setRowCount(static_cast<int>(paths.size()));
    for (int row = 0; row < static_cast<int>(paths.size()); ++row) {
        m_list->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        m_list->setItem(row, 1, new QTableWidgetItem(ToUi(paths[static_cast<size_t>(row)])));
    }
}

void AdditionalTimeSync::OnAdd()
{
    // The path is the one typed, or the one the path editor put into the edit.
    m_strPath = FromUi(m_path->text());
    if (!m_pSection || m_strPath.empty())
        return;
    m_pSection->m_associatedInterfaceObjects.push_back(m_strPath);
    m_bChanged = true;
    FillList();
}

void AdditionalTimeSync::OnEditPath()
{
    m_strPath = FromUi(m_path->text());
    if (AuxPathDlg::EditLinkPath(m_host, "Link Path", kLinkPathOptions, m_strPath, this))
        m_path->setText(ToUi(m_strPath));
}

void AdditionalTimeSync::OnDelete()
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    if (!m_pSection || selected.isEmpty())
        return;
    auto& paths = m_pSection->m_associatedInterfaceObjects;
    const int row = selected.front()->row();
    if (row >= static_cast<int>(paths.size()))
        return;
    paths.erase(paths.begin() + row);
    m_bChanged = true;
    FillList();
}

void AdditionalTimeSync::OnComment()
{
    if (!m_pSection)
        return;
    CommentDlg dialog(this);
    dialog.m_strCommentBefore = m_pSection->m_keywordComments.before;
    dialog.m_strCommentAfter = m_pSection->m_keywordComments.behind;
    dialog.m_strLabel = "...,";
    if (dialog.DoModal() != IDOK)
        return;
    m_strPath = FromUi(m_path->text());
    m_pSection->m_keywordComments.before = dialog.m_strCommentBefore;
    m_pSection->m_keywordComments.behind = dialog.m_strCommentAfter;
    m_bChanged = true;
}
