/*
 * Lists the messages of one log and answers whether the operation goes on. The constructor does
 * all the work in order: it builds the list and buttons, fills the rows from the log, then sizes
 * the window to the longest message. The log is read only during construction, and its mode
 * decides which buttons are offered and how a double click closes the dialog. Once the window is
 * shown, showEvent corrects size and position for the frame, which has no known width earlier.
 */
#include "app/CErrorDlg.h"

#include "ui/Cp1252Text.h"
#include "ui/forms/ColumnWidths.h"
#include "model/CErrorLog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pictures of the two severities: a red circle with a white cross for an error, a
// yellow triangle with a black exclamation mark for a warning.
QIcon SeverityIcon(int severity)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Severity 0 draws the error circle; any other value draws the warning triangle.
    if (severity == 0) {
        painter.setBrush(QColor(204, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(1, 1, 14, 14));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(QPointF(5, 5), QPointF(11, 11));
        painter.drawLine(QPointF(11, 5), QPointF(5, 11));
    } else {
        QPainterPath triangle;
        triangle.moveTo(8, 1);
        triangle.lineTo(15, 15);
        triangle.lineTo(1, 15);
        triangle.closeSubpath();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(255, 221, 0));
        painter.drawPath(triangle);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(8, 5), QPointF(8, 10));
        painter.drawPoint(QPointF(8, 13));
    }
    return QIcon(pixmap);
}

}  // namespace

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
    // The list has the keyboard focus when a row was clicked, so its key presses reach eventFilter
    // before the list handles them.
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
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this, loading](QTreeWidgetItem* row) {
        // The row index serves as the log index because FillList adds one row per message in log
        // order and the list is not sorted here. It is stored before the dialog closes, so the
        // caller finds it in ChosenFinding afterwards.
        m_chosen = m_list->indexOfTopLevelItem(row);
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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    // Comes before FitToMessages, which adds the code column's width as it stands at that moment.
    ColumnWidths::Remember(m_list->header(), QStringLiteral("FoundErrors"));
    FillList(log);
    FitToMessages();
}

// Adds up what surrounds the longest message: with a text of 900 pixels, a code column of 60, a
// list frame of 1 on each side, a scroll bar of 16 and margins of 9 and 9, the width wanted is
// 996. A screen 800 wide cuts that to 800. The scroll bar is counted even when none is needed, so
// its appearance never narrows the message column.
void CErrorDlg::FitToMessages()
{
    int widest = 0;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        widest = std::max(widest, m_list->sizeHintForIndex(m_list->model()->index(row, 0)).width());
    const QMargins margins = layout()->contentsMargins();
    int wanted = widest + m_list->header()->sectionSize(1) + 2 * m_list->frameWidth() +
                 style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list) + margins.left() + margins.right();
    // The parent's screen is preferred, as the dialog itself is not placed yet.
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
    // The excess is measured with the frame but taken off the inner width: a frame of 1936 on an
    // area of 1920 shrinks the window by 16.
    if (excess > 0)
        resize(width() - excess, height());
    const QRect frame = frameGeometry();
    // A negative shift moves the window left, and the next line stops it at the left edge. With an
    // area from 0 to 1919 and a frame from 100 to 1999, the shift is -80 and the frame starts at
    // 20. A frame starting at -30 gets a shift of 30.
    int shift = std::min(0, area.right() - frame.right());
    shift = std::max(shift, area.left() - frame.left());
    if (shift != 0)
        move(pos().x() + shift, pos().y());
}

bool CErrorDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Takes the text from the row, so a message cut off on screen is copied whole, without its
        // code.
        if (const QTreeWidgetItem* row = m_list->currentItem())
            QGuiApplication::clipboard()->setText(row->text(0));
        // The key counts as handled even with no current row, so the list's own copy handling
        // never runs.
        return true;
    }
    return TarnoDialog::eventFilter(watched, event);
}

void CErrorDlg::FillList(const CErrorLog& log)
{
    const QIcon icons[] = {SeverityIcon(0), SeverityIcon(1)};
    int count = log.GetCount(3);
    for (int i = 0; i < count; ++i) {
        const ErrorLogMessage* message = log.GetAt(i);
        // Stopping here, rather than skipping, keeps row numbers equal to log indexes.
        if (!message)
            break;
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, ToUi(message->m_strText));
        row->setToolTip(0, row->text(0));
        row->setText(1, QString::number(message->m_nSeverity));
        // The test also guards the two-element array: another severity shows its number but no
        // picture.
        if (message->m_nSeverity == 0 || message->m_nSeverity == 1)
            row->setIcon(0, icons[message->m_nSeverity]);
    }
}
