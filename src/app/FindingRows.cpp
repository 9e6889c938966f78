/*
 * Sorts, filters and draws icons for lists of findings held in a QTreeWidget. MakeSortable stores
 * the order of each column as a property on the list itself, and Row's comparison reads it back
 * whenever Qt sorts, so a row needs no link to the code that set the list up. The filter works
 * apart from sorting: it hides top-level rows by the choice in its combo box, and has to be
 * applied again after rows are added.
 */
#include "app/FindingRows.h"

#include <QComboBox>
#include <QHeaderView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QTreeWidget>

#include <vector>

namespace FindingRows {

namespace {

constexpr const char* kSortByProperty = "tarnoSortBy";

// The order of each column, kept with the list (a column not named sorts by text).
SortBy SortOf(const QTreeWidget* list, int column)
{
    // A list without the property gives an empty QVariantList, so its columns sort by text; so
    // does a column of -1 or one past the end.
    const QVariantList sorts = list->property(kSortByProperty).toList();
    return column >= 0 && column < sorts.size() && sorts[column].toInt() == static_cast<int>(SortBy::Severity)
               ? SortBy::Severity
               : SortBy::Text;
}

// Texts as people read them: a run of digits compares as its number ("Param9" before
// "Param10"), letters without regard to case; texts alike that way compare as written.
int CompareNatural(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // Leading zeros do not count; then the longer number is the larger.
            qsizetype startA = i;
            qsizetype startB = j;
            // Stops at the last digit, so that "000" still compares as "0".
            while (startA + 1 < endA && a[startA] == QLatin1Char('0'))
                ++startA;
            while (startB + 1 < endB && b[startB] == QLatin1Char('0'))
                ++startB;
            // With the zeros gone, fewer digits mean a smaller number: "Param9" against "Param10"
            // is 1 digit against 2. For equal lengths the order of the characters is that of the
            // numbers, and as nothing is converted to an integer, a long run of digits cannot
            // overflow.
            if (endA - startA != endB - startB)
                return endA - startA < endB - startB ? -1 : 1;
            if (const int order = QStringView(a).mid(startA, endA - startA).compare(QStringView(b).mid(startB, endB - startB));
                order != 0)
                return order;
            i = endA;
            j = endB;
            continue;
        }
        const char32_t left = a[i].toCaseFolded().unicode();
        const char32_t right = b[j].toCaseFolded().unicode();
        if (left != right)
            return left < right ? -1 : 1;
        ++i;
        ++j;
    }
    // At most one text has characters left here, and the one that ran out comes first: "Param"
    // before "Param1".
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Decides between texts found alike so far, such as "Param07" and "Param7" (the first comes
    // first, as "0" is below "7"), so that 0 is returned for identical texts alone.
    return a.compare(b);
}

}  // namespace

QIcon SeverityIcon(int severity)
{
    // Drawn for the screen's pixels, so that it stays sharp on a display that scales.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At a ratio of 2 the pixmap has 32 by 32 pixels. Its ratio is set before the painter opens,
    // so the drawing below keeps to coordinates from 0 to 16.
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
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

Row::Row(int severity, int index, const QStringList& texts)
    : QTreeWidgetItem(texts), m_severity(severity), m_index(index)
{
}

// Compares by severity where the column asks for it, then by text, then by index, which gives rows
// with equal texts a definite order. A row in no tree compares by the text of column 0.
bool Row::operator<(const QTreeWidgetItem& other) const
{
    const auto* row = dynamic_cast<const Row*>(&other);
    if (!row)
        return QTreeWidgetItem::operator<(other);
    const QTreeWidget* list = treeWidget();
    const int column = list ? list->sortColumn() : 0;
    // Errors are 0 and warnings 1, so an ascending sort puts errors first.
    if (list && SortOf(list, column) == SortBy::Severity && m_severity != row->m_severity)
        return m_severity < row->m_severity;
    if (const int order = CompareNatural(text(column), other.text(column)); order != 0)
        return order < 0;
    return m_index < row->m_index;
}

void MakeSortable(QTreeWidget* list, int severityColumn, const std::vector<SortBy>& sortBy)
{
    QVariantList sorts;
    for (SortBy sort : sortBy)
        sorts << static_cast<int>(sort);
    // The property and the indicator come before sorting is enabled, because enabling it sorts at
    // once by the indicator's column.
    list->setProperty(kSortByProperty, sorts);
    list->header()->setSortIndicator(severityColumn, Qt::AscendingOrder);
    list->setSortingEnabled(true);
    // The sort indicator takes room beside a column's caption: a column the user sizes starts
    // wide enough for both, so that no header is cut ("Code", not "Cod").
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count(); ++column)
        if (header->sectionResizeMode(column) == QHeaderView::Interactive)
            header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
}

QComboBox* MakeSeverityFilter(QWidget* parent, QTreeWidget* list)
{
    auto* filter = new QComboBox(parent);
    filter->addItems({QStringLiteral("Errors and warnings"), QStringLiteral("Errors"), QStringLiteral("Warnings")});
    // Connected after the entries are added, so filling the box does not run the filter. With list
    // as the context the connection ends when the list is destroyed.
    QObject::connect(filter, &QComboBox::currentIndexChanged, list, [list, filter] { Filter(list, filter); });
    return filter;
}

// Depends on the order of the entries in MakeSeverityFilter: 0 both, 1 errors, 2 warnings. Without
// a filter, or with no entry chosen (-1), every severity is shown.
bool Shows(const QComboBox* filter, int severity)
{
    const int choice = filter ? filter->currentIndex() : 0;
    return choice <= 0 || (choice == 1 && severity == 0) || (choice == 2 && severity != 0);
}

void Filter(QTreeWidget* list, const QComboBox* filter)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        const auto* row = dynamic_cast<const Row*>(item);
        // An item that is not a Row has no severity and stays visible whatever the choice.
        item->setHidden(row && !Shows(filter, row->Severity()));
    }
}

}  // namespace FindingRows
