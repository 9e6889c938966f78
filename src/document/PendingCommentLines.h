#pragma once
// The comment lines and empty lines met between two items of an EDS file, waiting to be
// given to the item above or the item below. A file marks the owner of a comment only by
// its position: the first line (the rest of the line of the item above) and every line up to
// the last one indented deeper than the next item belong to the item above; the rest belong
// to the next item.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class PendingCommentLines {
public:
    // Room for a block of comment lines of the usual size, made once.
    PendingCommentLines() { m_lines.reserve(16); }

    bool Empty() const { return LineCount() == 0; }
    // No lines, or the one empty line that ends the line of the item above: no comment for
    // anyone.
    bool HoldsNothing() const { return m_lines.empty() && m_emptyLinesAtEnd <= 1; }
    // Clear() when HoldsNothing(): no line and no copy to let go of.
    void ClearEmptyLines() { m_emptyLinesAtEnd = 0; }
    void Clear()
    {
        m_lines.clear();
        m_emptyLinesAtEnd = 0;
        if (!m_copies.empty())
            ClearCopies();
    }

    // Most lines of a file end in an item: their line feeds only count.
    void AddEmptyLines(size_t count) { m_emptyLinesAtEnd += count; }
    // text is never empty (an empty comment is a single blank), and stays where it is until
    // the lines are cleared: it is a piece of the text being read.
    void AddComment(size_t column, std::string_view text) { AddLine(column, text, true); }
    // The same for a text made apart from the text being read; it is copied.
    void AddCopiedComment(size_t column, std::string_view text) { AddLine(column, m_copies.emplace_back(text), false); }
    // Empty lines, no comment line.
    bool HoldsEmptyLinesOnly() const { return m_lines.empty(); }
    // The empty lines after the last comment line (all of them when HoldsEmptyLinesOnly()).
    size_t EmptyLineCount() const { return m_emptyLinesAtEnd; }
    // One comment line, and no line feed after its own.
    bool HoldsOneLine() const { return m_lines.size() == 1 && m_emptyLinesAtEnd == 0; }
    std::string_view FirstLine() const { return Text(0); }
    // Whether line is a comment given to AddComment, a piece of the text being read.
    bool IsPieceOfText(size_t line) const { return line < m_lines.size() && m_lines[line].pieceOfText; }

    // How many of the lines go to the item above when the next item begins at column: the
    // position (from 1) of the last line indented deeper, and at least 1.
    size_t CountForItemAbove(size_t column) const;
    // Whether the column counts for CountForItemAbove: with fewer than two lines the answer is
    // 1 whatever it is.
    bool ColumnCounts() const { return m_lines.size() > 1; }

    // Lines [0, count) as the comment after an item: joined by CR LF. A single line is given
    // as it stands; more are joined into buffer.
    std::string_view JoinAfter(size_t count, std::string& buffer) const;
    // Lines [from, end) as the comment before an item: joined by CR LF, with a CR LF after a
    // last line that is empty, into joined. A header and the end comment leave out an empty
    // line in first place; before a keyword or a field it stays, so that the blank line is kept.
    void JoinBefore(size_t from, bool dropLeadingEmptyLine, std::string& joined) const;

private:
    void ClearCopies();
    void AddLine(size_t column, std::string_view text, bool pieceOfText)
    {
        if (m_emptyLinesAtEnd > 0)
            AddEmptyLinesBefore();
        m_lines.push_back({column, text, pieceOfText});
    }
    void AddEmptyLinesBefore();
    // Appends lines [from, to) joined by CR LF.
    void AppendJoined(size_t from, size_t to, std::string& joined) const;
    // The empty lines after the last comment line are only counted.
    size_t LineCount() const { return m_lines.size() + m_emptyLinesAtEnd; }
    std::string_view Text(size_t line) const { return line < m_lines.size() ? m_lines[line].text : std::string_view(); }
    bool IsEmptyLine(size_t line) const { return Text(line).empty(); }

    struct Line {
        size_t column;
        std::string_view text; // empty for an empty line
        bool pieceOfText;
    };
    std::vector<Line> m_lines;
    size_t m_emptyLinesAtEnd = 0;
    // The texts of the lines that are not pieces of the text being read (a deque keeps them
    // in place while it grows).
    std::deque<std::string> m_copies;
};
