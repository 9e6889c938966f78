#include "document/KeywordRows.h"

#include "document/NewEDSParser.h"

CommentPair KeywordRow::JoinedComments() const
{
    return {KeywordLines::JoinComments(comments.before, comments.behind),
            KeywordLines::JoinComments(fields.GetCommentBefore(1), fields.GetCommentAfter(1))};
}

std::vector<KeywordRow> ReadKeywordRows(const NewEDSParser* parser, const std::string& section)
{
    std::vector<KeywordRow> rows;
    if (!parser)
        return rows;
    auto entries = parser->GetSectionEntries(section);
    // Each row is built in its place: rows are not moved while a section of many thousand
    // keywords is read.
    rows.reserve(entries ? static_cast<size_t>(entries->GetCount()) : 0);
    for (int n = 1; entries && n <= entries->GetCount(); ++n) {
        KeywordRow row;
        row.position = n;
        row.keyword = entries->GetText(n);
        row.comments = {entries->GetCommentBefore(n), entries->GetCommentAfter(n)};
        if (auto fields = parser->GetEntryFieldsAt(section, n))
            row.fields = *fields;
        rows.push_back(std::move(row));
    }
    return rows;
}
