#include "document/PendingCommentLines.h"

size_t PendingCommentLines::CountForItemAbove(size_t column) const
{
    for (size_t i = m_lines.size(); i > 0; --i) {
        if (m_lines[i - 1].column > column)
            return i;
    }
    return 1;
}

std::string PendingCommentLines::Join(size_t from, size_t to) const
{
    std::string joined;
    for (size_t i = from; i < to && i < m_lines.size(); ++i) {
        if (i > from)
            joined += "\r\n";
        joined += m_lines[i].text;
    }
    return joined;
}

std::string PendingCommentLines::JoinAfter(size_t count) const
{
    return Join(0, count);
}

std::string PendingCommentLines::JoinBefore(size_t from, bool dropLeadingEmptyLine) const
{
    if (from >= m_lines.size())
        return {};
    if (dropLeadingEmptyLine && m_lines[from].text.empty())
        ++from;
    if (from >= m_lines.size())
        return {};
    std::string joined = Join(from, m_lines.size());
    if (m_lines.back().text.empty())
        joined += "\r\n";
    return joined;
}
