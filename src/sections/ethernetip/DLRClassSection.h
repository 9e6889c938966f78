#pragma once
// [DLR Class]: the Device Level Ring object of an EtherNet/IP device. An object class section
// whose entry (DLRClassEntry) adds the two Yes/No capabilities, written after the instance
// counts. Object_Name read from the file gives the entry the section's object name.

#include "sections/objectclass/ObjectClassSection.h"

#include <memory>

class DLRClassSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit DLRClassSection(EDSDocument& document);
    // The object class row of the section (its object name, class code and rules).
    static const ObjectClassRow& ClassRow();

protected:
    std::unique_ptr<ObjectClassEntry> MakeEntry() override;
    // The capabilities: Yes or No in any case; any other value ends the load with its box.
    RowResult ParseClassSpecific(NewEDSParser* parser, const KeywordRow& row, ObjectClassEntry& entry) override;
    void WriteOwnValues(TextWriter* file, const ObjectClassEntry& entry) override;
};
