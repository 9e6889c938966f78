#pragma once
// Find All: a dockable list of every hit of the find bar's search, grouped by section, each with
// its place and the matched text with its surroundings; a double-click (or Enter) goes to the hit.
// The list follows the document: after an edit, an undo or a redo it looks for the same text
// again after a short pause, keeping the row selected and the place scrolled to.

#include "compare/DocumentSearch.h"

#include <QDockWidget>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CChildFrame;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class FindResultsPanel : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kListId = 1000;
    // The columns of the list.
    static constexpr int kPlaceColumn = 0;
    static constexpr int kTextColumn = 1;
    static constexpr int kReplaceColumn = 2;

    explicit FindResultsPanel(QWidget* parent = nullptr);

    // The hits of result, found in frame's document for text with options.
    void Show(CChildFrame* frame, const QString& text, const SearchResult& result, const SearchOptions& options);
    // The hits of result that Replace All left, each value or comment it refused (a hit of it and
    // the reason of its form) with the reason in the Replace column, as the names have theirs.
    void ShowLeft(CChildFrame* frame, const QString& text, const SearchResult& result, const SearchOptions& options,
                  const std::vector<std::pair<SearchHit, std::string>>& refusals);
    // frame goes away: the list lets go of it and empties.
    void ForgetFrame(CChildFrame* frame);
    // frame's document changed: the list of its hits is looked for again after the pause.
    void DocumentChanged(CChildFrame* frame);
    // Looks for the hits again now (the pause cut short).
    void Refresh();
    // Goes to the hit of a row of the list; false for a row of a section or a place gone.
    bool GoTo(QTreeWidgetItem* row);
    const SearchResult& Result() const { return m_result; }

    // Why Replace leaves a hit of part as it is, or null where it replaces it.
    static const char* ReplaceRefusal(HitPart part);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    // With the reasons shown the place and the text take at most a share of the list's width
    // (the place elided in its middle), so that the reasons beside them can be read.
    void ShareColumns();

    QTreeWidget* m_list = nullptr;
    QLabel* m_summary = nullptr;
    QTimer* m_pause = nullptr;
    CChildFrame* m_frame = nullptr;
    QString m_text;
    SearchOptions m_options;
    SearchResult m_result;
    // Why Replace All left a value or comment, by its place (its section, keyword, field, part
    // and side); kept while the list follows the document, until it shows another search.
    std::map<std::tuple<std::string, std::string, int, int, bool>, std::string> m_refused;
    // The document changed while the list was hidden: it looks again once shown.
    bool m_stale = false;
};
