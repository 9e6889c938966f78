#include "app/CErrorDlg.h"

#include "app/FindingRows.h"

#include "ui/Cp1252Text.h"
#include "ui/forms/ColumnWidths.h"
#include "model/CErrorLog.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>


CErrorDlg::CErrorDlg(const CErrorLog& log, QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Found Errors and Warnings:"));

    m_list = Named(new QTreeWidget(this), kListId);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({QStringLiteral("Warning/Error Message"), QStringLiteral("Code")});
    // The message column takes the width the code column leaves; the user sizes the code
    // column, and the width is kept for the next time.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Interactive);
    m_list->header()->resizeSection(1, std::max(40, m_list->header()->sectionSizeHint(1)));
    m_list->setMinimumSize(600, 180);
    m_list->installEventFilter(this);

    // Cancel is the default button; while a file is loaded it is not offered, and Continue,
    // the one button left, is. Enter answers the default button, Space the one that has the
    // keyboard focus, which the default button has from the start.
    const bool loading = log.m_nMode == 1;
    QPushButton* fix = MakeButton(QStringLiteral("Fix"), kFixId);
    QPushButton* next = MakeButton(QStringLiteral("Continue"), kContinueId, loading);
    QPushButton* cancel = MakeButton(QStringLiteral("Cancel"), kCancelId, !loading);
    fix->hide();
    if (loading)
        cancel->hide();
    (loading ? next : cancel)->setFocus();
    connect(next, &QPushButton::clicked, this, [this] { done(kContinueId); });
    connect(cancel, &QPushButton::clicked, this, &TarnoDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this, loading](QTreeWidgetItem* item) {
        const auto* row = dynamic_cast<const FindingRows::Row*>(item);
        if (!row)
            return;
        m_chosen = row->Index();
        if (loading)
            done(kContinueId);
        else
            reject();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fix);
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    buttons->addStretch();
    // Errors first; a click on a header sorts by its column; the choice shows one severity.
    FindingRows::MakeSortable(m_list, 1, {FindingRows::SortBy::Text, FindingRows::SortBy::Severity});
    m_filter = Named(FindingRows::MakeSeverityFilter(this, m_list), kFilterId);
    auto* filterLabel = new QLabel(QStringLiteral("&Show:"), this);
    filterLabel->setBuddy(m_filter);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter);
    filterRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    ColumnWidths::Remember(m_list->header(), QStringLiteral("FoundErrors"));
    FillList(log);
    FitToMessages();
}

void CErrorDlg::FitToMessages()
{
    int widest = 0;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        widest = std::max(widest, m_list->sizeHintForIndex(m_list->model()->index(row, 0)).width());
    const QMargins margins = layout()->contentsMargins();
    int wanted = widest + m_list->header()->sectionSize(1) + 2 * m_list->frameWidth() +
                 style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list) + margins.left() + margins.right();
    if (const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen())
        wanted = std::min(wanted, shown->availableGeometry().width());
    resize(std::max(wanted, sizeHint().width()), sizeHint().height());
}

void CErrorDlg::showEvent(QShowEvent* event)
{
    TarnoDialog::showEvent(event);
    // Now that the window has its frame, the frame stays on the screen too.
    const QScreen* shown = screen();
    if (!shown)
        return;
    const QRect area = shown->availableGeometry();
    const int excess = frameGeometry().width() - area.width();
    if (excess > 0)
        resize(width() - excess, height());
    const QRect frame = frameGeometry();
    int shift = std::min(0, area.right() - frame.right());
    shift = std::max(shift, area.left() - frame.left());
    if (shift != 0)
        move(pos().x() + shift, pos().y());
}

bool CErrorDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (const QTreeWidgetItem* row = m_list->currentItem())
            QGuiApplication::clipboard()->setText(row->text(0));
        return true;
    }
    return TarnoDialog::eventFilter(watched, event);
}

void CErrorDlg::FillList(const CErrorLog& log)
{
    const QIcon icons[] = {FindingRows::SeverityIcon(0), FindingRows::SeverityIcon(1)};
    int count = log.GetCount(3);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const ErrorLogMessage* message = log.GetAt(i);
        if (!message)
            break;
        auto* row = new FindingRows::Row(message->m_nSeverity, i,
                                         {ToUi(message->m_strText), QString::number(message->m_nSeverity)});
        row->setToolTip(0, row->text(0));
        if (message->m_nSeverity == 0 || message->m_nSeverity == 1)
            row->setIcon(0, icons[message->m_nSeverity]);
        rows.append(row);
    }
    // Sorted once, when all are in.
    m_list->setSortingEnabled(false);
    m_list->addTopLevelItems(rows);
    m_list->setSortingEnabled(true);
}
