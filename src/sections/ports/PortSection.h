#pragma once
// [Port]: the CIP Port object class of the device. Its keyword entry (PortClassEntry) holds the
// object class keywords; every CIP port of the device is a PortN entry (PortEntry), whose N is
// also the N of the [Connection ManagerN] of that port. Deleting a PortN takes its
// [Connection ManagerN] along, and a PortN that has one keeps its number; the document and the
// reader keep the two in step otherwise.
//
// Written: the header, Revision and the instance counts only when not empty, Object_Name and
// Object_Class_Code always from the section's constants, the lists and service descriptions,
// the PortN entries by N, then the keywords the section does not know.

#include "sections/objectclass/ObjectClassSection.h"

#include <memory>

class PortEntry;

class PortSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit PortSection(EDSDocument& document);
    // The object class row of the section (its object name, class code and rules).
    static const ObjectClassRow& ClassRow();

    // Before the keyword entry exists: no entry (or the keyword entry) makes it the keyword
    // entry, any other entry is added as it is (reading adds the ports first). After: an entry
    // given is added as it is; no entry makes a new PortN numbered by id (refused when the number
    // is taken), or by the lowest N no PortN has.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    // Reads the section, then marks the ports that share a port type.
    bool Parse(NewEDSParser* parser) override;

    // Sets the shared-port-type flag of every PortN whose Port Type text (compared exactly)
    // another PortN has too, and clears it on the others. Only reading calls it: an edited
    // Port Type keeps the flag it had.
    void MarkSharedPortTypes();

    // The section goes only when it holds no more than its keyword entry.
    std::string DeleteRefusal() const override;
    // A PortN (N not 0) takes its [Connection ManagerN] along, after a question, unless that
    // section holds a default safety ConnectionN.
    bool ConfirmEntryRemoval(const Entry& entry, Host& host, std::vector<Section*>& alsoRemoved);
    // A PortN that has a [Connection ManagerN] keeps its kind and number.
    bool ConfirmEntryRename(const Entry& entry, const Entry& changed, Host& host) override;

protected:
    std::unique_ptr<ObjectClassEntry> MakeEntry() override;
    // PortN.
    RowResult ParseClassSpecific(NewEDSParser* parser, const KeywordRow& row, ObjectClassEntry& entry) override;
    // The PortN entries.
    void WriteOwnEntries(TextWriter* file) override;

private:
    RowResult ReadPort(const KeywordRow& row);
    // Field 6 of a PortN: the paths without any quote, empty ones dropped; the comments inside
    // its braces join the field's own.
    bool ReadAssociatedObjects(const KeywordRow& row, PortEntry& entry);
};
