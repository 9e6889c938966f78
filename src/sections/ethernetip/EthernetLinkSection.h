#pragma once
// [Ethernet Link Class]: the Ethernet Link object of an EtherNet/IP device. Its keyword entry
// (EthernetLinkEntry) holds the object class values; every link interface N has an
// InterfaceLabelN and an InterfaceTypeN entry, written after the service descriptions, labels
// first, each kind by rising N. MaxInst and the instance counts are written also when empty.
// Unlike the object class sections it takes numbered entries from Add Entry.

#include "sections/objectclass/ObjectClassSection.h"

#include <memory>

class EthernetLinkSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit EthernetLinkSection(EDSDocument& document);
    // The object class row of the section (its object name, class code and rules).
    static const ObjectClassRow& ClassRow();

    // Before the keyword entry exists: no entry (or the keyword entry) makes it the keyword
    // entry, any other entry is added as it is (reading adds the interface entries first).
    // After: an entry given is added as it is; no entry and an id make a new InterfaceLabelN
    // (kind 0x11) or InterfaceTypeN (any other kind) numbered by the id.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;

protected:
    std::unique_ptr<ObjectClassEntry> MakeEntry() override;
    // InterfaceLabelN and InterfaceTypeN.
    RowResult ParseClassSpecific(NewEDSParser* parser, const KeywordRow& row, ObjectClassEntry& entry) override;
    void WriteOwnEntries(TextWriter* file) override;

private:
    RowResult ReadLabel(const KeywordRow& row);
    RowResult ReadType(const KeywordRow& row);
};
