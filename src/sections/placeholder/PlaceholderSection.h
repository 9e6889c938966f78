#pragma once
// Stands in for a public section whose family has no class of its own: it has the section's
// name and kind word, keeps every keyword as it was read (as a vendor-specific entry, with all
// comments), checks nothing and writes the section back whole, in file order. Every family has
// its classes now, so the factory makes none; the rule for references into a section kept
// whole (Section::KeepsEntriesWhole) is still tested with it.

#include "model/KeywordLines.h"
#include "model/Section.h"

#include <memory>
#include <string>


class PlaceholderSection : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The section of kind (4 to 118, not 14). The kind word of [CompoNet_Device] follows the
    // document's type.
    PlaceholderSection(EDSDocument& document, int kind);

    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // Nothing is checked until the family's own class exists.
    void Validate(CErrorLog* log, EDSDocument* doc) override {}
    bool KeepsEntriesWhole() const override { return true; }
    void DumpEDS(TextWriter* file) override;
    bool Parse(NewEDSParser* parser) override;
    // Only vendor-specific entries can be kept; id is ignored.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;

    CommentPair m_headerComments;
};
