#include "sections/params/ui/PairListTable.h"

#include "app/Cp1252Text.h"
#include "app/TarnoDialog.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

QTableWidget* MakePairList(QWidget* parent, int id, const QStringList& headings)
{
    auto* list = Named(new QTableWidget(0, 2, parent), id);
    list->setHorizontalHeaderLabels(headings);
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->setColumnWidth(0, 70);
    list->setColumnWidth(1, 200);
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

void FillPairList(QTableWidget* list, const std::vector<std::pair<std::string, std::string>>& rows, int select)
{
    const QSignalBlocker blocker(list);
    list->clearSelection();
    list->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const auto& [first, second] = rows[static_cast<size_t>(row)];
        list->setItem(row, 0, new QTableWidgetItem(ToUi(first)));
        list->setItem(row, 1, new QTableWidgetItem(ToUi(second)));
    }
    if (select >= 0 && select < list->rowCount()) {
        list->selectRow(select);
        list->setCurrentCell(select, 0);
    }
}

int SelectedPairRow(const QTableWidget* list)
{
    const QList<QTableWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}
