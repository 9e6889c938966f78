#include "document/EntryEdits.h"

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "model/Entry.h"
#include "model/Section.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

// About what an entry holds, its values with its texts: counted once when an edit comes to own
// it.
size_t EntryBytes(const Entry& entry)
{
    return entry.SaveState()->Bytes();
}

// The same of the entries taken at once: a sample of them spread over the list is counted, and
// the others at its average, so that taking thousands of entries copies the values of a few.
size_t EntriesBytes(const TakeEntriesEdit::PlacedEntries& entries)
{
    constexpr size_t kSample = 64;
    const size_t count = entries.size();
    size_t bytes = 0;
    if (count <= kSample) {
        for (const auto& [position, entry] : entries)
            bytes += EntryBytes(*entry);
        return bytes;
    }
    for (size_t i = 0; i < kSample; ++i)
        bytes += EntryBytes(*entries[i * count / kSample].second);
    return bytes * count / kSample;
}

}  // namespace

EntryPlacementEdit::EntryPlacementEdit(Section& section, Entry& entry)
    : m_pDocument(&section.GetDocument()),
      m_pSection(&section),
      m_pEntry(&entry),
      m_position(static_cast<size_t>(std::max(0, section.IndexOfEntry(&entry)))),
      m_entryBytes(EntryBytes(entry)),
      m_bAdds(true)
{
}

EntryPlacementEdit::EntryPlacementEdit(Section& section, std::unique_ptr<Entry> owned, size_t position,
                                       uint32_t lineNotes)
    : m_pDocument(&section.GetDocument()),
      m_pSection(&section),
      m_pEntry(owned.get()),
      m_position(position),
      m_owned(std::move(owned)),
      m_entryBytes(EntryBytes(*m_pEntry)),
      m_bAdds(false),
      m_lineNotes(lineNotes)
{
}

EntryPlacementEdit::~EntryPlacementEdit()
{
    // Whatever remembers the entry (a form, the copy buffer) lets it go before it ends.
    if (m_owned)
        m_pDocument->OnItemDestroyed(m_owned.get());
}

void EntryPlacementEdit::PutIn(const CTARNODoc& doc)
{
    if (!m_owned)
        return;
    // Out of the document, the entry keeps its line while the file stays the one it was noted
    // from; one saved or loaded meanwhile has it nowhere until the next save.
    if (m_lineNotes != doc.GetLineNoteCount())
        m_owned->m_nLine = 0;
    m_pSection->RestoreEntry(m_position, std::move(m_owned));
}

void EntryPlacementEdit::TakeOut(const CTARNODoc& doc)
{
    if (!m_owned) {
        if (int index = m_pSection->IndexOfEntry(m_pEntry); index >= 0)
            m_position = static_cast<size_t>(index);
        m_owned = m_pSection->ReleaseEntry(*m_pEntry);
        m_lineNotes = doc.GetLineNoteCount();
    }
}

void EntryPlacementEdit::Apply(CTARNODoc& doc)
{
    if (m_bAdds)
        PutIn(doc);
    else
        TakeOut(doc);
}

void EntryPlacementEdit::Revert(CTARNODoc& doc)
{
    if (m_bAdds)
        TakeOut(doc);
    else
        PutIn(doc);
}

size_t EntryPlacementEdit::Bytes() const
{
    return sizeof(*this) + m_entryBytes;
}

void EntryPlacementEdit::Collect(DocumentChange& change, bool reverting) const
{
    if (m_bAdds != reverting)
        change.Added(m_pEntry, m_pSection);
    else
        change.Removed(m_pEntry, m_pSection);
}

AddEntryEdit::AddEntryEdit(Section& section, Entry& entry) : EntryPlacementEdit(section, entry) {}

TakeEntryEdit::TakeEntryEdit(Section& section, std::unique_ptr<Entry> entry, size_t position, uint32_t lineNotes)
    : EntryPlacementEdit(section, std::move(entry), position, lineNotes)
{
}

TakeEntriesEdit::PlacedEntries TakeEntriesEdit::Release(Section& section, const std::vector<Entry*>& entries)
{
    PlacedEntries taken;
    if (entries.empty())
        return taken;
    const std::unordered_set<const Entry*> leaving(entries.begin(), entries.end());
    taken.reserve(entries.size());
    auto& list = section.m_entries;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (leaving.count(list[i].get())) {
            if (section.m_pClassEntry == list[i].get())
                section.m_pClassEntry = nullptr;
            taken.emplace_back(i, std::move(list[i]));
        } else {
            if (kept != i)
                list[kept] = std::move(list[i]);
            ++kept;
        }
    }
    if (taken.empty())
        return taken;
    list.resize(kept);
    // The lookups index the list anew.
    section.EntriesChanged();
    return taken;
}

namespace {

// Puts the entries of Release back where they stood.
void PutBack(Section& section, TakeEntriesEdit::PlacedEntries entries)
{
    if (entries.empty())
        return;
    auto& list = section.m_entries;
    std::vector<std::unique_ptr<Entry>> merged;
    merged.reserve(list.size() + entries.size());
    size_t next = 0;
    for (auto& [position, entry] : entries) {
        while (merged.size() < position && next < list.size())
            merged.push_back(std::move(list[next++]));
        merged.push_back(std::move(entry));
    }
    while (next < list.size())
        merged.push_back(std::move(list[next++]));
    list = std::move(merged);
    section.EntriesChanged();
}

}  // namespace

TakeEntriesEdit::TakeEntriesEdit(Section& section, PlacedEntries taken, uint32_t lineNotes)
    : m_pDocument(&section.GetDocument()),
      m_pSection(&section),
      m_owned(std::move(taken)),
      m_lineNotes(lineNotes)
{
    m_entries.reserve(m_owned.size());
    for (const auto& [position, entry] : m_owned)
        m_entries.push_back(entry.get());
    m_entryBytes = EntriesBytes(m_owned);
}

TakeEntriesEdit::~TakeEntriesEdit()
{
    for (const auto& [position, entry] : m_owned)
        m_pDocument->OnItemDestroyed(entry.get());
}

void TakeEntriesEdit::Apply(CTARNODoc& doc)
{
    if (m_owned.empty()) {
        m_owned = Release(*m_pSection, m_entries);
        m_lineNotes = doc.GetLineNoteCount();
    }
}

void TakeEntriesEdit::Revert(CTARNODoc& doc)
{
    // Out of the document, the entries keep their lines while the file stays the one they were
    // noted from; one saved or loaded meanwhile has them nowhere until the next save.
    if (m_lineNotes != doc.GetLineNoteCount())
        for (auto& [position, entry] : m_owned)
            entry->m_nLine = 0;
    PutBack(*m_pSection, std::move(m_owned));
    m_owned.clear();
}

size_t TakeEntriesEdit::Bytes() const
{
    return sizeof(*this) + m_entries.capacity() * sizeof(Entry*) +
           m_owned.capacity() * sizeof(PlacedEntries::value_type) + m_entryBytes;
}

void TakeEntriesEdit::Collect(DocumentChange& change, bool reverting) const
{
    // As the takes one by one would tell it: the last taken comes back first.
    if (reverting) {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            change.Added(*it, m_pSection);
    } else {
        for (Entry* entry : m_entries)
            change.Removed(entry, m_pSection);
    }
}
