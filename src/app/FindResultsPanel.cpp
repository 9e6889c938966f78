#include "app/FindResultsPanel.h"

#include "app/EnterTreeWidget.h"

#include "app/CChildFrame.h"
#include "ui/Cp1252Text.h"
#include "app/GoToPlace.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int kHitRole = Qt::UserRole;

}  // namespace

FindResultsPanel::FindResultsPanel(QWidget* parent) : QDockWidget(QStringLiteral("Find Results"), parent)
{
    setObjectName(QStringLiteral("findResults"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    m_summary = new QLabel(body);
    auto* list = new EnterTreeWidget(body);
    m_list = list;
    m_list->setObjectName(QString::number(kListId));
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Place"), QStringLiteral("Text")});
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    setWidget(body);
    list->enter = [this](QTreeWidgetItem* row) { GoTo(row); };
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { GoTo(row); });
}

void FindResultsPanel::Show(CChildFrame* frame, const QString& text, const SearchResult& result)
{
    m_frame = frame;
    m_result = result;
    m_list->clear();
    if (!result.error.empty()) {
        m_summary->setText(ToUi(result.error));
        return;
    }
    m_summary->setText(QStringLiteral("%1 hit(s) of \"%2\"").arg(static_cast<qsizetype>(result.hits.size())).arg(text));
    QTreeWidgetItem* group = nullptr;
    std::string groupSection;
    QList<QTreeWidgetItem*> groups;
    for (size_t i = 0; i < result.hits.size(); ++i) {
        const SearchHit& hit = result.hits[i];
        if (!group || hit.place.section != groupSection) {
            groupSection = hit.place.section;
            group = new QTreeWidgetItem(
                QStringList{groupSection.empty() ? QStringLiteral("End of file") : ToUi("[" + groupSection + "]")});
            group->setData(0, kHitRole, -1);
            groups.append(group);
        }
        const HitContext context = ContextOf(hit);
        auto* row = new QTreeWidgetItem(group, QStringList{ToUi(HitPlaceText(hit)),
                                                           ToUi(context.before + "[" + context.match + "]" + context.after)});
        row->setData(0, kHitRole, static_cast<int>(i));
    }
    m_list->addTopLevelItems(groups);
    m_list->expandAll();
    m_list->resizeColumnToContents(0);
}

void FindResultsPanel::ForgetFrame(CChildFrame* frame)
{
    if (frame != m_frame)
        return;
    m_frame = nullptr;
    m_result = {};
    m_list->clear();
    m_summary->clear();
}

bool FindResultsPanel::GoTo(QTreeWidgetItem* row)
{
    if (!row || !m_frame)
        return false;
    const int index = row->data(0, kHitRole).toInt();
    if (index < 0 || static_cast<size_t>(index) >= m_result.hits.size())
        return false;
    const SearchHit& hit = m_result.hits[static_cast<size_t>(index)];
    return GoToPlace(*m_frame, hit.place, hit.part == HitPart::Value ? hit.Match() : std::string_view()) !=
           GoToResult::Nothing;
}
