#pragma once
// The layout of a numbered keyword of one field (InterfaceLabelN, InterfaceTypeN, ENetQCON):
// one line "        KEY = value;" while neither the keyword line nor the value has a
// comment of its own between them, else the keyword line and the value on a line of its own
// at column 16. The comment before the keyword and the one behind the value go with both.

#include <functional>
#include <string>

class TextWriter;

struct SingleFieldComments {
    const std::string& keywordBefore;
    const std::string& keywordBehind;
    const std::string& valueBefore;
    const std::string& valueBehind;
};

// value gives the value text for the column at which it starts (a quoted text continued over
// lines lines its pieces up there).
void WriteSingleFieldKeyword(TextWriter* file, const std::string& keyword, const SingleFieldComments& comments,
                             const std::function<std::string(int column)>& value);
