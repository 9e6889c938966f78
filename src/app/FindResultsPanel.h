#pragma once
// Find All: a dockable list of every hit of the find bar's search, grouped by section, each with
// its place and the matched text with its surroundings; a double-click (or Enter) goes to the hit.

#include "compare/DocumentSearch.h"

#include <QDockWidget>

class CChildFrame;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class FindResultsPanel : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kListId = 1000;

    explicit FindResultsPanel(QWidget* parent = nullptr);

    // The hits of result, found in frame's document for text.
    void Show(CChildFrame* frame, const QString& text, const SearchResult& result);
    // frame goes away: the list lets go of it and empties.
    void ForgetFrame(CChildFrame* frame);
    // Goes to the hit of a row of the list; false for a row of a section or a place gone.
    bool GoTo(QTreeWidgetItem* row);

private:
    QTreeWidget* m_list = nullptr;
    QLabel* m_summary = nullptr;
    CChildFrame* m_frame = nullptr;
    SearchResult m_result;
};
