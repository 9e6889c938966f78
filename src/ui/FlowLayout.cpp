/*
 * One pass over the items, Arrange, both measures and places: heightForWidth runs it without
 * placing and setGeometry with it, so the height reported for a width is the height the lines then
 * take. Items that call themselves empty, such as hidden widgets, add neither size nor gap. The
 * layout owns its items from addItem until takeAt hands one back to the caller or the destructor
 * deletes the rest.
 */
#include "ui/FlowLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout()
{
    for (QLayoutItem* item : m_items)
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.push_back(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[static_cast<size_t>(index)] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items[static_cast<size_t>(index)];
    m_items.erase(m_items.begin() + index);
    return item;
}

int FlowLayout::HorizontalSpacing() const
{
    // A negative spacing means no single value is set, so the style is asked for its gap between
    // two check boxes, whatever the items are; 6 serves only while there is no parent widget.
    if (spacing() >= 0)
        return spacing();
    const QWidget* parent = parentWidget();
    const QStyle* style = parent ? parent->style() : nullptr;
    return style ? style->layoutSpacing(QSizePolicy::CheckBox, QSizePolicy::CheckBox, Qt::Horizontal) : 6;
}

int FlowLayout::VerticalSpacing() const
{
    if (spacing() >= 0)
        return spacing();
    const QWidget* parent = parentWidget();
    const QStyle* style = parent ? parent->style() : nullptr;
    return style ? style->layoutSpacing(QSizePolicy::CheckBox, QSizePolicy::CheckBox, Qt::Vertical) : 6;
}

int FlowLayout::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? HorizontalSpacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width, height) + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const
{
    QSize least;
    // Width and height grow separately: minimums of 80x20 and 50x30 give 80x30.
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // The first item of a line stays however wide it is, or an empty line would precede it.
        // QRect::right() is one less than the true edge, hence the + 1. At width 100 with gaps of
        // 6, the second of three items 40 wide ends at 86 and stays; the third would end at 132
        // and wraps.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + VerticalSpacing();
            lineHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), QSize(std::min(size.width(), area.width()), size.height())));
        x += size.width() + HorizontalSpacing();
        lineHeight = std::max(lineHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y started below the top margin, so only the bottom one is still to be added.
    return y + lineHeight - rect.y() + margins.bottom();
}
