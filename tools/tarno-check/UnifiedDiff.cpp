#include "UnifiedDiff.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr size_t kContext = 3;
// The largest part between anchors that is compared line by line (its table has a cell for
// every pair of lines, 512 KiB at most: several workers diff at once), and how often a part may
// be split at anchors of its own.
constexpr size_t kLargestTable = size_t{1} << 18;
constexpr int kDeepestSplit = 8;

// The lines of a text, each with its line feed when it has one, so that a last line without
// one differs from the same line with one.
std::vector<std::string_view> SplitLines(std::string_view text)
{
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

using Match = std::pair<size_t, size_t>;

class LineMatcher {
public:
    LineMatcher(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
    {
        // Lines as numbers, equal lines the same number.
        std::unordered_map<std::string_view, uint32_t> numbers;
        auto number = [&](std::string_view line) {
            return numbers.try_emplace(line, static_cast<uint32_t>(numbers.size())).first->second;
        };
        m_a.reserve(a.size());
        for (std::string_view line : a)
            m_a.push_back(number(line));
        m_b.reserve(b.size());
        for (std::string_view line : b)
            m_b.push_back(number(line));
    }

    // The pairs of equal lines kept by the diff, in order.
    std::vector<Match> Matches()
    {
        std::vector<Match> matches;
        Compare(0, m_a.size(), 0, m_b.size(), 0, matches);
        return matches;
    }

private:
    void Compare(size_t a0, size_t a1, size_t b0, size_t b1, int depth, std::vector<Match>& matches) const
    {
        while (a0 < a1 && b0 < b1 && m_a[a0] == m_b[b0])
            matches.emplace_back(a0++, b0++);
        size_t same = 0;
        while (a1 > a0 && b1 > b0 && m_a[a1 - 1] == m_b[b1 - 1]) {
            --a1;
            --b1;
            ++same;
        }
        size_t n = a1 - a0;
        size_t m = b1 - b0;
        if (n > 0 && m > 0) {
            if ((n + 1) * (m + 1) <= kLargestTable) {
                CompareAll(a0, a1, b0, b1, matches);
            } else if (depth < kDeepestSplit) {
                std::vector<Match> anchors = Anchors(a0, a1, b0, b1);
                size_t a = a0;
                size_t b = b0;
                for (const Match& anchor : anchors) {
                    Compare(a, anchor.first, b, anchor.second, depth + 1, matches);
                    matches.push_back(anchor);
                    a = anchor.first + 1;
                    b = anchor.second + 1;
                }
                if (!anchors.empty())
                    Compare(a, a1, b, b1, depth + 1, matches);
            }
            // Otherwise nothing in the part is kept: it is removed and added whole.
        }
        for (size_t i = 0; i < same; ++i)
            matches.emplace_back(a1 + i, b1 + i);
    }

    // The longest common subsequence of two parts, from a table of every pair of lines.
    void CompareAll(size_t a0, size_t a1, size_t b0, size_t b1, std::vector<Match>& matches) const
    {
        size_t n = a1 - a0;
        size_t m = b1 - b0;
        // length[i * (m + 1) + j]: of the parts from a0 + i and b0 + j on; never more than the
        // shorter part, which the size of the table keeps under 2^16.
        static_assert(kLargestTable < size_t{65535} * 65535);
        std::vector<uint16_t> length((n + 1) * (m + 1), 0);
        auto at = [m](size_t i, size_t j) { return i * (m + 1) + j; };
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                length[at(i, j)] = m_a[a0 + i] == m_b[b0 + j]
                                       ? static_cast<uint16_t>(length[at(i + 1, j + 1)] + 1)
                                       : std::max(length[at(i + 1, j)], length[at(i, j + 1)]);
        for (size_t i = 0, j = 0; i < n && j < m;) {
            if (m_a[a0 + i] == m_b[b0 + j]) {
                matches.emplace_back(a0 + i++, b0 + j++);
            } else if (length[at(i + 1, j)] >= length[at(i, j + 1)]) {
                ++i;
            } else {
                ++j;
            }
        }
    }

    // Lines found exactly once in each part, the longest run of them in the same order in both.
    std::vector<Match> Anchors(size_t a0, size_t a1, size_t b0, size_t b1) const
    {
        struct Seen {
            uint32_t inA = 0;
            uint32_t inB = 0;
            size_t atA = 0;
            size_t atB = 0;
        };
        std::unordered_map<uint32_t, Seen> seen;
        for (size_t i = a0; i < a1; ++i) {
            Seen& line = seen[m_a[i]];
            ++line.inA;
            line.atA = i;
        }
        for (size_t j = b0; j < b1; ++j) {
            auto found = seen.find(m_b[j]);
            if (found == seen.end())
                continue;
            ++found->second.inB;
            found->second.atB = j;
        }
        std::vector<Match> unique;
        for (size_t i = a0; i < a1; ++i) {
            const Seen& line = seen[m_a[i]];
            if (line.inA == 1 && line.inB == 1)
                unique.emplace_back(i, line.atB);
        }
        // The longest increasing run of the places in b (patience sorting): tails[k] is the
        // index in unique of the smallest last place of a run of length k + 1.
        std::vector<size_t> tails;
        std::vector<size_t> previous(unique.size(), SIZE_MAX);
        for (size_t k = 0; k < unique.size(); ++k) {
            auto place = std::lower_bound(tails.begin(), tails.end(), unique[k].second,
                                          [&](size_t index, size_t b) { return unique[index].second < b; });
            if (place != tails.begin())
                previous[k] = *(place - 1);
            if (place == tails.end())
                tails.push_back(k);
            else
                *place = k;
        }
        std::vector<Match> anchors;
        for (size_t k = tails.empty() ? SIZE_MAX : tails.back(); k != SIZE_MAX; k = previous[k])
            anchors.push_back(unique[k]);
        std::reverse(anchors.begin(), anchors.end());
        return anchors;
    }

    std::vector<uint32_t> m_a;
    std::vector<uint32_t> m_b;
};

// One run of changed lines: [a0, a1) removed, [b0, b1) added.
struct Change {
    size_t a0, a1, b0, b1;
};

std::vector<Change> Changes(const std::vector<Match>& matches, size_t n, size_t m)
{
    std::vector<Change> changes;
    size_t a = 0;
    size_t b = 0;
    auto add = [&](size_t aEnd, size_t bEnd) {
        if (aEnd > a || bEnd > b)
            changes.push_back({a, aEnd, b, bEnd});
    };
    for (const Match& match : matches) {
        add(match.first, match.second);
        a = match.first + 1;
        b = match.second + 1;
    }
    add(n, m);
    return changes;
}

// "start,count" of a hunk's side; a side without lines names the line before it.
std::string Range(size_t start, size_t count)
{
    if (count == 1)
        return fmt::format("{}", start + 1);
    return fmt::format("{},{}", count == 0 ? start : start + 1, count);
}

void AppendLine(std::string& out, char mark, std::string_view line)
{
    out += mark;
    if (!line.empty() && line.back() == '\n') {
        out += line;
        return;
    }
    out += line;
    out += "\n\\ No newline at end of file\n";
}

}  // namespace

std::string UnifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel)
{
    if (oldText == newText)
        return {};
    const std::vector<std::string_view> oldLines = SplitLines(oldText);
    const std::vector<std::string_view> newLines = SplitLines(newText);
    const std::vector<Change> changes =
        Changes(LineMatcher(oldLines, newLines).Matches(), oldLines.size(), newLines.size());

    std::string out = fmt::format("--- {}\n+++ {}\n", oldLabel, newLabel);
    for (size_t first = 0; first < changes.size();) {
        // Changes whose contexts touch or overlap share a hunk.
        size_t last = first;
        while (last + 1 < changes.size() && changes[last + 1].a0 - changes[last].a1 <= 2 * kContext)
            ++last;
        const size_t before = std::min(kContext, changes[first].a0);
        const size_t after = std::min(kContext, oldLines.size() - changes[last].a1);
        const size_t oldStart = changes[first].a0 - before;
        const size_t newStart = changes[first].b0 - before;
        const size_t oldEnd = changes[last].a1 + after;
        const size_t newEnd = changes[last].b1 + after;
        out += fmt::format("@@ -{} +{} @@\n", Range(oldStart, oldEnd - oldStart), Range(newStart, newEnd - newStart));
        size_t line = oldStart;
        for (size_t k = first; k <= last; ++k) {
            const Change& change = changes[k];
            for (; line < change.a0; ++line)
                AppendLine(out, ' ', oldLines[line]);
            for (size_t i = change.a0; i < change.a1; ++i)
                AppendLine(out, '-', oldLines[i]);
            for (size_t j = change.b0; j < change.b1; ++j)
                AppendLine(out, '+', newLines[j]);
            line = change.a1;
        }
        for (; line < oldEnd; ++line)
            AppendLine(out, ' ', oldLines[line]);
        first = last + 1;
    }
    return out;
}
