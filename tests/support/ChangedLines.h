#pragma once
// What an edit changed in a written file: the lines of the file after the edit that differ
// from the file before it, for tests that edit a real file and check that nothing else moved.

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
