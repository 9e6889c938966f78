#pragma once
// A section's entries took another order (moved, sorted, renumbered so that they stand
// elsewhere): the order before and after, as pointers, of the part of the list that changed.

#include "document/DocumentEdit.h"

#include <vector>

class Entry;
class Section;

class EntryOrderEdit : public DocumentEdit {
public:
    // The order of section's list now, before it changes.
    explicit EntryOrderEdit(Section& section);

    // The order of the list now, after the change; answers whether it changed. Only the part
    // between the ends that stayed is kept.
    bool Finish();

    void Apply(CTARNODoc& doc) override;
    void Revert(CTARNODoc& doc) override;
    size_t Bytes() const override;
    void Collect(DocumentChange& change, bool reverting) const override;

    Section& GetSection() const { return *m_pSection; }

private:
    static std::vector<Entry*> OrderOf(const Section& section);

    Section* m_pSection;
    std::vector<Entry*> m_before;
    std::vector<Entry*> m_after;
};
