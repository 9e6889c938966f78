#include "document/WrittenLines.h"

#include "model/Entry.h"
#include "model/Section.h"
#include "model/TextUtil.h"

#include <cstdint>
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

// Whether the number that ends keyword is written with a leading zero (Param05).
bool HasPaddedNumber(std::string_view keyword)
{
    size_t start = keyword.size();
    while (start > 0 && IsDigit(keyword[start - 1]))
        --start;
    return keyword.size() - start > 1 && keyword[start] == '0';
}

// Gives the entries of section the lines of rows as NoteByLookup does, without a lookup in the
// section per row, where that surely gives the same; false, with no line noted, where it may
// not. Nearly always no row repeats the keyword of an entry and no number is written with a
// leading zero (Param05): then the entry a row's keyword finds is the first entry of that
// keyword (one found by its stem and N has it too), and it has no line yet, so the row gives it
// its line; a row of no entry's keyword gives none.
bool NoteRowsByKeyword(Section& section, const std::vector<ItemLines::KeywordAt>& rows)
{
    const int count = section.GetEntryListSize();
    std::vector<std::string> keywords;
    keywords.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Entry* entry = section.GetEntry(i);
        if (!entry)
            return false;
        keywords.push_back(entry->GetKeyword());
    }
    // The entries by keyword, open addressed: an entry's place in the list plus one, 0 for none.
    size_t size = 16;
    while (size < 2 * keywords.size())
        size *= 2;
    const size_t mask = size - 1;
    std::vector<uint32_t> places(size, 0);
    auto placeOf = [&](std::string_view keyword) -> uint32_t& {
        size_t at = static_cast<size_t>(HashNoCase(keyword)) & mask;
        while (places[at] != 0 && !EqualsNoCase(keywords[places[at] - 1], keyword))
            at = (at + 1) & mask;
        return places[at];
    };
    // Of entries that share a keyword, the first is found, as the lookup finds it.
    for (size_t i = 0; i < keywords.size(); ++i) {
        uint32_t& place = placeOf(keywords[i]);
        if (place == 0)
            place = static_cast<uint32_t>(i + 1);
    }
    bool noted = true;
    for (size_t r = 0; r < rows.size() && noted; ++r) {
        const ItemLines::KeywordAt& row = rows[r];
        noted = row.line != 0 && !HasPaddedNumber(row.keyword);
        const uint32_t place = noted ? placeOf(row.keyword) : 0;
        if (place == 0)
            continue;
        Entry* entry = section.GetEntry(static_cast<int>(place - 1));
        noted = entry->m_nLine == 0;
        if (noted)
            entry->m_nLine = row.line;
    }
    if (!noted)
        for (int i = 0; i < count; ++i)
            section.GetEntry(i)->m_nLine = 0;
    return noted;
}

// Gives each row's line to the entry section finds by the row's keyword, a keyword the file
// repeats to the next entry of that keyword.
void NoteByLookup(Section& section, const std::vector<ItemLines::KeywordAt>& rows)
{
    // A keyword the file repeats: the entries by keyword are gathered when the first repeat is
    // met (few sections have one).
    struct SameKeyword {
        std::vector<Entry*> entries;
        size_t next = 0;
    };
    std::optional<std::unordered_map<std::string, SameKeyword>> byKeyword;
    for (const ItemLines::KeywordAt& row : rows) {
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
    // A table of the keywords made here spares the lookups the tables they build. Below this
    // many rows (every section of nearly every real file) a lookup costs no more than making
    // that table's row, and the rows are looked up.
    constexpr size_t kFewRows = 1024;
    if (rows.size() < kFewRows || !NoteRowsByKeyword(section, rows))
        NoteByLookup(section, rows);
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
