#include "document/EDSRows.h"

#include "model/TextUtil.h"

#include <algorithm>

namespace {

// Files have a few dozen sections at most.
constexpr size_t kUsualSections = 32;

// From this size of text on, the rows' room is fitted while reading (see FitRoom).
constexpr size_t kFitFrom = size_t{1} << 20;

// A header as read always stands in brackets: "[" and the first "]" after it end it.
std::string_view WithoutBrackets(std::string_view bracketedName)
{
    if (bracketedName.size() < 2 || bracketedName.front() != '[' || bracketedName.back() != ']')
        return {};
    return bracketedName.substr(1, bracketedName.size() - 2);
}

} // namespace

size_t EDSRows::NoCaseHash::operator()(std::string_view text) const noexcept
{
    return static_cast<size_t>(HashNoCase(text));
}

bool EDSRows::NoCaseEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    return EqualsNoCase(a, b);
}

void EDSRows::Clear()
{
    // A document may keep the texts of the last reading: these rows start texts of their own.
    m_texts = std::make_shared<ReadTexts>();
    m_entries.clear();
    m_fields.clear();
    m_comments.clear();
    m_sectionsByName.clear();
    m_endComment = {};
    m_lineBreaks = {};
    m_sections.clear();
    m_sections.emplace_back();
}

void EDSRows::Begin(std::string text)
{
    Clear();
    const std::string& read = m_texts->read = std::move(text);
    // Joined comments take an eighth of a large text at most; a small text's pool grows as its
    // comments come (RoomInPool), from nothing where it has none.
    if (read.size() >= kFitFrom)
        m_texts->pool.reserve(read.size() / 8);
    m_sections.reserve(kUsualSections);
    m_sectionsByName.reserve(kUsualSections);
    if (read.size() < kFitFrom) {
        // The room of the densest real files (a field every 12 bytes, an entry every 64 and a
        // comment line every 40) at once: a few hundred kB at most, cheaper than copies.
        m_fields.reserve(read.size() / 12);
        m_entries.reserve(read.size() / 64);
        m_comments.reserve(read.size() / 40);
    } else {
        // A low guess (a field every 24 bytes, an entry every 192, comments every 96), which
        // FitRoom raises to the room the whole text asks once a part of it has been read: a
        // large file with long entries keeps no megabytes it never uses.
        m_fields.reserve(read.size() / 24);
        m_entries.reserve(read.size() / 192);
        m_comments.reserve(read.size() / 96);
    }
}

namespace {

// Room for the rows the whole text will have at the density met in its first read bytes, and an
// eighth more, so that a slightly denser rest needs no copy; rows never give room back.
template <class Row>
void FitRows(std::vector<Row>& rows, size_t read, size_t total)
{
    const size_t expected = rows.size() * total / read;
    const size_t room = expected + expected / 8 + 16;
    if (rows.capacity() < room)
        rows.reserve(room);
}

} // namespace

void EDSRows::FitRoom(size_t read)
{
    const size_t total = m_texts->read.size();
    if (total < kFitFrom || read == 0 || read >= total)
        return;
    FitRows(m_fields, read, total);
    FitRows(m_entries, read, total);
    FitRows(m_comments, read, total);
}

EDSRows::TextRef EDSRows::Store(std::string_view text)
{
    if (text.empty())
        return {};
    RoomInPool(text.size());
    std::string& pool = m_texts->pool;
    TextRef ref{static_cast<Index>(m_texts->read.size() + pool.size()), static_cast<Index>(text.size())};
    pool.append(text);
    return ref;
}

void EDSRows::RoomInPool(size_t more)
{
    std::string& pool = m_texts->pool;
    const size_t needed = pool.size() + more;
    if (needed <= pool.capacity())
        return;
    // Made anew: a string's own reserve would double its room all the same.
    std::string grown;
    grown.reserve(std::max(needed, pool.capacity() + pool.capacity() / 2));
    grown.append(pool);
    pool.swap(grown);
}

EDSRows::TextRef EDSRows::StoreLineBreaks(size_t count)
{
    if (count == 0)
        return {};
    std::string& pool = m_texts->pool;
    TextRef ref{static_cast<Index>(m_texts->read.size() + pool.size()), static_cast<Index>(2 * count)};
    if (count <= kSharedLineBreaks) {
        // The pool grows by the shared run; count takes its start.
        count = kSharedLineBreaks;
        m_lineBreaks = {ref.offset, static_cast<Index>(2 * count)};
    }
    RoomInPool(2 * count);
    for (size_t i = 0; i < count; ++i)
        pool.append("\r\n", 2);
    return ref;
}

size_t EDSRows::AddSection(TextRef name, TextRef before, Index line)
{
    SectionRow& row = m_sections.emplace_back();
    row.name = name;
    row.line = line;
    row.before = before;
    row.firstEntry = m_entries.size();
    size_t position = m_sections.size() - 1;
    m_sectionsByName.emplace(WithoutBrackets(Text(name)), position);
    return position;
}

void EDSRows::SetSectionCommentAfter(size_t section, TextRef after)
{
    m_sections.at(section).after = after;
}

void EDSRows::SetEntryCommentAfter(size_t entry, TextRef after)
{
    EntryRow& row = m_entries.at(entry);
    if (after.length > 0 || row.comments != kNoComments)
        CommentsFor(row.comments).after = after;
}

void EDSRows::SetFieldCommentAfter(size_t field, TextRef after)
{
    FieldRow& row = m_fields.at(field);
    if (after.length > 0 || row.comments != kNoComments)
        CommentsFor(row.comments).after = after;
}

void EDSRows::ReleaseFields()
{
    std::vector<FieldRow>().swap(m_fields);
    std::vector<Comments>().swap(m_comments);
    for (const SectionRow& section : m_sections)
        section.keywords.reset();
    for (EntryRow& entry : m_entries) {
        entry.comments = kNoComments;
        entry.firstField = 0;
        entry.fieldCount = 0;
    }
    // No row is copied to give back the room Begin reserved and reading did not use: that room
    // costs no memory unless written, and the save of a large file fits its buffer in the room
    // the rows free as a whole when they go (copies made here or when reading ends raised the
    // peak of a large file's round trip by about 4 MB).
}

void EDSRows::ReleaseFieldsExcept(std::span<const size_t> keptSections)
{
    std::vector<bool> kept(m_sections.size());
    size_t fieldCount = 0;
    size_t commentCount = 0;
    for (size_t position : keptSections) {
        if (position >= m_sections.size() || kept[position])
            continue;
        kept[position] = true;
        const SectionRow& section = m_sections[position];
        for (size_t i = 0; i < section.entryCount; ++i) {
            const EntryRow& entry = m_entries[section.firstEntry + i];
            fieldCount += entry.fieldCount;
            commentCount += entry.comments != kNoComments;
            for (const FieldRow& field : FieldsOf(entry))
                commentCount += field.comments != kNoComments;
        }
    }
    // The kept rows are copied into room of their size: the room of the others goes whole.
    std::vector<FieldRow> fields;
    std::vector<Comments> comments;
    fields.reserve(fieldCount);
    comments.reserve(commentCount);
    auto keepComments = [&](Index& index) {
        if (index == kNoComments)
            return;
        comments.push_back(m_comments[index]);
        index = static_cast<Index>(comments.size() - 1);
    };
    for (size_t position = 0; position < m_sections.size(); ++position) {
        const SectionRow& section = m_sections[position];
        if (!kept[position])
            section.keywords.reset();
        for (size_t i = 0; i < section.entryCount; ++i) {
            EntryRow& entry = m_entries[section.firstEntry + i];
            if (!kept[position]) {
                entry.comments = kNoComments;
                entry.firstField = 0;
                entry.fieldCount = 0;
                continue;
            }
            keepComments(entry.comments);
            const Index first = static_cast<Index>(fields.size());
            for (FieldRow field : FieldsOf(entry)) {
                keepComments(field.comments);
                fields.push_back(field);
            }
            entry.firstField = first;
        }
    }
    m_fields.swap(fields);
    m_comments.swap(comments);
}

const EDSRows::Comments& EDSRows::CommentsAt(Index index) const
{
    static const Comments none;
    return index == kNoComments ? none : m_comments[index];
}

const EDSRows::SectionRow* EDSRows::FindSectionByName(std::string_view bracketedName) const
{
    std::string_view name = WithoutBrackets(bracketedName);
    return name.data() ? FindSection(name) : nullptr;
}

const EDSRows::SectionRow* EDSRows::FindSection(std::string_view section) const
{
    auto found = m_sectionsByName.find(section);
    return found == m_sectionsByName.end() ? nullptr : &m_sections[found->second];
}

const EDSRows::KeywordIndex& EDSRows::KeywordsOf(const SectionRow& section) const
{
    if (section.keywords)
        return *section.keywords;
    KeywordIndex& index = section.keywords.emplace();
    for (size_t position = 0; position < section.entryCount; ++position) {
        auto [slot, added] = index.try_emplace(String(EntryAt(section, position)->keyword));
        if (added)
            slot->second.first = position;
        else
            slot->second.further.push_back(position);
    }
    return index;
}

size_t EDSRows::FindEntryPosition(const SectionRow& section, std::string_view keyword, int occurrence) const
{
    if (occurrence < 1)
        return 0;
    const KeywordIndex& keywords = KeywordsOf(section);
    auto found = keywords.find(keyword);
    if (found == keywords.end() || static_cast<size_t>(occurrence) > found->second.Count())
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
