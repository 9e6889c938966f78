#pragma once
// The setters through which model code changes another item than the one an act edits (a
// renumbering, a count or list that follows an entry, a value a section keeps of an entry).
// Each tells the document before the change (EDSDocument::NoteChanging): the step being
// recorded, or the typing a form keeps aside, keeps the item's state at its first touch, so
// that no act has to touch that item by hand and its undo is whole.

#include "model/EDSDocument.h"
#include "model/Entry.h"

#include <cstdint>
#include <utility>

// entry, an entry of doc, takes the number n; false when it had it already (nothing is told).
// The lookups of its section follow after the section's EntriesChanged.
inline bool SetEntryNumber(EDSDocument& doc, Entry& entry, uint32_t n)
{
    if (entry.m_nNumber == n)
        return false;
    doc.NoteChanging(entry);
    entry.m_nNumber = n;
    return true;
}

// doc's description (the text of [File] that the window's title shows) becomes text; false
// when it was that already (nothing is told).
inline bool SetDocumentDescription(EDSDocument& doc, std::string text)
{
    if (doc.m_strDescription == text)
        return false;
    doc.NoteDocumentChanging();
    doc.m_strDescription = std::move(text);
    return true;
}

// Runs change on item, an item of doc (a section or an entry of it), once doc was told.
template <class Item, class Change>
void ChangeItem(EDSDocument& doc, Item& item, Change&& change)
{
    doc.NoteChanging(item);
    std::forward<Change>(change)(item);
}
