#pragma once
// The lists in which the STRINGI editor and the Add [Internationalization] dialog offer language
// codes (a list the user may also type into), structures and character sets.

#include <string>

class QComboBox;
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
