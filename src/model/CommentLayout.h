#pragma once
// Where the lines of a comment stand when it is written: behind an item on the item's line, or
// on lines of their own. The section writers write them straight into the file; value texts
// (brace groups, STRINGI) put them into their text.

#include "model/ByteScan.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace CommentLayout {

// What opens every line of a comment.
inline constexpr std::string_view kMark = "$ ";

// The column at which the lines of a comment stand: indent, or 4 further than startColumn when
// that is further.
inline int LineIndent(int startColumn, int indent)
{
    startColumn = std::max(startColumn, 0);
    return indent < startColumn ? startColumn + 4 : indent;
}

// The blanks before the first line of a comment, which follows the item on its line.
inline size_t FirstLineBlanks(int startColumn, int indent)
{
    return static_cast<size_t>(LineIndent(startColumn, indent) - std::max(startColumn, 0));
}

// Lays out a comment that is not empty: it starts at startColumn (0 for a comment on lines of
// its own) and its lines stand at indent, or 4 further than startColumn when that is further.
// Calls line(blanks, text, lineFeed) for every line, which is to be ended; an empty text is an
// empty line, and lineFeed tells that the text holds a lone line feed (rare; a writer makes a line
// end of it). Lines of the comment end in CR LF; the character after each CR is taken for its LF.
// Each byte of the comment is looked at once.
template <class Line>
void ForEachLine(int startColumn, int indent, std::string_view comment, Line&& line)
{
    // The first line follows the item on its line; every further line starts at column 0.
    size_t blanks = FirstLineBlanks(startColumn, indent);
    indent = LineIndent(startColumn, indent);
    size_t at = 0;
    for (;;) {
        size_t end = ByteScan::FindFirstOf<'\r', '\n'>(comment, at);
        const bool lineFeed = end != comment.size() && comment[end] == '\n';
        if (lineFeed)
            end = comment.find('\r', end);
        else if (end == comment.size())
            end = std::string_view::npos;
        const std::string_view text =
            comment.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (!text.empty() || end != std::string_view::npos)
            line(blanks, text, lineFeed);
        if (end == std::string_view::npos || end + 2 > comment.size())
            return;
        blanks = static_cast<size_t>(indent);
        at = end + 2;
    }
}

// One line of a comment without its line end: the blanks before it, the mark and its text;
// nothing for an empty line.
inline void AppendLine(std::string& out, size_t blanks, std::string_view text)
{
    if (text.empty())
        return;
    out.append(blanks, ' ');
    out += kMark;
    out += text;
}

}  // namespace CommentLayout
