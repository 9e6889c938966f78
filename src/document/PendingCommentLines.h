#pragma once
// The comment lines and empty lines met between two items of an EDS file, waiting to be
// given to the item above or the item below. A file marks the owner of a comment only by
// its position: the first line (the rest of the line of the item above) and every line up to
// the last one indented deeper than the next item belong to the item above; the rest belong
// to the next item.

#include <cstddef>
#include <string>
#include <vector>

class PendingCommentLines {
public:
    bool Empty() const { return m_lines.empty(); }
    void Clear() { m_lines.clear(); }

    void AddEmptyLine() { m_lines.push_back({0, {}}); }
    // text is never empty: an empty comment is a single blank.
    void AddComment(size_t column, std::string text) { m_lines.push_back({column, std::move(text)}); }

    // How many of the lines go to the item above when the next item begins at column: the
    // position (from 1) of the last line indented deeper, and at least 1.
    size_t CountForItemAbove(size_t column) const;

    // Lines [0, count) as the comment after an item: joined by CR LF.
    std::string JoinAfter(size_t count) const;
    // Lines [from, end) as the comment before an item: joined by CR LF, with a CR LF after a
    // last line that is empty. A header and the end comment leave out an empty line in first
    // place; before a keyword or a field it stays, so that the blank line is kept.
    std::string JoinBefore(size_t from, bool dropLeadingEmptyLine) const;

private:
    std::string Join(size_t from, size_t to) const;

    struct Line {
        size_t column;
        std::string text; // empty for an empty line
    };
    std::vector<Line> m_lines;
};
