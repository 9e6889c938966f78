/*
 * Joins comments that were read apart around a keyword and hands out a section's rows, an empty
 * list standing in for a missing parser.
 */
#include "document/KeywordRows.h"

#include "document/NewEDSParser.h"

CommentPair KeywordRow::JoinedComments() const
{
    return {KeywordLines::JoinComments(comments.before, comments.behind),
            KeywordLines::JoinComments(fields.GetCommentBefore(1), fields.GetCommentAfter(1))};
}

FieldString KeptJoin(std::string_view first, std::string_view second)
{
    // When both are empty this branch answers too, with a view of the empty first.
    if (second.empty())
        return FieldString::Viewing(first);
    if (first.empty())
        return FieldString::Viewing(second);
    return FieldString(KeywordLines::JoinComments(first, second));
}

std::vector<KeywordRow> ReadKeywordRows(const NewEDSParser* parser, const std::string& section)
{
    return parser ? parser->GetKeywordRows(section) : std::vector<KeywordRow>();
}
