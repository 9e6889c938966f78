#pragma once
// [TCP/IP Interface Class]: the TCP/IP Interface object of an EtherNet/IP device. Its keyword
// entry (TCPIPInterfaceEntry) holds the object class values; the numbered entries ENetQCTN,
// ENetQCON (Quick Connect) and IANA_Port_AdminN follow the service descriptions. They need
// revision 2 or higher: reading raises a lower Revision to 2 when any is present. MaxInst and
// the instance counts are written also when empty.

#include "sections/objectclass/ObjectClassSection.h"

#include <memory>

class TCPIPInterfaceSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit TCPIPInterfaceSection(EDSDocument& document);
    // The object class row of the section (its object name, class code and rules).
    static const ObjectClassRow& ClassRow();

    // As EthernetLinkSection::AddEntry, with the kinds 0x13 (ENetQCTN), 0x14 (ENetQCON) and any
    // other (IANA_Port_AdminN).
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    // Add Entry needs revision 2 or higher.
    std::string AddEntryRefusal() const override;

protected:
    std::unique_ptr<ObjectClassEntry> MakeEntry() override;
    RowResult ParseClassSpecific(NewEDSParser* parser, const KeywordRow& row, ObjectClassEntry& entry) override;
    // The Revision correction.
    void CompleteEntry(ObjectClassEntry& entry) override;
    void WriteOwnEntries(TextWriter* file) override;

private:
    // ENetQCTN or ENetQCON, as TEntry of entryKind with at most maxFields fields.
    template <class TEntry>
    RowResult ReadQuickConnect(const KeywordRow& row, const char* stem, int entryKind, int maxFields);
    RowResult ReadPortAdmin(const KeywordRow& row);

    // Set while reading once a numbered entry was read.
    bool m_bNumberedEntryRead = false;
};
