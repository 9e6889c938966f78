/*
 * Silences findings through comments in the checked file, such as "$ tarno-check: ignore E101,
 * W2". The constructor collects the codes such comments name, by line, and the offset where each
 * line begins. For a finding, Ignores has EntryEnd work out the last line of the entry that begins
 * on the finding's line, then matches the finding's code against the comments from the one line to
 * the other. Lines count from 1.
 */
#include "IgnoreComments.h"

#include "RuleFilter.h"

#include "model/TextUtil.h"

#include <algorithm>

namespace {

constexpr std::string_view kMark = "tarno-check:";
constexpr std::string_view kIgnore = "ignore";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The codes after "ignore" up to the end of the line, upper case.
std::vector<std::string> ReadCodes(std::string_view rest)
{
    std::vector<std::string> codes;
    std::string code;
    for (char c : rest) {
        if (c == '\r' || c == '\n')
            break;
        if (IsBlank(c) || c == ',') {
            // In "E101, W2" the blank after the comma finds the code already empty, so no empty
            // code is added.
            if (!code.empty())
                codes.push_back(std::move(code));
            code.clear();
            continue;
        }
        code += ToUpperAscii(c);
    }
    if (!code.empty())
        codes.push_back(std::move(code));
    return codes;
}

}  // namespace

IgnoreComments::IgnoreComments(std::string_view bytes) : m_bytes(bytes)
{
    size_t found = bytes.find(kMark);
    // Without a mark both tables stay empty, and Ignores answers at once.
    if (found == std::string_view::npos)
        return;
    for (size_t at = 0; at < bytes.size();) {
        m_lineStarts.push_back(at);
        size_t end = bytes.find('\n', at);
        at = end == std::string_view::npos ? bytes.size() : end + 1;
    }
    for (; found != std::string_view::npos; found = bytes.find(kMark, found + kMark.size())) {
        // A comment: "$", blanks, the mark.
        size_t before = found;
        while (before > 0 && IsBlank(bytes[before - 1]))
            --before;
        if (before == 0 || bytes[before - 1] != '$')
            continue;
        std::string_view rest = bytes.substr(found + kMark.size());
        size_t word = 0;
        while (word < rest.size() && IsBlank(rest[word]))
            ++word;
        if (!rest.substr(word).starts_with(kIgnore))
            continue;
        std::vector<std::string> codes = ReadCodes(rest.substr(word + kIgnore.size()));
        if (codes.empty())
            continue;
        auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), found);
        uint32_t line = static_cast<uint32_t>(next - m_lineStarts.begin());
        std::vector<std::string>& known = m_codes[line];
        known.insert(known.end(), codes.begin(), codes.end());
    }
}

uint32_t IgnoreComments::EntryEnd(uint32_t line) const
{
    if (line == 0 || line > m_lineStarts.size())
        return line;
    size_t at = m_lineStarts[line - 1];
    while (at < m_bytes.size() && IsBlank(m_bytes[at]))
        ++at;
    // A section header stands alone, so only a comment on its own line counts for it.
    if (at < m_bytes.size() && m_bytes[at] == '[')
        return line;
    bool quoted = false;
    uint32_t current = line;
    for (; at < m_bytes.size(); ++at) {
        char c = m_bytes[at];
        if (c == '\n') {
            ++current;
            // A section header after the entry ends it whatever came before.
            size_t next = at + 1;
            while (next < m_bytes.size() && IsBlank(m_bytes[next]))
                ++next;
            if (next < m_bytes.size() && m_bytes[next] == '[' && !quoted)
                return current - 1;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Steps over an escaped quote, which must not close the string; a line feed is left
            // for the count above.
            if (c == '\\' && at + 1 < m_bytes.size() && m_bytes[at + 1] != '\n')
                ++at;
        } else if (c == '$') {
            size_t end = m_bytes.find('\n', at);
            if (end == std::string_view::npos)
                break;
            // The loop's step then lands on the line feed, so the line is counted while quotes and
            // semicolons in the comment mean nothing.
            at = end - 1;
        } else if (c == ';') {
            return current;
        }
    }
    return current;
}

bool IgnoreComments::Ignores(uint32_t line, std::string_view code) const
{
    // A finding whose line is unknown (0) can't be silenced.
    if (m_codes.empty() || line == 0)
        return false;
    uint32_t last = EntryEnd(line);
    for (uint32_t at = line; at <= last; ++at) {
        auto found = m_codes.find(at);
        if (found != m_codes.end() && MatchesRuleCode(found->second, code))
            return true;
    }
    return false;
}
