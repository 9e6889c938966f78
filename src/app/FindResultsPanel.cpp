/*
 * Fills a docked tree with the hits of a search, grouped by section, and takes the user from a row
 * to its place in the document. Show and ShowLeft bring in a finished result, while
 * DocumentChanged starts a pause after which Refresh searches again with the stored options; both
 * ways end in Fill, which rebuilds the rows from m_result. A row holds just the index of its hit,
 * so m_result and the rows must change together. The reasons in m_refused are keyed by place
 * instead and so outlast a new search. ForgetFrame has to come before the frame dies, since
 * m_frame is a plain pointer.
 */
#include "app/FindResultsPanel.h"

#include "app/EnterTreeWidget.h"

#include "app/CChildFrame.h"
#include "ui/Cp1252Text.h"
#include "app/GoToPlace.h"
#include "ui/PaneFocus.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Holds a row's index in m_result.hits; the row of a section holds -1, which GoTo and Refresh take
// as no hit.
constexpr int kHitRole = Qt::UserRole;
// The pause after a change before the hits are looked for again, as the find bar's count waits.
constexpr int kRefreshPauseMs = 150;

// The start of the match is left out, so two matches in one value share a key and both find the
// reason given for that value.
std::tuple<std::string, std::string, int, int, bool> PlaceKey(const SearchHit& hit)
{
    return {hit.place.section, hit.place.keyword, hit.place.field, static_cast<int>(hit.part), hit.commentAfter};
}

// The start counts here, to tell two matches in one value apart. A match that an edit moved from
// start 4 to 6 is no longer the same hit.
bool SameHit(const SearchHit& a, const SearchHit& b)
{
    return a.part == b.part && a.commentAfter == b.commentAfter && a.place.section == b.place.section &&
           a.place.keyword == b.place.keyword && a.place.field == b.place.field && a.start == b.start;
}

// A place too long for its column loses its middle: its section at the left and its field at
// the right stay readable.
class MiddleElided : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Overrides the view's own mode for the column of this delegate; the other columns keep
        // theirs.
        option->textElideMode = Qt::ElideMiddle;
    }
};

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
    MarkPane(m_list);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Place"), QStringLiteral("Text"), QStringLiteral("Replace")});
    m_list->header()->setStretchLastSection(true);
    // The list is the delegate's parent and deletes it: a view does not own the delegates it is
    // given.
    m_list->setItemDelegateForColumn(kPlaceColumn, new MiddleElided(m_list));
    m_list->viewport()->installEventFilter(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    setWidget(body);
    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(kRefreshPauseMs);
    connect(m_pause, &QTimer::timeout, this, &FindResultsPanel::Refresh);
    list->enter = [this](QTreeWidgetItem* row) { GoTo(row); };
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { GoTo(row); });
}

// Null means that no general rule keeps the hit; Fill then looks in m_refused for the reason of
// its form.
const char* FindResultsPanel::ReplaceRefusal(HitPart part)
{
    switch (part) {
    case HitPart::SectionName:
        return "Not replaced: a section's name changes only where its form renames the section, with its "
               "references.";
    case HitPart::Keyword:
        return "Not replaced: a keyword changes only where a form renames or renumbers its entry, with its "
               "references.";
    case HitPart::Value:
    case HitPart::Comment:
        break;
    }
    return nullptr;
}

// Stops a pending pause, as the result given takes the place of the one it would have fetched.
// Reasons of an earlier Replace All are dropped here.
void FindResultsPanel::Show(CChildFrame* frame, const QString& text, const SearchResult& result,
                            const SearchOptions& options)
{
    m_pause->stop();
    m_stale = false;
    m_frame = frame;
    m_text = text;
    m_options = options;
    m_result = result;
    m_refused.clear();
    Fill();
    m_list->scrollToTop();
}

void FindResultsPanel::ShowLeft(CChildFrame* frame, const QString& text, const SearchResult& result,
                                const SearchOptions& options,
                                const std::vector<std::pair<SearchHit, std::string>>& refusals)
{
    std::map<std::tuple<std::string, std::string, int, int, bool>, std::string> refused;
    // Where several refusals share a place, emplace keeps the first reason.
    for (const auto& [hit, reason] : refusals)
        refused.emplace(PlaceKey(hit), "Not replaced: " + reason);
    // Show clears m_refused and fills the list without reasons, so the map moves in afterwards and
    // a second Fill writes them.
    Show(frame, text, result, options);
    m_refused = std::move(refused);
    Fill();
}

// Starting a running timer begins its pause anew, so edits less than 150 ms apart lead to one
// search after the last.
void FindResultsPanel::DocumentChanged(CChildFrame* frame)
{
    if (frame && frame == m_frame)
        m_pause->start();
}

void FindResultsPanel::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Qt already counts the panel as visible during its show event, so Refresh gets past its own
    // test and searches.
    if (m_stale)
        Refresh();
}

void FindResultsPanel::Refresh()
{
    m_pause->stop();
    CTARNODoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    if (!doc)
        return;
    // A hidden list costs no search per change.
    m_stale = !isVisible();
    if (m_stale)
        return;
    // The row selected and the place scrolled to stay where their hits still stand.
    std::optional<SearchHit> selected;
    // The hit is copied, because the search below replaces m_result and Fill deletes the rows.
    if (QTreeWidgetItem* row = m_list->currentItem()) {
        const int index = row->data(0, kHitRole).toInt();
        if (index >= 0 && static_cast<size_t>(index) < m_result.hits.size())
            selected = m_result.hits[static_cast<size_t>(index)];
    }
    const int scrolled = m_list->verticalScrollBar()->value();
    m_result = SearchDocument(*doc, m_options);
    Fill();
    if (selected)
        for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
            const int index = (*it)->data(0, kHitRole).toInt();
            // Fill has just numbered the rows from this m_result, so an index of 0 or more lies
            // within the hits.
            if (index >= 0 && SameHit(m_result.hits[static_cast<size_t>(index)], *selected)) {
                m_list->setCurrentItem(*it);
                break;
            }
        }
    // Comes last, since making a row current can scroll the list to it.
    m_list->verticalScrollBar()->setValue(scrolled);
}

void FindResultsPanel::Fill()
{
    m_list->clear();
    if (!m_result.error.empty()) {
        m_summary->setText(ToUi(m_result.error));
        return;
    }
    // The text goes in after the count, so a "%1" in the text searched for is not taken for a
    // placeholder.
    m_summary->setText(
        QStringLiteral("%1 hit(s) of \"%2\"").arg(static_cast<qsizetype>(m_result.hits.size())).arg(m_text));
    QTreeWidgetItem* group = nullptr;
    std::string groupSection;
    QList<QTreeWidgetItem*> groups;
    bool refusals = false;
    for (size_t i = 0; i < m_result.hits.size(); ++i) {
        const SearchHit& hit = m_result.hits[i];
        // Relies on the hits of a section standing together: a section that came back later would
        // get a second group. Testing group covers a first hit whose section is empty, like the
        // initial groupSection.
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
        row->setToolTip(kPlaceColumn, row->text(kPlaceColumn));
        row->setData(0, kHitRole, static_cast<int>(i));
        QString refusal;
        // The rule for names needs no earlier Replace All, so the Replace column also appears
        // after a plain Find All that hit a name.
        if (const char* never = ReplaceRefusal(hit.part))
            refusal = QString::fromLatin1(never);
        else if (const auto reason = m_refused.find(PlaceKey(hit)); reason != m_refused.end())
            refusal = ToUi(reason->second);
        if (!refusal.isEmpty()) {
            row->setText(kReplaceColumn, refusal);
            row->setToolTip(kReplaceColumn, refusal);
            refusals = true;
        }
    }
    // The groups enter the tree in one go, and before expandAll, which opens just the rows already
    // in it.
    m_list->addTopLevelItems(groups);
    m_list->expandAll();
    // The column of reasons is shown only where a hit has one.
    m_list->setColumnHidden(kReplaceColumn, !refusals);
    ShareColumns();
}

void FindResultsPanel::ShareColumns()
{
    // Widths start from the contents each time, so columns cut earlier can grow again when the
    // list widens.
    m_list->resizeColumnToContents(kPlaceColumn);
    if (m_list->isColumnHidden(kReplaceColumn))
        return;
    m_list->resizeColumnToContents(kTextColumn);
    // The place and the text take at most a quarter of the width each (never less than their
    // titles); the reasons have the rest.
    const QHeaderView* header = m_list->header();
    // In a viewport 800 wide the share is 200: contents of 350 are cut to 200, contents of 120
    // keep 120, and a title that needs 220 raises the limit to 220.
    const int share = m_list->viewport()->width() / 4;
    for (int column : {kPlaceColumn, kTextColumn})
        m_list->setColumnWidth(column, std::min(m_list->columnWidth(column),
                                                std::max(share, header->sectionSizeHint(column))));
}

bool FindResultsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize && !m_list->isColumnHidden(kReplaceColumn))
        ShareColumns();
    // The resize is only watched here and still reaches the viewport.
    return QDockWidget::eventFilter(watched, event);
}

// With m_frame null, GoTo and Refresh return early until the next Show.
void FindResultsPanel::ForgetFrame(CChildFrame* frame)
{
    if (frame != m_frame)
        return;
    m_pause->stop();
    m_frame = nullptr;
    m_result = {};
    m_list->clear();
    m_summary->clear();
}

// During the pause the rows can be older than the document; if the place is gone, GoToPlace
// reports Nothing and this returns false.
bool FindResultsPanel::GoTo(QTreeWidgetItem* row)
{
    if (!row || !m_frame)
        return false;
    const int index = row->data(0, kHitRole).toInt();
    if (index < 0 || static_cast<size_t>(index) >= m_result.hits.size())
        return false;
    const SearchHit& hit = m_result.hits[static_cast<size_t>(index)];
    // Only a hit in a value hands over its match; for a name or a comment the place alone is
    // given.
    return GoToPlace(*m_frame, hit.place, hit.part == HitPart::Value ? hit.Match() : std::string_view()) !=
           GoToResult::Nothing;
}
