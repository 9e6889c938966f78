/*
 * Wraps a page in a frameless scroll area whose size hints follow the page, so a layout gives it
 * the page's full size where it can and squeezes it only in the directions that scroll.
 */
#include "ui/ScrollBody.h"

#include <QScrollBar>
#include <QStyle>

ScrollBody::ScrollBody(QWidget* page, Qt::Orientations scrolling, QWidget* parent)
    : QScrollArea(parent), m_scrolling(scrolling)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
    setHorizontalScrollBarPolicy(scrolling & Qt::Horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrolling & Qt::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QSize ScrollBody::sizeHint() const
{
    // QScrollArea's own hint is capped at a fixed number of text lines, which would make a tall
    // page scroll needlessly.
    const int frame = 2 * frameWidth();
    return (widget() ? widget()->sizeHint() : QSize(0, 0)) + QSize(frame, frame);
}

QSize ScrollBody::minimumSizeHint() const
{
    // With vertical scrolling only, a page at least 300 wide and a bar of 16 need a width of 316,
    // while the height may shrink to QScrollArea's own minimum.
    const int frame = 2 * frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize page = widget() ? widget()->minimumSizeHint() : QSize(0, 0);
    const QSize least = QScrollArea::minimumSizeHint();
    // Across the direction it scrolls in, the page keeps its least size beside the scroll bar.
    const int width = m_scrolling & Qt::Horizontal ? least.width()
                                                   : page.width() + frame + (m_scrolling & Qt::Vertical ? bar : 0);
    const int height = m_scrolling & Qt::Vertical ? least.height()
                                                  : page.height() + frame + (m_scrolling & Qt::Horizontal ? bar : 0);
    return {width, height};
}
