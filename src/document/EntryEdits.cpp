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

EntryPlacementEdit::EntryPlacementEdit(Section& section, std::unique_ptr<Entry> owned, size_t position)
    : m_pDocument(&section.GetDocument()),
      m_pSection(&section),
      m_pEntry(owned.get()),
      m_position(position),
      m_owned(std::move(owned)),
      m_entryBytes(EntryBytes(*m_pEntry)),
      m_bAdds(false)
{
}

EntryPlacementEdit::~EntryPlacementEdit()
{
    // Whatever remembers the entry (a form, the copy buffer) lets it go before it ends.
    if (m_owned)
        m_pDocument->OnItemDestroyed(m_owned.get());
}

void EntryPlacementEdit::PutIn()
{
    if (!m_owned)
        return;
    // Out of the document, the entry may have missed a save: it has no line in the file
    // until the next one.
    m_owned->m_nLine = 0;
    m_pSection->RestoreEntry(m_position, std::move(m_owned));
}

void EntryPlacementEdit::TakeOut()
{
    if (!m_owned) {
        if (int index = m_pSection->IndexOfEntry(m_pEntry); index >= 0)
            m_position = static_cast<size_t>(index);
        m_owned = m_pSection->ReleaseEntry(*m_pEntry);
    }
}

void EntryPlacementEdit::Apply(CTARNODoc& /*doc*/)
{
    if (m_bAdds)
        PutIn();
    else
        TakeOut();
}

void EntryPlacementEdit::Revert(CTARNODoc& /*doc*/)
{
    if (m_bAdds)
        TakeOut();
    else
        PutIn();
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

TakeEntryEdit::TakeEntryEdit(Section& section, std::unique_ptr<Entry> entry, size_t position)
    : EntryPlacementEdit(section, std::move(entry), position)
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

TakeEntriesEdit::TakeEntriesEdit(Section& section, PlacedEntries taken)
    : m_pDocument(&section.GetDocument()), m_pSection(&section), m_owned(std::move(taken))
{
    m_entries.reserve(m_owned.size());
    for (const auto& [position, entry] : m_owned) {
        m_entries.push_back(entry.get());
        m_entryBytes += EntryBytes(*entry);
    }
}

TakeEntriesEdit::~TakeEntriesEdit()
{
    for (const auto& [position, entry] : m_owned)
        m_pDocument->OnItemDestroyed(entry.get());
}

void TakeEntriesEdit::Apply(CTARNODoc& /*doc*/)
{
    if (m_owned.empty())
        m_owned = Release(*m_pSection, m_entries);
}

void TakeEntriesEdit::Revert(CTARNODoc& /*doc*/)
{
    // Out of the document, the entries may have missed a save: they have no line in the file
    // until the next one.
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
