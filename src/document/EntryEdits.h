#pragma once
// An entry added to a section's list and an entry taken out of it: each is the other reversed.
// While the entry is out of the document (a taken entry after the change, an added one after
// its undo) the edit owns it, so that every pointer to it stays good for a redo or an undo; it
// is destroyed only with the edit. Only the list changes here: the entry's links, the section's
// counters and whatever else follows are states of the same step (see EditStep).

#include "document/DocumentEdit.h"

#include <cstddef>
#include <memory>

class EDSDocument;
class Entry;
class Section;

class EntryPlacementEdit : public DocumentEdit {
public:
    ~EntryPlacementEdit() override;

    void Apply(CTARNODoc& doc) override;
    void Revert(CTARNODoc& doc) override;
    size_t Bytes() const override;
    void Collect(DocumentChange& change, bool reverting) const override;

    Entry& GetEntry() const { return *m_pEntry; }
    Section& GetSection() const { return *m_pSection; }

protected:
    // An entry that stands in section's list now (added).
    EntryPlacementEdit(Section& section, Entry& entry);
    // An entry owned now that stood at position of section's list (taken).
    EntryPlacementEdit(Section& section, std::unique_ptr<Entry> owned, size_t position);

private:
    void PutIn();
    void TakeOut();

    EDSDocument* m_pDocument;
    Section* m_pSection;
    Entry* m_pEntry;
    size_t m_position;
    // The entry while it is out of the document.
    std::unique_ptr<Entry> m_owned;
    size_t m_entryBytes = 0;
    bool m_bAdds;
};

// entry was added to section (it stands in the list now).
class AddEntryEdit final : public EntryPlacementEdit {
public:
    AddEntryEdit(Section& section, Entry& entry);
};

// entry was taken out of section from position (ReleaseEntry); the edit owns it.
class TakeEntryEdit final : public EntryPlacementEdit {
public:
    TakeEntryEdit(Section& section, std::unique_ptr<Entry> entry, size_t position);
};
