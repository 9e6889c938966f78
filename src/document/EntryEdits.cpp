#include "document/EntryEdits.h"

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "model/Entry.h"
#include "model/Section.h"

#include <algorithm>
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
