#pragma once
// The differences of a document and another revision of it (a file, another open document, the
// file on disk), as a window of its own beside the main window: a tree section > entry > field
// with the old and the new value side by side, each difference told by an icon and a word
// (added, removed, changed, renumbered), a filter by kind, saving the list as text or Markdown,
// and a double-click (or Enter) that selects the item in the document's tree and shows its form
// with the field's control focused.
//
// The one entry point for the rest of the program is ShowComparison: File > Compare With...,
// and whatever else offers to show what differs from a text (a recovered file, the file
// changed on disk).

#include "compare/EdsComparison.h"

#include <QDialog>
#include <QPointer>

#include <string>
#include <vector>

class CChildFrame;
class CTARNODoc;
class Host;
class QCheckBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// Shows what differs between doc and otherText, the bytes of an EDS file, in a new comparison
// window: otherText is the old revision and the document the new one, or the other way round
// with otherIsNew. otherName names the other side in the window ("Valve.eds on disk"). The text
// is loaded as the open command loads a file, without a box; one that does not load is said in
// one box, and no window opens (null). doc must be shown in a document window.
class CompareWindow;
CompareWindow* ShowComparison(CTARNODoc& doc, const std::string& otherText, const std::string& otherName,
                              bool otherIsNew = false);
// The same with the document's window at hand.
CompareWindow* ShowComparison(CChildFrame& frame, const std::string& otherText, const std::string& otherName,
                              bool otherIsNew = false);
// The same for two documents already loaded: other is another open document.
CompareWindow* ShowComparison(CChildFrame& frame, CTARNODoc& other, const std::string& otherName,
                              bool otherIsNew = false);
// The same for the differences found already from the other side, which is the old revision:
// the file on disk of the document kept as its text (see DiskTextKeeper).
CompareWindow* ShowDifferences(CChildFrame& frame, std::vector<Difference> differences, const std::string& otherName);

class CompareWindow : public QDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "comparing.md#in-the-editor-file--compare-with")
public:
    // Control ids (object names).
    static constexpr int kTreeId = 1;
    static constexpr int kSummaryId = 2;
    static constexpr int kSaveId = 3;
    static constexpr int kCloseId = 4;
    // The filter's boxes: added, removed, changed, renumbered, comments.
    static constexpr int kFirstFilterId = 10;
    static constexpr int kCommentsFilterId = kFirstFilterId + 4;

    // Columns of the tree.
    enum Column { PlaceColumn, ChangeColumn, OldColumn, NewColumn, ColumnCount };

    // frame shows the document compared; documentIsNew tells which side it is.
    CompareWindow(CChildFrame& frame, std::vector<Difference> differences, const QString& oldName,
                  const QString& newName, bool documentIsNew, QWidget* parent = nullptr);

    const std::vector<Difference>& Differences() const { return m_differences; }
    QTreeWidget* Tree() const { return m_tree; }
    // The difference a row of the tree shows, or null for a row that only groups others.
    const Difference* DifferenceOf(const QTreeWidgetItem* row) const;
    // Whether differences of kind (and, with comments, changed comments) are listed.
    void SetKindShown(DifferenceKind kind, bool shown);
    void SetCommentsShown(bool shown);

    // Selects the item of the difference in the document's tree, shows its form and focuses
    // the control of its field where the form has one. False when the document's window has
    // gone or the document has no such item any more.
    bool GoTo(const QTreeWidgetItem* row);
    // Writes the list to path, as Markdown or as text; false after a box that says why.
    bool SaveTo(const QString& path, bool markdown);

    // The word of a kind and its icon, painted so that a shape tells it, not the colour alone.
    static QString KindWord(const Difference& difference);

protected:
    // The list's viewport resized (the window shown, or resized by the user): the value columns
    // are shared again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void OnSave();
    // The Old column no wider than half of what Place and Change leave, so that the New column
    // stays in sight beside it; each column at least as wide as its title.
    void ShareValueColumns();
    // The width column needs to show the text of every row whole, as the view's own measure of
    // its rows finds it.
    int ContentsWidth(int column) const;

    // The program's host, which outlives every window: it reports what a handler threw.
    Host* m_host;
    QPointer<CChildFrame> m_frame;
    std::vector<Difference> m_differences;
    QString m_oldName;
    QString m_newName;
    bool m_documentIsNew = true;
    bool m_kindsShown[4] = {true, true, true, true};
    bool m_commentsShown = true;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_summary = nullptr;
    // The width the Old column's texts need, measured when the list was filled.
    int m_oldWidth = 0;
};
