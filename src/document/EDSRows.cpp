#include "document/EDSRows.h"

#include "model/TextUtil.h"

void EDSRows::Clear()
{
    m_pool.clear();
    m_entries.clear();
    m_fields.clear();
    m_sectionsByName.clear();
    m_endComment = {};
    m_sections.clear();
    m_sections.emplace_back();
}

void EDSRows::Reserve(std::string_view text)
{
    // A guess from the shape of real files (a field every 16 bytes or more, an entry every 64
    // bytes or more); the vectors still grow when a file is denser.
    m_pool.reserve(text.size());
    m_fields.reserve(text.size() / 16);
    m_entries.reserve(text.size() / 64);
}

EDSRows::TextRef EDSRows::Store(std::string_view text)
{
    if (text.empty())
        return {};
    TextRef ref{m_pool.size(), text.size()};
    m_pool.append(text);
    return ref;
}

size_t EDSRows::AddSection(std::string_view name, std::string_view before)
{
    SectionRow& row = m_sections.emplace_back();
    row.name = Store(name);
    row.before = Store(before);
    row.firstEntry = m_entries.size();
    size_t position = m_sections.size() - 1;
    m_sectionsByName.emplace(ToUpper(name), position);
    return position;
}

size_t EDSRows::AddEntry(std::string_view keyword, std::string_view before)
{
    SectionRow& section = m_sections.back();
    EntryRow& row = m_entries.emplace_back();
    row.keyword = Store(keyword);
    row.before = Store(before);
    row.firstField = m_fields.size();
    auto [slot, added] = section.keywords.try_emplace(ToUpper(keyword));
    if (added)
        slot->second.first = section.entryCount;
    else
        slot->second.further.push_back(section.entryCount);
    ++section.entryCount;
    return m_entries.size() - 1;
}

size_t EDSRows::AddField(std::string_view text, std::string_view before)
{
    if (m_sections.back().entryCount == 0)
        AddEntry({}, {});
    FieldRow& row = m_fields.emplace_back();
    row.text = Store(text);
    row.before = Store(before);
    ++m_entries.back().fieldCount;
    return m_fields.size() - 1;
}

void EDSRows::SetSectionCommentAfter(size_t section, std::string_view after)
{
    m_sections.at(section).after = Store(after);
}

void EDSRows::SetEntryCommentAfter(size_t entry, std::string_view after)
{
    m_entries.at(entry).after = Store(after);
}

void EDSRows::SetFieldCommentAfter(size_t field, std::string_view after)
{
    m_fields.at(field).after = Store(after);
}

const EDSRows::SectionRow* EDSRows::FindSectionByName(std::string_view bracketedName) const
{
    auto found = m_sectionsByName.find(ToUpper(bracketedName));
    return found == m_sectionsByName.end() ? nullptr : &m_sections[found->second];
}

const EDSRows::SectionRow* EDSRows::FindSection(std::string_view section) const
{
    std::string name;
    name.reserve(section.size() + 2);
    name += '[';
    name += section;
    name += ']';
    return FindSectionByName(name);
}

const EDSRows::EntryRow* EDSRows::EntryAt(const SectionRow& section, size_t position) const
{
    if (position >= section.entryCount)
        return nullptr;
    return &m_entries[section.firstEntry + position];
}

size_t EDSRows::FindEntryPosition(const SectionRow& section, std::string_view keyword, int occurrence) const
{
    if (occurrence < 1)
        return 0;
    auto found = section.keywords.find(ToUpper(keyword));
    if (found == section.keywords.end() || static_cast<size_t>(occurrence) > found->second.Count())
        return 0;
    return found->second.At(static_cast<size_t>(occurrence) - 1) + 1;
}

const EDSRows::EntryRow* EDSRows::FindEntry(const SectionRow& section, std::string_view keyword,
                                            int occurrence) const
{
    size_t position = FindEntryPosition(section, keyword, occurrence);
    return position == 0 ? nullptr : EntryAt(section, position - 1);
}

const EDSRows::FieldRow* EDSRows::FieldAt(const EntryRow& entry, size_t index) const
{
    if (index >= entry.fieldCount)
        return nullptr;
    return &m_fields[entry.firstField + index];
}
