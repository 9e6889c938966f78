#pragma once
// The layout of a numbered keyword of one field (InterfaceLabelN, InterfaceTypeN, ENetQCON):
// one line "        KEY = value;" while neither the keyword line nor the value has a
// comment of its own between them, else the keyword line and the value on a line of its own
// at column 16. The comment before the keyword and the one behind the value go with both.

#include "model/KeywordLines.h"

#include <functional>
#include <string>

class TextWriter;

struct SingleFieldComments {
    // Before the keyword line, and behind "KEY =" when the value stands on a line of its own.
    const CommentPair& keyword;
    // Before the value on a line of its own, and behind the value (behind the whole line when
    // the keyword is written on one line).
    const CommentPair& value;
};

// value gives the value text for the column at which it starts (a quoted text continued over
// lines lines its pieces up there).
void WriteSingleFieldKeyword(TextWriter* file, const std::string& keyword, const SingleFieldComments& comments,
                             const std::function<std::string(int column)>& value);
