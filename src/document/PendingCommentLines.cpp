#include "document/PendingCommentLines.h"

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
    for (size_t i = from; i < to && i < m_lines.size(); ++i) {
        if (i > from)
            joined += "\r\n";
        joined += Text(i);
    }
}

void PendingCommentLines::JoinAfter(size_t count, std::string& joined) const
{
    joined.clear();
    AppendJoined(0, count, joined);
}

void PendingCommentLines::JoinBefore(size_t from, bool dropLeadingEmptyLine, std::string& joined) const
{
    joined.clear();
    if (from >= m_lines.size())
        return;
    if (dropLeadingEmptyLine && m_lines[from].length == 0)
        ++from;
    if (from >= m_lines.size())
        return;
    AppendJoined(from, m_lines.size(), joined);
    if (m_lines.back().length == 0)
        joined += "\r\n";
}
