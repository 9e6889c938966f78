#include "app/EntryTable.h"

#include "app/Cp1252Text.h"
#include "app/TarnoDialog.h"
#include "model/Entry.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* EntryTable::Make(QWidget* parent, int id, const QString& first, int firstWidth, const QString& second,
                               int secondWidth)
{
    auto* list = Named(new QTableWidget(0, 2, parent), id);
    list->setHorizontalHeaderLabels({first, second});
    list->horizontalHeader()->resizeSection(0, firstWidth);
    list->horizontalHeader()->resizeSection(1, secondWidth);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

void EntryTable::Append(QTableWidget* list, Entry& entry, const std::string& data)
{
    const int row = list->rowCount();
    list->insertRow(row);
    SetRow(list, row, entry, data);
}

void EntryTable::SetRow(QTableWidget* list, int row, Entry& entry, const std::string& data)
{
    SetRow(list, row, entry, entry.GetKeyword(), data);
}

void EntryTable::SetRow(QTableWidget* list, int row, Entry& entry, const std::string& keywordText,
                        const std::string& data)
{
    auto* keyword = new QTableWidgetItem(ToUi(keywordText));
    keyword->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&entry)));
    list->setItem(row, 0, keyword);
    list->setItem(row, 1, new QTableWidgetItem(ToUi(data)));
}

Entry* EntryTable::EntryAt(const QTableWidget* list, int row)
{
    const QTableWidgetItem* cell = row >= 0 ? list->item(row, 0) : nullptr;
    return cell ? reinterpret_cast<Entry*>(cell->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

void EntryTable::Drop(QTableWidget* list, const EDSItem* item)
{
    if (!item)
        return;
    for (int row = list->rowCount() - 1; row >= 0; --row)
        if (static_cast<const EDSItem*>(EntryAt(list, row)) == item)
            list->removeRow(row);
}
