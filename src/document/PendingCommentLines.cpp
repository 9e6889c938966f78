/*
 * Splits the lines gathered between two items into the comment behind the upper item and the
 * comment before the lower one. The count from CountForItemAbove serves as the end for JoinAfter
 * and the start for JoinBefore. Empty lines at the end stay a bare number until a comment line
 * follows, when AddEmptyLinesBefore turns them into real lines.
 */
#include "document/PendingCommentLines.h"

void PendingCommentLines::ClearCopies()
{
    m_copies.clear();
}

void PendingCommentLines::AddEmptyLinesBefore()
{
    for (; m_emptyLinesAtEnd > 0; --m_emptyLinesAtEnd)
        m_lines.push_back({0, {}, false});
}

size_t PendingCommentLines::CountForItemAbove(size_t column) const
{
    for (size_t i = m_lines.size(); i > 0; --i) {
        if (m_lines[i - 1].column > column)
            return i;
    }
    return 1;
}

void PendingCommentLines::AppendJoined(size_t from, size_t to, std::string& joined) const
{
    for (size_t i = from; i < to && i < LineCount(); ++i) {
        if (i > from)
            joined.append("\r\n", 2);
        if (!IsEmptyLine(i))
            joined += Text(i);
    }
}

std::string_view PendingCommentLines::JoinAfter(size_t count, std::string& buffer) const
{
    if (count == 1)
        return Text(0);
    buffer.clear();
    AppendJoined(0, count, buffer);
    return buffer;
}

void PendingCommentLines::JoinBefore(size_t from, bool dropLeadingEmptyLine, std::string& joined) const
{
    joined.clear();
    size_t end = LineCount();
    if (from >= end)
        return;
    if (dropLeadingEmptyLine && IsEmptyLine(from))
        ++from;
    if (from >= end)
        return;
    // Empty lines alone (blank lines between items, the usual case) are line breaks only.
    if (m_lines.empty()) {
        for (size_t i = from; i < end; ++i)
            joined.append("\r\n", 2);
        return;
    }
    AppendJoined(from, end, joined);
    // The join breaks between lines, so an empty last line needs its own: "a" and one empty line
    // give "a\r\n\r\n".
    if (IsEmptyLine(end - 1))
        joined.append("\r\n", 2);
}
