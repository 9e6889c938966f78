/*
 * Filters the drag and drop events of a table's viewport and turns a drop that began in the same
 * table into a guarded call of m_drop with two row numbers. The filter is a child of the table and
 * goes with it; the form is held by reference and must outlive its use here.
 */
#include "ui/forms/RowDrop.h"

#include "ui/CGenericForm.h"
#include "ui/GuardedCall.h"

#include <QDropEvent>
#include <QTableWidget>

RowDrop::RowDrop(CGenericForm& form, QTableWidget* list, std::string operation, std::function<void(int, int)> drop)
    : QObject(list), m_form(form), m_list(list), m_operation(std::move(operation)), m_drop(std::move(drop))
{
    // The copy action keeps the view from removing the dragged row on its own.
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragDrop);
    m_list->setDefaultDropAction(Qt::CopyAction);
    m_list->viewport()->setAcceptDrops(true);
    m_list->viewport()->installEventFilter(this);
}

bool RowDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->source() != m_list)
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() != m_list)
            return false;
        // Both rows are read before m_drop runs, because it fills the table again and the current
        // row may change.
        const int from = m_list->currentRow();
        const int to = m_list->rowAt(drop->position().toPoint().y());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        CGenericForm::Act act(m_form, m_list, CGenericForm::Act::Kind::Click);
        GuardedCall(m_form.GetHost(), m_operation.c_str(), [this, from, to] { m_drop(from, to); });
        // Ends the event here, so the table's own drop handling does not copy cells as well.
        return true;
    }
    default:
        return false;
    }
}
