#pragma once
// The list of the enumeration and ranges dialogs: one row per pair of a parameter's list, two
// columns (value and string, or minimum and maximum), whole rows selected one at a time. The
// comments of the pairs stay in the dialog's rows, not in the list.

#include <QStringList>

#include <functional>

#include <string>
#include <utility>
#include <vector>

class Host;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class TarnoDialog;

QTableWidget* MakePairList(QWidget* parent, int id, const QStringList& headings);
// The rows, the given one (or none) selected, without selection signals.
void FillPairList(QTableWidget* list, const std::vector<std::pair<std::string, std::string>>& rows, int select = -1);
// The selected row, or -1.
int SelectedPairRow(const QTableWidget* list);
// The label of the comments of a list's keyword: the keyword that stands in caption after its
// first skip characters ("[Param] Entry - "), and " =".
std::string KeywordCommentLabel(const std::string& caption, size_t skip);

// The controls of the enumeration and ranges dialogs, laid out alike: the caption with the
// Comment button of the list's keyword, the two edits of a new pair with Insert (the default
// button), the list with Delete, the pair's Comment and Clear all beside it, and OK and Cancel
// at the right.
struct PairDialogIds {
    int caption;
    int keywordComment;
    const char* firstTitle;
    int firstLabel;  // 0: the label has no id
    int first;
    const char* secondTitle;
    int secondLabel;
    int second;
    int insert;
    int list;
    int remove;
    int pairComment;
    int clearAll;
};
struct PairDialogControls {
    QLabel* caption = nullptr;
    QPushButton* keywordComment = nullptr;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QPushButton* insert = nullptr;
    QTableWidget* list = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* pairComment = nullptr;
    QPushButton* clearAll = nullptr;
};
PairDialogControls LayPairDialog(TarnoDialog& dialog, const PairDialogIds& ids);

// Enter never closes such a dialog over a pair the user typed and did not store: Enter in the
// two edits calls store (which inserts the pair, or updates it), and so does Enter on OK while
// pending() says the edits hold a pair not stored yet. Enter anywhere else presses the focused
// button, or Insert. With a host, a click on OK while a pair is pending asks "Add the value you
// typed?" through it first, as every list of values of the form kit does (ui/forms/ValueList.h).
void StorePairOnEnter(const PairDialogControls& made, std::function<bool()> pending, std::function<void()> store,
                      Host* host = nullptr);
// The Delete and Comment of a pair are enabled while a row of the list is selected.
void EnablePairButtons(const PairDialogControls& made);
