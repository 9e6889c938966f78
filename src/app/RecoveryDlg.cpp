/*
 * Shows the left recovery copies as rows of a tree and hands them to callbacks given by the
 * caller; nothing here opens, moves or deletes a copy itself. The constructor moves the copies
 * into a vector that stays unchanged afterwards, and each row stores its index there, so rows can
 * go without upsetting the others. Recover and Discard run Act over the rows that Chosen picks; a
 * callback that answers true removes its row, and an emptied list accepts the dialog.
 * UpdateButtons follows the checks and the current row.
 */
#include "app/RecoveryDlg.h"

#include "app/CTARNOApp.h"
#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using Status = RecoveryContent::Status;

// Holds the row's index in m_copies. The row's position in the tree would not do, as it shifts
// once a row above is deleted.
constexpr int kCopyRole = Qt::UserRole;

}  // namespace

RecoveryDlg::RecoveryDlg(std::vector<RecoveryStore::LeftCopy> copies, Actions actions, QWidget* parent)
    : TarnoDialog(parent), m_copies(std::move(copies)), m_actions(std::move(actions))
{
    setWindowTitle(QString::fromLatin1(kTitle));
    auto* intro = new QLabel(QString::fromLatin1(kIntro), this);
    intro->setWordWrap(true);

    m_list = Named(new QTreeWidget(this), kListId);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(ColumnCount);
    m_list->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Folder"), QStringLiteral("Last kept"),
                             QStringLiteral("File on disk")});
    m_list->header()->setStretchLastSection(true);
    for (size_t i = 0; i < m_copies.size(); ++i) {
        const RecoveryContent& content = m_copies[i].content;
        const RecoveryHeader& header = content.header;
        auto* row = new QTreeWidgetItem(m_list);
        const bool unnamed = header.path.empty();
        QString name = ToUi(unnamed ? header.name : FileNameOfPath(header.path));
        // A copy whose header gives no name is listed under the file name of the copy itself, so
        // that no row is blank.
        if (name.isEmpty())
            name = QString::fromStdString(FileNameOfPath(m_copies[i].path));
        row->setText(FileColumn, name);
        row->setText(FolderColumn, unnamed ? QString() : ToUi(CTARNODoc::GetDirectoryOfPath(header.path)));
        row->setText(KeptColumn, KeptText(content));
        row->setText(DiskColumn, DiskText(content));
        // The reason a copy cannot be recovered may be longer than the column is wide.
        row->setToolTip(DiskColumn, row->text(DiskColumn));
        row->setData(FileColumn, kCopyRole, static_cast<qulonglong>(i));
        // Every copy that can be recovered is chosen at first.
        row->setCheckState(FileColumn, content.status == Status::Whole ? Qt::Checked : Qt::Unchecked);
    }
    for (int column = 0; column < ColumnCount - 1; ++column)
        m_list->resizeColumnToContents(column);
    // Connected after the rows are filled: setText and setCheckState also emit itemChanged, and
    // UpdateButtons needs the buttons, which are made below.
    connect(m_list, &QTreeWidget::itemChanged, this, &RecoveryDlg::UpdateButtons);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &RecoveryDlg::UpdateButtons);

    auto* recover = MakeButton(QStringLiteral("&Recover"), kRecoverId, true);
    auto* differences = MakeButton(QStringLiteral("&Show Differences"), kShowDifferencesId);
    auto* discard = MakeButton(QStringLiteral("&Discard"), kDiscardId);
    auto* later = MakeButton(QStringLiteral("&Later"), kLaterId);
    differences->setVisible(static_cast<bool>(m_actions.showDifferences));
    connect(recover, &QPushButton::clicked, this, [this] { Act(m_actions.recover, true); });
    connect(differences, &QPushButton::clicked, this, [this] {
        // One copy at a time: the current one.
        QTreeWidgetItem* row = m_list->currentItem();
        if (!row || !m_actions.showDifferences)
            return;
        // Refers into m_copies, not into the row, so it stays valid when the row is deleted.
        const auto& copy = m_copies[row->data(FileColumn, kCopyRole).toULongLong()];
        if (copy.content.status == Status::Whole && m_actions.showDifferences(copy))
            delete row;
        UpdateButtons();
        if (m_list->topLevelItemCount() == 0)
            accept();
    });
    connect(discard, &QPushButton::clicked, this, &RecoveryDlg::OnDiscard);
    connect(later, &QPushButton::clicked, this, &TarnoDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(recover);
    buttons->addWidget(differences);
    buttons->addWidget(discard);
    buttons->addStretch();
    buttons->addWidget(later);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(720, 300);
}

QString RecoveryDlg::KeptText(const RecoveryContent& content)
{
    // A copy without a time gets an empty cell instead of a date in 1970. Otherwise the time is
    // local: 86400 reads 1970-01-02 00:00:00 where the clock is set to UTC.
    if (content.header.keptAt <= 0)
        return {};
    // The same everywhere, whatever the language of the desktop.
    return QDateTime::fromSecsSinceEpoch(content.header.keptAt).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString RecoveryDlg::DiskText(const RecoveryContent& content)
{
    // Only a whole copy gets past this switch, so the header's path and disk state are used just
    // for copies that were read completely.
    switch (content.status) {
    case Status::Whole:
        break;
    case Status::LaterVersion:
        return QStringLiteral("Cannot be recovered: %1").arg(QString::fromStdString(content.reason));
    case Status::Damaged:
        return QStringLiteral("Cannot be recovered, the copy is damaged: %1").arg(QString::fromStdString(content.reason));
    case Status::Unreadable:
        return QStringLiteral("Cannot be recovered, the copy cannot be read: %1")
            .arg(QString::fromStdString(content.reason));
    }
    const RecoveryHeader& header = content.header;
    if (header.path.empty())
        return QString::fromLatin1(kNewDocument);
    switch (CheckDisk(header.disk, header.path, true)) {
    case DiskChange::None:
        return QString::fromLatin1(kUnchanged);
    case DiskChange::Changed:
        return QString::fromLatin1(kChanged);
    case DiskChange::Gone:
        return QString::fromLatin1(kGone);
    }
    return {};
}

void RecoveryDlg::OnInitDialog()
{
    // With a current row from the start, Show Differences has a copy to work on, and Chosen has
    // one to fall back on when nothing is checked.
    if (m_list->topLevelItemCount() > 0 && !m_list->currentItem())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    UpdateButtons();
}

std::vector<QTreeWidgetItem*> RecoveryDlg::Chosen(bool wholeOnly) const
{
    std::vector<QTreeWidgetItem*> rows;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* row = m_list->topLevelItem(i); row->checkState(FileColumn) == Qt::Checked)
            rows.push_back(row);
    // The fallback comes before the filter below: with only a damaged row checked, Chosen(true) is
    // empty even if the current row is whole, so Recover never takes a row the user did not check
    // while others are checked.
    if (rows.empty() && m_list->currentItem())
        rows.push_back(m_list->currentItem());
    if (wholeOnly)
        std::erase_if(rows, [this](QTreeWidgetItem* row) {
            return m_copies[row->data(FileColumn, kCopyRole).toULongLong()].content.status != Status::Whole;
        });
    return rows;
}

void RecoveryDlg::Act(const std::function<bool(const RecoveryStore::LeftCopy&)>& action, bool wholeOnly)
{
    if (!action)
        return;
    // Chosen returns a list of its own, so deleting rows inside the loop does not disturb it. A
    // row whose action answers false stays, and keeps the dialog open.
    for (QTreeWidgetItem* row : Chosen(wholeOnly))
        if (action(m_copies[row->data(FileColumn, kCopyRole).toULongLong()]))
            delete row;
    UpdateButtons();
    if (m_list->topLevelItemCount() == 0)
        accept();
}

void RecoveryDlg::OnDiscard()
{
    // Asks only when there is something to discard. No is the default button, so Enter alone
    // deletes nothing.
    if (Chosen(false).empty())
        return;
    if (QMessageBox::question(this, QString::fromLatin1(kAppTitle), QString::fromLatin1(kDiscardQuestion),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Takes damaged and unreadable copies too, as this is the one action open to them.
    Act(m_actions.discard, false);
}

void RecoveryDlg::UpdateButtons()
{
    Control<QPushButton>(kRecoverId)->setEnabled(!Chosen(true).empty());
    Control<QPushButton>(kDiscardId)->setEnabled(!Chosen(false).empty());
    QTreeWidgetItem* current = m_list->currentItem();
    const bool whole =
        current && m_copies[current->data(FileColumn, kCopyRole).toULongLong()].content.status == Status::Whole;
    // A new document has no path and so nothing to compare with. Only the path is tested here, not
    // whether the file still exists.
    const bool onDisk =
        whole && !m_copies[current->data(FileColumn, kCopyRole).toULongLong()].content.header.path.empty();
    Control<QPushButton>(kShowDifferencesId)->setEnabled(onDisk);
}
