#pragma once
// [Connection Configuration]: its keyword entry (ConnConfigEntry: the object class keywords,
// MappingFormat, the image lists and RedundantOwnerConnections) first, then one ConnTargetEntry
// per ConnectionTargetN by N, then the keywords it does not know. MappingFormat, O2TImages and
// T2OImages belong to Revision 3 of the object on: the reader removes them, with a box, from a
// section of a lower Revision.

#include "sections/objectclass/ObjectClassSection.h"

#include <memory>

class ConnConfigEntry;

class ConnConfigSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit ConnConfigSection(EDSDocument& document);
    // The object class row of the section (its object name, class code and rules).
    static const ObjectClassRow& ClassRow();

    // Before the keyword entry exists: no entry (or a keyword entry) makes it the keyword entry,
    // any other entry is added as it is. After: an entry given is added as it is; no entry and an
    // id make a ConnectionTargetN numbered by the id (refused when the number is taken) with an
    // empty international name; no entry and no id add nothing.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    bool Parse(NewEDSParser* parser) override;

    ConnConfigEntry* GetConnConfigEntry() const;

protected:
    std::unique_ptr<ObjectClassEntry> MakeEntry() override;
    // MappingFormat, O2TImages, T2OImages and RedundantOwnerConnections.
    void WriteOwnValues(TextWriter* file, const ObjectClassEntry& entry) override;
    // The ConnectionTargetN entries.
    void WriteOwnEntries(TextWriter* file) override;

private:
    friend class ConnConfigReader;
};
