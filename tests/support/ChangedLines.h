#pragma once
// What an edit changed in a written file: the lines of the file after the edit that differ
// from the file before it, for tests that edit a real file and check that nothing else moved.

#include <cstddef>
#include <string>
#include <vector>

namespace ChangedLinesDetail {

inline std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at <= bytes.size();) {
        size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    return lines;
}

}  // namespace ChangedLinesDetail

// The lines of after (CR LF lines) that differ from those of before; when the two have not as
// many lines, one text that says so.
inline std::vector<std::string> ChangedLines(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = ChangedLinesDetail::Lines(before);
    const std::vector<std::string> b = ChangedLinesDetail::Lines(after);
    std::vector<std::string> changed;
    if (a.size() != b.size())
        return {"line counts " + std::to_string(a.size()) + " and " + std::to_string(b.size())};
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            changed.push_back(b[i]);
    return changed;
}

// What a save changed: the lines of before that after lost, and those it has in their place,
// between the lines both files begin and end with.
struct Change {
    std::vector<std::string> removed;
    std::vector<std::string> added;

    bool operator==(const Change&) const = default;
};

inline Change ChangeBetween(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = ChangedLinesDetail::Lines(before);
    const std::vector<std::string> b = ChangedLinesDetail::Lines(after);
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const auto from = [](const std::vector<std::string>& lines, size_t head, size_t tail) {
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(head),
                                        lines.end() - static_cast<std::ptrdiff_t>(tail));
    };
    return {from(a, head, tail), from(b, head, tail)};
}
