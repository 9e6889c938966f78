#pragma once
// The lists in which the STRINGI editor and the Add [Internationalization] dialog offer language
// codes (a list the user may also type into), structures and character sets, and the row lists
// and buttons the dialogs of [Internationalization] share.

#include <QStringList>

#include <string>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class TarnoDialog;
class QTableWidget;
class QWidget;

QComboBox* MakeLanguageBox(QWidget* parent, int id);
QComboBox* MakeStructureBox(QWidget* parent, int id);
QComboBox* MakeCharSetBox(QWidget* parent, int id);

// Shows a stored language code: the first item that begins with the code and a blank ("deu"
// selects "deu - German"), else the code and the blank as typed text; "<None>" for no code.
void ShowLanguage(QComboBox* box, const std::string& stored);
// What the language box holds, chosen or typed.
std::string LanguageTextOf(const QComboBox* box);
// The language box back at "<None>", the other two at their first item.
void ResetChoiceBoxes(QComboBox* language, QComboBox* structure, QComboBox* charSet);

// The list of the rows of one of the dialogs: full rows selected one at a time, nothing typed
// into it, the columns of titles with the widths given (at least their title's) and the first
// hidden ones not shown (they hold the comments of a row).
QTableWidget* MakeRowList(QWidget* parent, int id, const QStringList& titles, const std::vector<int>& widths,
                          int hidden = 0);
// A button whose caption may take two lines ("Comment\n(eng)"), tall enough for both.
void AllowTwoLines(QPushButton* button);
// A row list with a column of buttons beside it.
QHBoxLayout* ListBeside(QTableWidget* list, const std::vector<QPushButton*>& buttons);
// The OK and Cancel buttons of dialog at the right of a row, ending it with accept and reject.
QHBoxLayout* OkCancelRow(TarnoDialog& dialog);
