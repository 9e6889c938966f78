/*
 * Records and restores a table's column widths through an object that is a child of the header,
 * which is also how later calls find it. Apply copies widths from the store to the header and Keep
 * copies them back; the store is one pointer shared by all tables and not owned here. A resize is
 * recorded only while a mouse button is down on the header or after a double click on a border, so
 * that sizing by the program does not replace the user's widths.
 */
#include "ui/forms/ColumnWidths.h"

#include <QEvent>
#include <QHeaderView>

namespace {

ColumnWidths::Store* g_store = nullptr;

// Whether the user sizes column of header (the last one stretches to the table's end).
bool UserSized(const QHeaderView& header, int column)
{
    if (header.isSectionHidden(column) || header.sectionResizeMode(column) != QHeaderView::Interactive)
        return false;
    return !(header.stretchLastSection() && column == header.count() - 1);
}

}  // namespace

void ColumnWidths::SetStore(Store* store)
{
    g_store = store;
}

ColumnWidths::Store* ColumnWidths::CurrentStore()
{
    return g_store;
}

ColumnWidths::ColumnWidths(QHeaderView* header, QString name)
    : QObject(header), m_header(header), m_name(std::move(name))
{
    header->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionResized, this, [this] {
        if (m_dragging)
            Keep();
    });
    // A double click on a border fits the column to its texts: a width the user chose.
    connect(header, &QHeaderView::sectionHandleDoubleClicked, this, [this] { Keep(); });
}

void ColumnWidths::Remember(QHeaderView* header, const QString& name)
{
    if (!header)
        return;
    // One object per header: a second call reuses it and keeps the name given first.
    auto* widths = header->findChild<ColumnWidths*>(QString(), Qt::FindDirectChildrenOnly);
    if (!widths)
        widths = new ColumnWidths(header, name);
    widths->Apply();
}

void ColumnWidths::Restore(QHeaderView* header)
{
    if (auto* widths = header ? header->findChild<ColumnWidths*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        widths->Apply();
}

bool ColumnWidths::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_header->viewport()) {
        // The second press of a double click arrives as MouseButtonDblClick and does not set the
        // flag, so the constructor connects that case separately.
        if (event->type() == QEvent::MouseButtonPress)
            m_dragging = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_dragging = false;
    }
    // The header must still get the event, as it does the dragging itself.
    return false;
}

void ColumnWidths::Apply()
{
    if (!g_store)
        return;
    const auto kept = g_store->find(m_name);
    if (kept == g_store->end())
        return;
    const QList<int>& widths = kept->second;
    for (int column = 0; column < m_header->count() && column < widths.size(); ++column)
        if (widths[column] > 0 && UserSized(*m_header, column))
            m_header->resizeSection(column, widths[column]);
}

void ColumnWidths::Keep()
{
    if (!g_store)
        return;
    QList<int> widths;
    // 0 stands for a column the user does not size, and Apply skips it: three columns with the
    // last one stretched give {120, 80, 0}.
    for (int column = 0; column < m_header->count(); ++column)
        widths.push_back(UserSized(*m_header, column) ? m_header->sectionSize(column) : 0);
    (*g_store)[m_name] = widths;
}
