#include "ui/ColumnTitlesWhole.h"
#include "ui/ApplicationFilter.h"

#include "ui/CGenericForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>

#include <algorithm>

namespace {

// Keeps the titles of one header whole; a child of the header.
class TitleKeeper : public QObject {
public:
    // Found by its name: a class without a meta object of its own is any QObject to findChild.
    static constexpr QLatin1StringView kName{"TitleKeeper"};

    explicit TitleKeeper(QHeaderView* header) : QObject(header), m_header(header)
    {
        setObjectName(kName);
        connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) { Keep(section, size); });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { KeepAll(); });
        connect(header, &QHeaderView::geometriesChanged, this, [this] { KeepAll(); });
        header->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_header && (event->type() == QEvent::Show || event->type() == QEvent::FontChange))
            KeepAll();
        if (watched == m_header && event->type() == QEvent::Resize)
            RoomForLast();
        return false;
    }

private:
    bool Stretched(int section) const
    {
        if (m_header->sectionResizeMode(section) == QHeaderView::Stretch)
            return true;
        return m_header->stretchLastSection() &&
               m_header->visualIndex(section) == m_header->count() - 1 - HiddenAfter(m_header->visualIndex(section));
    }

    // The hidden sections after the visual index at: the last shown section stretches.
    int HiddenAfter(int at) const
    {
        int hidden = 0;
        for (int visual = at + 1; visual < m_header->count(); ++visual)
            hidden += m_header->isSectionHidden(m_header->logicalIndex(visual)) ? 1 : 0;
        return hidden;
    }

    void Keep(int section, int size)
    {
        if (m_keeping || size <= 0 || m_header->isSectionHidden(section) || !m_header->model())
            return;
        const QHeaderView::ResizeMode mode = m_header->sectionResizeMode(section);
        if ((mode != QHeaderView::Interactive && mode != QHeaderView::Fixed) || Stretched(section))
            return;
        const int title = m_header->sectionSizeHint(section);
        if (size >= title)
            return;
        m_keeping = true;
        m_header->resizeSection(section, title);
        m_keeping = false;
    }

    // A list narrower than its columns would squeeze its stretched last column below its
    // title: the columns before it give up what they have beyond their own titles, the widest
    // first, until the last title shows whole.
    void RoomForLast()
    {
        if (m_keeping || !m_header->model() || !m_header->stretchLastSection() ||
            m_header->orientation() != Qt::Horizontal)
            return;
        int last = -1;
        for (int visual = m_header->count() - 1; visual >= 0 && last < 0; --visual)
            if (const int section = m_header->logicalIndex(visual); !m_header->isSectionHidden(section))
                last = section;
        if (last < 0)
            return;
        int others = 0;
        for (int section = 0; section < m_header->count(); ++section)
            if (section != last && !m_header->isSectionHidden(section))
                others += m_header->sectionSize(section);
        int missing = others + m_header->sectionSizeHint(last) - m_header->viewport()->width();
        m_keeping = true;
        while (missing > 0) {
            int widest = -1, spare = 0;
            for (int section = 0; section < m_header->count(); ++section) {
                if (section == last || m_header->isSectionHidden(section) ||
                    m_header->sectionResizeMode(section) != QHeaderView::Interactive)
                    continue;
                const int beyond = m_header->sectionSize(section) - m_header->sectionSizeHint(section);
                if (beyond > spare) {
                    spare = beyond;
                    widest = section;
                }
            }
            if (widest < 0)
                break;
            const int given = std::min(spare, missing);
            m_header->resizeSection(widest, m_header->sectionSize(widest) - given);
            missing -= given;
        }
        m_keeping = false;
    }

    void KeepAll()
    {
        if (m_keeping || !m_header->model())
            return;
        int titles = 0;
        bool stretched = false;
        for (int section = 0; section < m_header->count(); ++section) {
            const int size = m_header->sectionSize(section);
            if (m_header->isSectionHidden(section) || size == 0)
                continue;
            Keep(section, size);
            titles += m_header->sectionSizeHint(section);
            stretched = stretched || Stretched(section);
        }
        // A list of a form or a dialog asks for the width its titles need where it stretches
        // some; the main window's own lists (the docks, the tree) keep the width the user gives.
        auto* view = qobject_cast<QAbstractItemView*>(m_header->parentWidget());
        if (!stretched || !view || m_header->orientation() != Qt::Horizontal || !InFormOrDialog(view))
            return;
        int needed = titles + 2 * view->frameWidth();
        if (const auto* table = view->findChild<QHeaderView*>(QString(), Qt::FindDirectChildrenOnly);
            table && table != m_header && table->orientation() == Qt::Vertical && table->isVisibleTo(view))
            needed += table->width();
        if (view->minimumWidth() < needed)
            view->setMinimumWidth(needed);
    }

    static bool InFormOrDialog(const QWidget* widget)
    {
        for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
            if (qobject_cast<const CGenericForm*>(parent) || qobject_cast<const QDialog*>(parent))
                return true;
        return false;
    }

    QHeaderView* m_header;
    bool m_keeping = false;
};

// Every header is polished once before it is first shown, wherever and whenever it was made.
class ColumnTitlesFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* header = qobject_cast<QHeaderView*>(watched);
                header && header->orientation() == Qt::Horizontal &&
                !header->findChild<QObject*>(TitleKeeper::kName, Qt::FindDirectChildrenOnly))
                new TitleKeeper(header);
        return false;
    }
};

}  // namespace

void MakeColumnTitlesWhole()
{
    InstallOnApplication<ColumnTitlesFilter>();
}
