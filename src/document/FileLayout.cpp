/*
 * Measures the line structure of a file or text, and words the notice about what a save changed in
 * it. Both FileLayout::Of and OfText feed a LayoutScan, which keeps its state between pieces, and
 * then call Finish once for the result. LayoutChangeText compares two such results, one from
 * before the save and one from after it.
 */
#include "document/FileLayout.h"

#include "model/ReadRegularFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace {

// The start of the header comment a save puts first.
constexpr std::string_view kHeaderStart = "$ TARNO Version ";

// Counts the lines of a text given in pieces.
class LayoutScan {
public:
    // Pieces may be cut anywhere: m_last carries over, so a CR ending one piece and an LF starting
    // the next still count as one Windows line end.
    void Put(std::string_view piece)
    {
        for (char c : piece) {
            if (m_inFirstLine) {
                if (c == '\n' || c == '\r')
                    m_inFirstLine = false;
                else if (m_firstLine.size() < 64)
                    m_firstLine.push_back(c);
            }
            if (c == '\n') {
                ++m_layout.lines;
                if (m_last != '\r')
                    ++m_layout.bareLineFeeds;
            }
            m_last = c;
            m_pending = c != '\n';
        }
    }

    FileLayout Finish()
    {
        // Counts a last line without a line feed: "a\r\nb\nc" gives 3 lines and 1 bare line feed,
        // while "a\n" gives 1 line.
        if (m_pending)
            ++m_layout.lines;
        std::string_view first(m_firstLine);
        // For a blank or empty line the search gives npos, which min cuts to the length, so the
        // whole view is removed.
        first.remove_prefix(std::min(first.find_first_not_of(" \t"), first.size()));
        m_layout.tarnoHeader = first.starts_with(kHeaderStart);
        m_layout.read = true;
        return m_layout;
    }

private:
    FileLayout m_layout;
    std::string m_firstLine;
    bool m_inFirstLine = true;
    bool m_pending = false;
    char m_last = 0;
};

}  // namespace

FileLayout FileLayout::Of(const std::string& path)
{
    constexpr size_t kPiece = size_t{1} << 16;
    RegularFile file;
    std::string reason;
    if (!file.Open(path, reason) || file.Size() > kLargestReadableFile)
        return {};
    LayoutScan scan;
    std::string piece;
    // An empty piece marks the end of the file; a failed read discards the counts so far and
    // returns a layout with read false.
    do {
        piece.clear();
        if (!file.Read(piece, kPiece, reason))
            return {};
        scan.Put(piece);
    } while (!piece.empty());
    return scan.Finish();
}

FileLayout FileLayout::OfText(std::string_view text)
{
    LayoutScan scan;
    scan.Put(text);
    return scan.Finish();
}

std::string LayoutChangeText(const std::string& name, const FileLayout& before, const FileLayout& after)
{
    if (!before.IsForeign() || !after.read)
        return {};
    std::string text = fmt::format(
        "{} was written by another program. TARNO saves it in its own layout, so this first save changed "
        "more of the file than you edited:\n",
        name);
    if (before.bareLineFeeds > 0)
        text += fmt::format("- {} line ends became Windows line ends (CR LF);\n", before.bareLineFeeds);
    if (!before.tarnoHeader)
        text += "- a header comment naming the TARNO version now comes first;\n";
    // Equal line counts leave this item out, even if lines were laid out differently.
    if (before.lines != after.lines)
        text += fmt::format("- its {} lines became {}: one keyword a line, a value of several fields one field a "
                            "line, comments at fixed columns, an empty line after each section.\n",
                            before.lines, after.lines);
    text += "\nEvery keyword, value and comment of the file is kept, and the next saves change only what you "
            "edit. Show Differences compares the file as it was with the file saved.";
    return text;
}
