#pragma once
// The keywords of one section as the reader read them, in file order, each with its fields and
// the comments around it: what a section reader walks through.

#include "model/KeywordLines.h"
#include "model/NewEDSFields.h"

#include <string>
#include <vector>

class NewEDSParser;

struct KeywordRow {
    // The place of the keyword among the section's entries, from 1.
    int position = 0;
    std::string keyword;
    // The comment before the keyword and the comment after its "=".
    CommentPair comments;
    // Text, comment before and comment after of each field; an empty value is one empty field.
    NewEDSFields fields;

    // The keyword's two comments as one text, and the two comments of its first field as one:
    // how a keyword written on one line keeps them.
    CommentPair JoinedComments() const;
};

// Every keyword of the section named section (compared without regard to case).
std::vector<KeywordRow> ReadKeywordRows(const NewEDSParser* parser, const std::string& section);
