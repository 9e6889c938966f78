#pragma once
// What the two lists of findings share, the errors dialog and the Problems list: a picture of
// its severity in front of each finding, errors before warnings at first, a click on a column's
// header that sorts by that column (again, the other way round), and a choice that shows the
// errors only or the warnings only.

#include <QIcon>
#include <QTreeWidgetItem>

#include <vector>

class QComboBox;
class QTreeWidget;
class QWidget;

namespace FindingRows {

// A red circle with a white cross for an error (0), a yellow triangle with a black
// exclamation mark for a warning (1).
QIcon SeverityIcon(int severity);

// How a column sorts: by severity (errors first), then its text, or by its text alone. Texts
// compare as people read them ("Param9" before "Param10", letters without regard to case); rows
// that tie keep the order of the findings.
enum class SortBy { Severity, Text };

// One finding: its severity (0 error, 1 warning) and its index among the findings.
class Row : public QTreeWidgetItem {
public:
    Row(int severity, int index, const QStringList& texts);
    int Severity() const { return m_severity; }
    int Index() const { return m_index; }
    bool operator<(const QTreeWidgetItem& other) const override;

private:
    int m_severity;
    int m_index;
};

// Makes the rows of list sort by a click on any header; the rows start sorted by
// severityColumn, errors first. sortBy gives each column's order (by text where it has none).
void MakeSortable(QTreeWidget* list, int severityColumn, const std::vector<SortBy>& sortBy);

// The choice of the severities shown: "Errors and warnings", "Errors", "Warnings". Its changes
// hide the other rows of list.
QComboBox* MakeSeverityFilter(QWidget* parent, QTreeWidget* list);
// Hides the rows of list that filter does not show (after rows were added).
void Filter(QTreeWidget* list, const QComboBox* filter);
// Whether row is shown by the choice.
bool Shows(const QComboBox* filter, int severity);

}  // namespace FindingRows
