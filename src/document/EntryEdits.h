#pragma once
// An entry added to a section's list and an entry taken out of it: each is the other reversed.
// While the entry is out of the document (a taken entry after the change, an added one after
// its undo) the edit owns it, so that every pointer to it stays good for a redo or an undo; it
// is destroyed only with the edit. Only the list changes here: the entry's links, the section's
// counters and whatever else follows are states of the same step (see EditStep).

#include "document/DocumentEdit.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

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
    EntryPlacementEdit(Section& section, std::unique_ptr<Entry> owned, size_t position, uint32_t lineNotes);

private:
    void PutIn(const CTARNODoc& doc);
    void TakeOut(const CTARNODoc& doc);

    EDSDocument* m_pDocument;
    Section* m_pSection;
    Entry* m_pEntry;
    size_t m_position;
    // The entry while it is out of the document.
    std::unique_ptr<Entry> m_owned;
    size_t m_entryBytes = 0;
    bool m_bAdds;
    // The document's count of line notes when the entry was taken out.
    uint32_t m_lineNotes = 0;
};

// entry was added to section (it stands in the list now).
class AddEntryEdit final : public EntryPlacementEdit {
public:
    AddEntryEdit(Section& section, Entry& entry);
};

// entry was taken out of section from position (ReleaseEntry); the edit owns it.
class TakeEntryEdit final : public EntryPlacementEdit {
public:
    // lineNotes: the document's GetLineNoteCount as the entry was taken.
    TakeEntryEdit(Section& section, std::unique_ptr<Entry> entry, size_t position, uint32_t lineNotes);
};

// Many entries taken out of section at once (Release), each from the position it
// stood at; the edit owns them. The same as one TakeEntryEdit per entry, without a walk of the
// list for each.
class TakeEntriesEdit final : public DocumentEdit {
public:
    // Taken entries with the positions they stood at, rising.
    using PlacedEntries = std::vector<std::pair<size_t, std::unique_ptr<Entry>>>;

    // Takes entries (of section) out of its list in one walk; the counters stay as they are.
    static PlacedEntries Release(Section& section, const std::vector<Entry*>& entries);
    // lineNotes: the document's GetLineNoteCount as the entries were taken.
    TakeEntriesEdit(Section& section, PlacedEntries taken, uint32_t lineNotes);
    ~TakeEntriesEdit() override;

    void Apply(CTARNODoc& doc) override;
    void Revert(CTARNODoc& doc) override;
    size_t Bytes() const override;
    void Collect(DocumentChange& change, bool reverting) const override;

private:
    EDSDocument* m_pDocument;
    Section* m_pSection;
    // The entries in the order they stood; m_owned holds them with their positions while they
    // are out of the document.
    std::vector<Entry*> m_entries;
    PlacedEntries m_owned;
    size_t m_entryBytes = 0;
    // The document's count of line notes when the entries were taken out.
    uint32_t m_lineNotes = 0;
};
