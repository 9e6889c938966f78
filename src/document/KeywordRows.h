#pragma once
// The keywords of one section as the reader read them, in file order, each with its fields and
// the comments around it: what a section reader walks through.

#include "document/EDSRows.h"
#include "model/FieldString.h"
#include "model/KeywordLines.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class NewEDSParser;

// The fields of one keyword: text, comment before and comment after of each, as views into the
// text the parser read, valid while the parser neither reads again nor goes. An empty value is
// one empty field. A reader that keeps a text makes its own string of it with Take*.
class RowFields {
public:
    RowFields() = default;
    RowFields(const EDSRows& rows, std::span<const EDSRows::FieldRow> fields) : m_rows(&rows), m_fields(fields) {}

    int GetCount() const { return static_cast<int>(m_fields.size()); }

    // The parts of field n (from 1); empty for a field the keyword does not have.
    std::string_view GetText(int n) const { return Has(n) ? m_rows->Text(Field(n).text) : std::string_view(); }
    std::string_view GetCommentBefore(int n) const { return Has(n) ? Comments(n).before : std::string_view(); }
    std::string_view GetCommentAfter(int n) const { return Has(n) ? Comments(n).after : std::string_view(); }

    // The text and the two comments of field n, from 1 to GetCount(), in one look.
    struct Parts {
        std::string_view text;
        std::string_view before;
        std::string_view after;
    };
    Parts PartsOf(int n) const
    {
        const EDSRows::FieldRow& field = Field(n);
        Parts parts{m_rows->Text(field.text), {}, {}};
        if (field.comments != EDSRows::kNoComments) {
            const EDSRows::Comments& comments = m_rows->CommentsOf(field);
            parts.before = m_rows->Text(comments.before);
            parts.after = m_rows->Text(comments.after);
        }
        return parts;
    }

    // The same as strings of their own, for a reader that keeps them.
    std::string TakeText(int n) const { return std::string(GetText(n)); }
    std::string TakeCommentBefore(int n) const { return std::string(GetCommentBefore(n)); }
    std::string TakeCommentAfter(int n) const { return std::string(GetCommentAfter(n)); }
    CommentPair TakeComments(int n) const { return {TakeCommentBefore(n), TakeCommentAfter(n)}; }

private:
    struct CommentViews {
        std::string_view before;
        std::string_view after;
    };

    bool Has(int n) const { return n >= 1 && n <= GetCount(); }
    const EDSRows::FieldRow& Field(int n) const { return m_fields[static_cast<size_t>(n - 1)]; }
    // Most fields have no comments.
    CommentViews Comments(int n) const
    {
        const EDSRows::FieldRow& field = Field(n);
        if (field.comments == EDSRows::kNoComments)
            return {};
        const EDSRows::Comments& comments = m_rows->CommentsOf(field);
        return {m_rows->Text(comments.before), m_rows->Text(comments.after)};
    }

    const EDSRows* m_rows = nullptr;
    std::span<const EDSRows::FieldRow> m_fields;
};

struct KeywordRow {
    KeywordRow() = default;
    // A row made with its texts in place: the comments are given as the places they stand at.
    KeywordRow(int position, std::string_view keyword, std::string_view commentBefore, std::string_view commentBehind,
               RowFields fields)
        : position(position), keyword(keyword), comments{std::string(commentBefore), std::string(commentBehind)},
          commentBefore(commentBefore), commentBehind(commentBehind), fields(fields)
    {
    }

    // The place of the keyword among the section's entries, from 1.
    int position = 0;
    std::string keyword;
    // The comment before the keyword and the comment after its "=".
    CommentPair comments;
    // The same two comments as places in the text read (valid as RowFields' texts are), for a
    // reader that keeps them where they stand instead of copying them.
    std::string_view commentBefore;
    std::string_view commentBehind;
    RowFields fields;

    // The keyword's two comments as one text, and the two comments of its first field as one:
    // how a keyword written on one line keeps them.
    CommentPair JoinedComments() const;
};

// Two comments read apart as one (see KeywordLines::JoinComments), for a reader that keeps
// them: a place in the text read while one of them is empty, else a text of its own.
FieldString KeptJoin(std::string_view first, std::string_view second);

// Every keyword of the section named section (compared without regard to case).
std::vector<KeywordRow> ReadKeywordRows(const NewEDSParser* parser, const std::string& section);
