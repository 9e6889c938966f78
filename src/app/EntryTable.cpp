/*
 * Builds and fills read-only tables in which a row stands for an entry: column 0 shows its keyword
 * and carries its address, and the columns after it show the caller's texts. Append and SetRow
 * store the address, EntryAt reads it back, and Drop finds an item's rows by it. The table does
 * not own the entries, so a row has to go before its entry is destroyed, or EntryAt returns a
 * dangling pointer.
 */
#include "app/EntryTable.h"

#include "app/Cp1252Text.h"
#include "app/TarnoDialog.h"
#include "model/Entry.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* EntryTable::Make(QWidget* parent, int id, const QString& first, int firstWidth, const QString& second,
                               int secondWidth)
{
    return Make(parent, id, {{first, firstWidth}, {second, secondWidth}});
}

QTableWidget* EntryTable::Make(QWidget* parent, int id, const std::vector<std::pair<QString, int>>& columns)
{
    auto* list = Named(new QTableWidget(0, static_cast<int>(columns.size()), parent), id);
    QStringList headers;
    for (const auto& column : columns)
        headers.push_back(column.first);
    list->setHorizontalHeaderLabels(headers);
    for (int k = 0; k < static_cast<int>(columns.size()); ++k)
        list->horizontalHeader()->resizeSection(k, columns[static_cast<size_t>(k)].second);
    // The last column takes the width left over, whatever width was given for it.
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

void EntryTable::Append(QTableWidget* list, Entry& entry, const std::string& data)
{
    Append(list, entry, std::vector<std::string>{data});
}

void EntryTable::Append(QTableWidget* list, Entry& entry, const std::vector<std::string>& cells)
{
    const int row = list->rowCount();
    list->insertRow(row);
    SetRow(list, row, entry, cells);
}

void EntryTable::SetRow(QTableWidget* list, int row, Entry& entry, const std::string& data)
{
    SetRow(list, row, entry, std::vector<std::string>{data});
}

void EntryTable::SetRow(QTableWidget* list, int row, Entry& entry, const std::vector<std::string>& cells)
{
    auto* keyword = new QTableWidgetItem(ToUi(entry.GetKeyword()));
    // The address travels as a quintptr, and EntryAt has to read that same type back.
    keyword->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&entry)));
    list->setItem(row, 0, keyword);
    // Texts start one column to the right of the keyword: cells[0] goes to column 1.
    for (int k = 0; k < static_cast<int>(cells.size()); ++k)
        list->setItem(row, k + 1, new QTableWidgetItem(ToUi(cells[static_cast<size_t>(k)])));
}

Entry* EntryTable::EntryAt(const QTableWidget* list, int row)
{
    // Row -1, which Qt reports when no row is current, gives null, as does a row without a keyword
    // cell.
    const QTableWidgetItem* cell = row >= 0 ? list->item(row, 0) : nullptr;
    return cell ? reinterpret_cast<Entry*>(cell->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

void EntryTable::Drop(QTableWidget* list, const EDSItem* item)
{
    if (!item)
        return;
    // Going from the bottom up, a removal shifts only rows already checked.
    for (int row = list->rowCount() - 1; row >= 0; --row)
        if (static_cast<const EDSItem*>(EntryAt(list, row)) == item)
            list->removeRow(row);
}
