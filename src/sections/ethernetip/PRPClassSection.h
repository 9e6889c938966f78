#pragma once
// [PRP Class]: the Parallel Redundancy Protocol object. An object class section whose entry
// (PRPClassEntry) adds Proxy_Table_Support and Nodes_Table_Support, always written after the
// instance counts (No and 0 when the file had neither). Object_Name read from the file gives
// the entry the section's object name.

#include "sections/objectclass/ObjectClassSection.h"

#include <memory>

class PRPClassSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit PRPClassSection(EDSDocument& document);

protected:
    std::unique_ptr<ObjectClassEntry> MakeEntry() override;
    // The two tables: Yes (with the size) or No (the size emptied) in any case; any other
    // support value ends the load with its box; a third field is dropped with a box.
    RowResult ParseClassSpecific(NewEDSParser* parser, const KeywordRow& row, ObjectClassEntry& entry) override;
    void WriteOwnValues(TextWriter* file, const ObjectClassEntry& entry) override;
};
