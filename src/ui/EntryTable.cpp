#include "ui/EntryTable.h"

#include "ui/Cp1252Text.h"
#include "ui/TarnoDialog.h"
#include "ui/forms/ColumnWidths.h"
#include "ui/forms/ValueList.h"
#include "model/Entry.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

// The keyword cell of a row answers its entry as its data, without a value of its own: a list
// of thousands of entries is filled at once.
class EntryCell final : public QTableWidgetItem {
public:
    EntryCell(const QString& keyword, Entry& entry) : QTableWidgetItem(keyword), m_entry(&entry) {}

    QVariant data(int role) const override
    {
        if (role == Qt::UserRole)
            return QVariant::fromValue(reinterpret_cast<quintptr>(m_entry));
        return QTableWidgetItem::data(role);
    }
    void setData(int role, const QVariant& value) override
    {
        if (role == Qt::UserRole)
            m_entry = reinterpret_cast<Entry*>(value.value<quintptr>());
        else
            QTableWidgetItem::setData(role, value);
    }
    QTableWidgetItem* clone() const override { return new EntryCell(*this); }

private:
    Entry* m_entry;
};

}  // namespace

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
    // A title its column cuts shows whole as its tool tip.
    for (int k = 0; k < headers.size(); ++k)
        list->horizontalHeaderItem(k)->setToolTip(headers[k]);
    // A column starts at its width, or wider where its title would be cut otherwise.
    QHeaderView* header = list->horizontalHeader();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    for (int k = 0; k < static_cast<int>(columns.size()); ++k) {
        const auto& [title, width] = columns[static_cast<size_t>(k)];
        header->resizeSection(k, std::max(width, header->fontMetrics().horizontalAdvance(title) + margin));
    }
    list->horizontalHeader()->setStretchLastSection(true);
    // A text too long for its column ends in "..." on its one line, and shows whole as the
    // cell's tool tip.
    ValueList::MakeOneLineRows(list);
    list->verticalHeader()->hide();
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
    SetRow(list, row, entry, ToUi(entry.GetKeyword()), cells);
}

void EntryTable::SetRow(QTableWidget* list, int row, Entry& entry, const QString& keyword,
                        const std::vector<std::string>& cells)
{
    list->setItem(row, 0, new EntryCell(keyword, entry));
    for (int k = 0; k < static_cast<int>(cells.size()); ++k)
        list->setItem(row, k + 1, new QTableWidgetItem(ToUi(cells[static_cast<size_t>(k)])));
}

void EntryTable::FitColumns(QTableWidget* list, int stretchColumn)
{
    // Enough rows to size a column by, few enough to cost nothing in a long list.
    constexpr int kSampledRows = 200;
    // No column but the stretch column grows beyond this many characters.
    constexpr int kWidestChars = 40;
    QHeaderView* header = list->horizontalHeader();
    list->verticalHeader()->setResizeContentsPrecision(kSampledRows);
    // A column's width is sampled over the rows by the precision of the header above it.
    list->horizontalHeader()->setResizeContentsPrecision(kSampledRows);
    const int count = list->columnCount();
    const int stretch = stretchColumn < 0 || stretchColumn >= count ? count - 1 : stretchColumn;
    const int widest = list->fontMetrics().averageCharWidth() * kWidestChars;
    header->setStretchLastSection(stretch == count - 1);
    for (int column = 0; column < count; ++column) {
        if (header->isSectionHidden(column) || header->sectionSize(column) == 0)
            continue;
        const int title = header->sectionSizeHint(column);
        if (column == stretch) {
            if (stretch != count - 1)
                header->setSectionResizeMode(column, QHeaderView::Stretch);
            continue;
        }
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        const int texts = static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column);
        header->resizeSection(column, std::max(title, std::min(texts, widest)));
    }
    // The widths the user gave the columns win.
    ColumnWidths::Restore(header);
}

void EntryTable::ShowRows(QTableWidget* list, int rows)
{
    const int header = list->horizontalHeader()->isHidden() ? 0 : list->horizontalHeader()->sizeHint().height();
    // A list too wide for its columns shows a horizontal scroll bar below the rows.
    const int scrollBar = list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                              ? 0
                              : list->horizontalScrollBar()->sizeHint().height();
    list->setMinimumHeight(header + rows * list->verticalHeader()->defaultSectionSize() + scrollBar +
                           2 * list->frameWidth());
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
