#include "document/KeywordRows.h"

#include "document/NewEDSParser.h"

CommentPair KeywordRow::JoinedComments() const
{
    return {KeywordLines::JoinComments(comments.before, comments.behind),
            KeywordLines::JoinComments(fields.GetCommentBefore(1), fields.GetCommentAfter(1))};
}

std::vector<KeywordRow> ReadKeywordRows(const NewEDSParser* parser, const std::string& section)
{
    return parser ? parser->GetKeywordRows(section) : std::vector<KeywordRow>();
}
