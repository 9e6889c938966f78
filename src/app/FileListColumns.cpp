/*
 * Sizes the columns of a file dialog's detailed list by measuring sample texts in the header's
 * font. An event filter that the dialog owns calls FitColumns at each Show event, so the widths
 * follow the font and viewport of that moment.
 */
#include "app/FileListColumns.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <initializer_list>

namespace {

// The width a column needs for the widest of texts, with the header's margins and its sort mark.
int ColumnWidth(const QHeaderView& header, int column, std::initializer_list<QString> texts)
{
    const QFontMetrics metrics = header.fontMetrics();
    // Starting from the header's own hint keeps the column title whole even when the sample texts
    // are shorter.
    int widest = header.sectionSizeHint(column);
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) +
                        header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text) + margins);
    return widest;
}

void FitColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    // Columns 0 to 3 are resized below, so a dialog without this view or with fewer columns is
    // left alone.
    if (!view || view->header()->count() < 4)
        return;
    QHeaderView* header = view->header();
    // The list writes sizes and dates in the system's format.
    const QLocale locale = QLocale::system();
    // Day, month, hour and minute all have two digits, so a format without leading zeros is
    // measured at full length.
    const QDateTime late(QDate(2028, 12, 28), QTime(23, 58, 58));
    const int size = ColumnWidth(*header, 1, {locale.formattedDataSize(999'999'999), locale.formattedDataSize(1023)});
    const int type = ColumnWidth(*header, 2, {QStringLiteral("Folder"), QStringLiteral("eds File")});
    const int date = ColumnWidth(*header, 3, {locale.toString(late, QLocale::ShortFormat)});
    const int least = header->fontMetrics().averageCharWidth() * 16;
    // With a viewport of 600 and 280 for the other three, the name gets 320; in a narrow list it
    // keeps 16 average characters and the columns together exceed the viewport.
    const int name = std::max(least, view->viewport()->width() - size - type - date);
    header->resizeSection(0, name);
    header->resizeSection(1, size);
    header->resizeSection(2, type);
    header->resizeSection(3, date);
}

class FitOnShow : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                FitColumns(*dialog);
        // False lets the dialog still handle the event itself.
        return false;
    }
};

}  // namespace

void FitFileListColumns(QFileDialog& dialog)
{
    dialog.installEventFilter(new FitOnShow(&dialog));
}
