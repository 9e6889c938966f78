#pragma once
// The comment lines and empty lines met between two items of an EDS file, waiting to be
// given to the item above or the item below. A file marks the owner of a comment only by
// its position: the first line (the rest of the line of the item above) and every line up to
// the last one indented deeper than the next item belong to the item above; the rest belong
// to the next item.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class PendingCommentLines {
public:
    bool Empty() const { return LineCount() == 0; }
    // No lines, or the one empty line that ends the line of the item above: no comment for
    // anyone.
    bool HoldsNothing() const { return m_lines.empty() && m_emptyLinesAtEnd <= 1; }
    void Clear()
    {
        m_lines.clear();
        m_texts.clear();
        m_emptyLinesAtEnd = 0;
    }

    // Most lines of a file end in an item: their line feed only counts.
    void AddEmptyLine() { ++m_emptyLinesAtEnd; }
    // text is never empty: an empty comment is a single blank.
    void AddComment(size_t column, std::string_view text)
    {
        for (; m_emptyLinesAtEnd > 0; --m_emptyLinesAtEnd)
            m_lines.push_back({0, 0, 0});
        m_lines.push_back({column, m_texts.size(), text.size()});
        m_texts.append(text);
    }

    // How many of the lines go to the item above when the next item begins at column: the
    // position (from 1) of the last line indented deeper, and at least 1.
    size_t CountForItemAbove(size_t column) const;

    // Lines [0, count) as the comment after an item: joined by CR LF, into joined.
    void JoinAfter(size_t count, std::string& joined) const;
    // Lines [from, end) as the comment before an item: joined by CR LF, with a CR LF after a
    // last line that is empty, into joined. A header and the end comment leave out an empty
    // line in first place; before a keyword or a field it stays, so that the blank line is kept.
    void JoinBefore(size_t from, bool dropLeadingEmptyLine, std::string& joined) const;

private:
    // Appends lines [from, to) joined by CR LF.
    void AppendJoined(size_t from, size_t to, std::string& joined) const;
    // The empty lines after the last comment line are only counted.
    size_t LineCount() const { return m_lines.size() + m_emptyLinesAtEnd; }
    bool IsEmptyLine(size_t line) const { return line >= m_lines.size() || m_lines[line].length == 0; }
    std::string_view Text(size_t line) const
    {
        if (line >= m_lines.size())
            return {};
        return std::string_view(m_texts).substr(m_lines[line].offset, m_lines[line].length);
    }

    // The texts of the lines stand one after the other in m_texts, so that a line costs no
    // allocation of its own.
    struct Line {
        size_t column;
        size_t offset;
        size_t length; // 0 for an empty line
    };
    std::vector<Line> m_lines;
    std::string m_texts;
    size_t m_emptyLinesAtEnd = 0;
};
