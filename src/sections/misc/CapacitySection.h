#pragma once
// [Capacity]: how many connections a device holds and how it counts them. Its fixed keywords
// live in one CapacityEntry, the section's first entry; its TSpecN entries follow by N, then the
// keywords it does not know.

#include "sections/common/KeywordEntrySection.h"
#include "sections/misc/CapacityEntry.h"

#include <memory>

class CapacitySection : public KeywordEntrySection<CapacityEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit CapacitySection(EDSDocument& document);

    // The first call without an entry gives the section its CapacityEntry; every later one adds
    // a TSpecN numbered by id (a number in use is refused with its box) or, without id, by the
    // first free number. A given entry is inserted as it is.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    // Reads the section; false, after its box, when the load must end.
    bool Parse(NewEDSParser* parser) override;

    CapacityEntry* GetCapacityEntry() const { return GetKeywordEntry(); }

    // The TSpecN entries keep their order and take the numbers 1, 2 ... in it, closing the gap a
    // deleted one left. Their order by size is only the forms' way of showing them.
    bool RenumberEntries() override;
    // After a delete the TSpecN are numbered 1, 2, 3 ... again.
    void CloseNumberGaps() override { NumberEntriesInListOrder("TSpec"); }

protected:
    std::unique_ptr<CapacityEntry> MakeKeywordEntry() override;
    // The keywords of the entry, then the TSpecN entries.
    void WriteKeywords(TextWriter* file, const CapacityEntry& entry) override;
};
