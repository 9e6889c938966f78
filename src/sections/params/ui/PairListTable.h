#pragma once
// The list of the enumeration and ranges dialogs: one row per pair of a parameter's list, two
// columns (value and string, or minimum and maximum), whole rows selected one at a time. The
// comments of the pairs stay in the dialog's rows, not in the list.

#include <QStringList>

#include <string>
#include <utility>
#include <vector>

class QTableWidget;
class QWidget;

QTableWidget* MakePairList(QWidget* parent, int id, const QStringList& headings);
// The rows, the given one (or none) selected, without selection signals.
void FillPairList(QTableWidget* list, const std::vector<std::pair<std::string, std::string>>& rows, int select = -1);
// The selected row, or -1.
int SelectedPairRow(const QTableWidget* list);
