#pragma once
// The Problems list: a dockable list of the findings of the last check of the document in front
// (of its load, its last save or the Check command), each with its rule's code, its place and its
// message. A double-click or Enter on a finding goes to its item and shows its form with the
// field focused; a finding about the whole file goes nowhere and says so in the status bar. F8 and
// Shift+F8 walk the findings from the one selected. Errors come first, with the picture of their
// severity; a click on a column's header sorts by that column, and "Show:" picks the severities
// listed. A line is that of the file as last loaded or saved: while the document has changes
// not saved the list says so, and an item added since has none. A document too large to be
// checked whole after every edit has the items each edit touched checked a moment later: the
// list says how many changes ago the findings of the other items were found.

#include <QDockWidget>

#include <functional>
#include <string>

class CChildFrame;
class CTARNODoc;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class ProblemsPanel : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kListId = 1000;
    // The choice of the severities shown.
    static constexpr int kFilterId = 1001;

    explicit ProblemsPanel(QWidget* parent = nullptr);

    // The findings of frame's document (none when frame is null), unless the list shows them
    // already.
    void ShowFindingsOf(CChildFrame* frame);
    // Fills the list again even when it shows the same check.
    void Refresh(CChildFrame* frame);
    // The findings of doc, shown by no window: the rows lead nowhere.
    void ShowFindings(const CTARNODoc& doc);
    // Selects the next (step 1) or previous (-1) finding, round the ends, and goes to it.
    void Step(int step);
    // Goes to the finding of row (from 0); false when it leads nowhere.
    bool GoTo(int row);
    int RowCount() const;
    // The document of frame was changed or saved: the list shows whether its lines still hold.
    void OnModifiedChanged(CChildFrame* frame);
    // The document of frame changed and is not checked whole again (its check takes too long
    // to follow every edit): the list says when its findings were found.
    void OnUncheckedChange(CChildFrame* frame);
    // frame goes away: the list lets go of it.
    void ForgetFrame(CChildFrame* frame);

    // Where the panel tells the user something (the main window's status bar).
    std::function<void(const std::string&)> tellStatus;
    // How many changes a document had since its last check (none when not set).
    std::function<int(const CTARNODoc&)> changesSinceCheck;

private:
    void Fill();
    void FillRows(const CTARNODoc& doc);
    void OnActivated(QTreeWidgetItem* item);
    // The line above the list: the counts, and whether the lines and findings still hold.
    void ShowSummary(const CTARNODoc& doc);

    QTreeWidget* m_list = nullptr;
    QLabel* m_summary = nullptr;
    QComboBox* m_filter = nullptr;
    CChildFrame* m_frame = nullptr;
    unsigned m_shownCheck = 0;
    // Whether the rows shown were made while the document had changes not saved.
    bool m_shownModified = false;
    int m_errors = 0;
    int m_warnings = 0;
};
