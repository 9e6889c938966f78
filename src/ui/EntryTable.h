#pragma once
// The two-column lists of the forms: whole rows chosen one at a time, nothing edited in place.
// A list of entries holds in each row the entry it stands for (in its first cell); forms fill
// it whenever they show an item and drop the row of an entry that the document destroys, so
// that no row keeps an entry that is gone.

#include <string>
#include <utility>
#include <vector>

class EDSItem;
class Entry;
class QString;
class QTableWidget;
class QWidget;

class EntryTable {
public:
    // An empty list named after id, with the two column headers and their starting widths.
    static QTableWidget* Make(QWidget* parent, int id, const QString& first, int firstWidth, const QString& second,
                              int secondWidth);
    // The same with the keyword column and every further column given as (header, width).
    static QTableWidget* Make(QWidget* parent, int id, const std::vector<std::pair<QString, int>>& columns);
    // Appends the row of entry: its keyword and the text data.
    static void Append(QTableWidget* list, Entry& entry, const std::string& data);
    // Appends the row of entry: its keyword and a text for each further column.
    static void Append(QTableWidget* list, Entry& entry, const std::vector<std::string>& cells);
    // Fills row (which the list has) as Append fills a new one.
    static void SetRow(QTableWidget* list, int row, Entry& entry, const std::string& data);
    static void SetRow(QTableWidget* list, int row, Entry& entry, const std::vector<std::string>& cells);
    // As SetRow, the keyword column showing keyword.
    static void SetRow(QTableWidget* list, int row, Entry& entry, const QString& keyword,
                       const std::vector<std::string>& cells);
    // Fits the columns to what they show, after the list was filled: each column as wide as
    // its title and its texts, up to a width that leaves room for the others, and the stretch
    // column (the last for -1) takes the width that is left. Columns of width 0 stay hidden.
    // Only a sample of the rows is measured, however long the list.
    static void FitColumns(QTableWidget* list, int stretchColumn = -1);
    // The list is never lower than rows rows (and its header).
    static void ShowRows(QTableWidget* list, int rows);
    // The entry of row; null for no row or a row without one.
    static Entry* EntryAt(const QTableWidget* list, int row);
    // Removes every row of item.
    static void Drop(QTableWidget* list, const EDSItem* item);
};
