/*
 * Applies one file's part of a unified diff to that file's text in memory, and cuts a diff of
 * several files into such parts by file name. Both jobs work on lines that keep their line feeds,
 * so joining lines gives back the exact bytes. Applying is strict: old lines are copied up to each
 * hunk, the hunk's own lines are checked against the old text, and a mismatch gives no result
 * instead of a partial one.
 */
#include "ApplyUnifiedDiff.h"

#include <charconv>
#include <vector>

namespace {

// The lines of a text, each with its line feed when it has one.
std::vector<std::string_view> Lines(std::string_view text)
{
    // The views point into text, which must outlive them. "a\nb" gives "a\n" and "b"; an empty
    // text gives no lines.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// Takes the number off the front of text. With no digit there, or a value too large for size_t, it
// fails and leaves text as it was.
bool ReadNumber(std::string_view& text, size_t& number)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

// "-start[,count]" or "+start[,count]".
bool ReadRange(std::string_view& text, char mark, size_t& start, size_t& count)
{
    if (text.empty() || text.front() != mark)
        return false;
    text.remove_prefix(1);
    if (!ReadNumber(text, start))
        return false;
    // A range without a count means one line: "-7" reads as start 7, count 1.
    count = 1;
    if (!text.empty() && text.front() == ',') {
        text.remove_prefix(1);
        if (!ReadNumber(text, count))
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ApplyFileDiff(std::string_view diff, std::string_view text)
{
    const std::vector<std::string_view> old = Lines(text);
    const std::vector<std::string_view> lines = Lines(diff);
    std::string result;
    size_t copied = 0;  // lines of old taken so far
    size_t i = 0;
    while (i < lines.size() && !lines[i].starts_with("@@ "))
        ++i;
    while (i < lines.size()) {
        std::string_view head = lines[i++];
        if (!head.starts_with("@@ "))
            return std::nullopt;
        head.remove_prefix(3);
        size_t oldStart = 0, oldCount = 0, newStart = 0, newCount = 0;
        if (!ReadRange(head, '-', oldStart, oldCount) || head.empty() || head.front() != ' ')
            return std::nullopt;
        head.remove_prefix(1);
        if (!ReadRange(head, '+', newStart, newCount) || !head.starts_with(" @@"))
            return std::nullopt;
        // Line numbers count from 1, but a range of no lines names the line it follows: "-5,2"
        // copies 4 lines first, "-5,0" copies 5. A start of 0 with a count wraps to a huge value,
        // which the next check refuses.
        size_t first = oldCount == 0 ? oldStart : oldStart - 1;
        // Hunks must come in order without overlap, since copied never goes back.
        if (first < copied || first > old.size())
            return std::nullopt;
        for (; copied < first; ++copied)
            result += old[copied];
        size_t taken = 0;
        size_t added = 0;
        while (i < lines.size() && !lines[i].starts_with("@@ ")) {
            std::string_view body = lines[i++];
            if (body.empty())
                return std::nullopt;
            char mark = body.front();
            body.remove_prefix(1);
            // The line ends without a line feed in the text it comes from.
            if (i < lines.size() && lines[i].starts_with("\\ No newline at end of file")) {
                ++i;
                // Lines compare with their line feeds, so the diff's own must go for "end\n" to
                // match a last line "end".
                if (!body.empty() && body.back() == '\n')
                    body.remove_suffix(1);
            }
            if (mark != ' ' && mark != '-' && mark != '+')
                return std::nullopt;
            if (mark != '+') {
                if (copied >= old.size() || old[copied] != body)
                    return std::nullopt;
                ++copied;
                ++taken;
            }
            if (mark != '-') {
                result += body;
                ++added;
            }
        }
        if (taken != oldCount || added != newCount)
            return std::nullopt;
    }
    // The rest after the last hunk; a diff without hunks returns the text unchanged.
    for (; copied < old.size(); ++copied)
        result += old[copied];
    return result;
}

std::map<std::string, std::string> SplitDiffByFile(std::string_view diff)
{
    std::map<std::string, std::string> files;
    const std::vector<std::string_view> lines = Lines(diff);
    std::string* current = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A file's part begins with "--- " and "+++ " lines; the name is the one after "+++ b/".
        if (lines[i].starts_with("--- ") && i + 1 < lines.size() && lines[i + 1].starts_with("+++ ")) {
            std::string name(lines[++i].substr(4));
            if (!name.empty() && name.back() == '\n')
                name.pop_back();
            if (name.starts_with("b/"))
                name.erase(0, 2);
            // The pointer stays good as files grows, because std::map doesn't move its elements. A
            // name that comes again adds to its earlier part.
            current = &files[name];
            continue;
        }
        // Lines before the first file header belong to no file and are dropped.
        if (current)
            *current += lines[i];
    }
    return files;
}
