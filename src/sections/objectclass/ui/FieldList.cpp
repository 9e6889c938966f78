/*
 * Builds the table and buttons of one keyword's fields and keeps the buttons in step with the
 * selected row. The number a row shows is its index plus m_firstNumber, so Fill sets that base
 * before it writes the rows. Fill and Clear drop the selection but do not call ShowSelection, so
 * code that blocks the table's signals has to refresh the buttons afterwards.
 */
#include "sections/objectclass/ui/FieldList.h"

#include "ui/EntryTable.h"
#include "ui/ListButtonKeys.h"
#include "ui/forms/FieldRowSet.h"
#include "ui/TarnoDialog.h"

#include <QPushButton>
#include <QTableWidget>

FieldList::FieldList(QWidget* parent, Ids ids, const QString& valueTitle, int valueWidth)
{
    list = EntryTable::Make(parent, ids.list, {{QStringLiteral("Field No."), 60}, {valueTitle, valueWidth}});
    list->setShowGrid(true);
    // Without an id the pointer stays null, which ShowSelection tests before it touches the
    // button.
    if (ids.remove != 0)
        remove = Named(new QPushButton(QStringLiteral("Delete"), parent), ids.remove);
    insert = Named(new QPushButton(QStringLiteral("Insert"), parent), ids.insert);
    if (ids.comment != 0) {
        comment = Named(new QPushButton(FieldRowSet::CommentCaption(), parent), ids.comment);
        // Two lines while a field is selected: room for them from the start.
        comment->setMinimumHeight(comment->fontMetrics().lineSpacing() * 2 + 12);
    }
    GiveListButtonKeys(list, {.remove = remove, .add = insert});
    ShowSelection();
}

void FieldList::Fill(const std::vector<QString>& texts, int firstNumber)
{
    m_firstNumber = firstNumber;
    list->setUpdatesEnabled(false);
    list->clearSelection();
    list->clearContents();
    list->setRowCount(static_cast<int>(texts.size()));
    for (int row = 0; row < static_cast<int>(texts.size()); ++row) {
        list->setItem(row, 0, new QTableWidgetItem(QString::number(FieldNumber(row))));
        list->setItem(row, 1, new QTableWidgetItem(texts[static_cast<size_t>(row)]));
    }
    list->setUpdatesEnabled(true);
}

void FieldList::Clear()
{
    // Passing m_firstNumber back keeps the numbering base; the default argument would reset it to
    // 1.
    Fill({}, m_firstNumber);
}

int FieldList::SelectedRow() const
{
    const QList<QTableWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

void FieldList::SetRowText(int row, const QString& text)
{
    if (QTableWidgetItem* cell = list->item(row, 1))
        cell->setText(text);
}

void FieldList::ClearSelection()
{
    list->clearSelection();
    // clearSelection leaves the current cell where it was, so that is dropped separately.
    list->setCurrentItem(nullptr);
    ShowSelection();
}

void FieldList::ShowSelection(bool rowEdits)
{
    // A disabled table counts as having no selection, so its row buttons go off even while it
    // still holds selected items.
    const int row = list->isEnabled() ? SelectedRow() : -1;
    if (comment) {
        comment->setText(row < 0 ? FieldRowSet::CommentCaption() : FieldRowSet::CommentCaption(FieldNumber(row)));
        comment->setEnabled(row >= 0);
    }
    if (remove)
        remove->setEnabled(row >= 0 && rowEdits);
    insert->setEnabled(row >= 0 && rowEdits);
}

void FieldList::SetEnabled(bool enabled)
{
    list->setEnabled(enabled);
    ShowSelection();
}
