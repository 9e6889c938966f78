#include "document/WrittenLines.h"

#include "model/Entry.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <optional>
#include <unordered_map>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void TrimTrailingBlanks(std::string& text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.pop_back();
}

}  // namespace

bool WrittenLines::Put(std::string_view piece)
{
    for (const char c : piece) {
        switch (m_state) {
        case State::BetweenEntries:
            if (c == '$') {
                m_after = State::BetweenEntries;
                m_state = State::Comment;
            } else if (c == '[') {
                m_word.clear();
                m_state = State::Header;
                m_sections.push_back({std::string(), m_line, {}});
            } else if (!IsBlank(c)) {
                m_word.assign(1, c);
                m_state = State::Keyword;
                // Text before the first header belongs to no section.
                if (!m_sections.empty())
                    m_sections.back().entries.push_back({std::string(), m_line});
            }
            break;
        case State::Header:
            if (c == ']' || c == '\n') {
                m_sections.back().keyword = m_word;
                m_state = State::BetweenEntries;
            } else {
                m_word += c;
            }
            break;
        case State::Keyword:
            if (c == '=' || c == ';') {
                TrimTrailingBlanks(m_word);
                if (!m_sections.empty())
                    m_sections.back().entries.back().keyword = m_word;
                m_state = c == '=' ? State::Value : State::BetweenEntries;
            } else {
                m_word += c;
            }
            break;
        case State::Value:
            if (c == ';') {
                m_state = State::BetweenEntries;
            } else if (c == '"') {
                m_escaped = false;
                m_state = State::Quoted;
            } else if (c == '$') {
                m_after = State::Value;
                m_state = State::Comment;
            }
            break;
        case State::Quoted:
            if (c == '\n')
                m_state = State::Value;
            else if (m_escaped)
                m_escaped = false;
            else if (c == '\\')
                m_escaped = true;
            else if (c == '"')
                m_state = State::Value;
            break;
        case State::Comment:
            if (c == '\n')
                m_state = m_after;
            break;
        }
        if (c == '\n')
            ++m_line;
    }
    return !m_next || m_next->Put(piece);
}

namespace ItemLines {

void NoteSection(Section& section, uint32_t line, const std::vector<KeywordAt>& rows)
{
    section.m_nLine = line;
    for (int i = 0; Entry* entry = section.GetEntry(i); ++i)
        entry->m_nLine = 0;
    if (line == 0)
        return;
    // A keyword the file repeats: the entries by keyword are gathered when the first repeat is
    // met (few sections have one).
    struct SameKeyword {
        std::vector<Entry*> entries;
        size_t next = 0;
    };
    std::optional<std::unordered_map<std::string, SameKeyword>> byKeyword;
    for (const KeywordAt& row : rows) {
        Entry* entry = section.FindEntryByKeyword(std::string(row.keyword));
        if (!entry)
            continue;
        if (entry->m_nLine == 0) {
            entry->m_nLine = row.line;
            continue;
        }
        if (!byKeyword) {
            byKeyword.emplace();
            for (int i = 0; Entry* other = section.GetEntry(i); ++i)
                (*byKeyword)[ToUpper(other->GetKeyword())].entries.push_back(other);
        }
        auto same = byKeyword->find(ToUpper(entry->GetKeyword()));
        if (same == byKeyword->end())
            continue;
        SameKeyword& list = same->second;
        while (list.next < list.entries.size() && list.entries[list.next]->m_nLine != 0)
            ++list.next;
        if (list.next < list.entries.size())
            list.entries[list.next]->m_nLine = row.line;
    }
    // An entry of the file without a row of its own is where its section is.
    for (int i = 0; Entry* entry = section.GetEntry(i); ++i)
        if (entry->m_nLine == 0)
            entry->m_nLine = line;
}

void NoteWritten(const std::vector<std::unique_ptr<Section>>& sections, const WrittenLines& lines)
{
    std::unordered_map<std::string_view, const WrittenLines::SectionLines*> written;
    written.reserve(lines.Sections().size());
    for (const WrittenLines::SectionLines& section : lines.Sections())
        written.emplace(section.keyword, &section);
    std::vector<KeywordAt> rows;
    for (const auto& section : sections) {
        rows.clear();
        auto found = written.find(section->m_strSectionKeyword);
        const WrittenLines::SectionLines* at = found == written.end() ? nullptr : found->second;
        if (at)
            for (const WrittenLines::Keyword& entry : at->entries)
                rows.push_back({entry.keyword, entry.line});
        NoteSection(*section, at ? at->line : 0, rows);
    }
}

}  // namespace ItemLines
