#pragma once
// [Device Classification]: the ClassN entries that name the networks and classifications of
// the device, numbered from 1 without a gap, then the keywords the section does not know. It
// is required for CompoNet, ControlNet and EtherNet/IP and for every Safety EDS.

#include "model/KeywordLines.h"
#include "model/NetworkType.h"
#include "model/Section.h"

#include <memory>

class DevClassSection : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The kind word follows the type and Safety flag that document has now.
    explicit DevClassSection(EDSDocument& document);
    // Whether a document of the network type and Safety flag must hold the section.
    static bool RequiredFor(NetworkType type, bool safety);

    // Copies the header comments too.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // Reads the section; false, after its message, when the file cannot be taken as it is.
    bool Parse(NewEDSParser* parser) override;
    void DumpEDS(TextWriter* file) override;
    // With an entry, inserts it by its N (id is not used). Without, makes a ClassN with the
    // number and kind of id (Class1 without one) whose field 1 is preset from the document's
    // network type and Safety flag, and inserts it with id (a number in use is refused).
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    // The ClassN take the numbers 1, 2 ... in list order.
    bool RenumberEntries() override;
    // After a delete the ClassN are numbered 1, 2, 3 ... again.
    void CloseNumberGaps() override { NumberEntriesInListOrder(); }
    // Class1 with the document's network (Safety in a Generic Safety EDS) and, in a Safety EDS
    // of a network, Class2 with Safety: each new ClassN whose preset is not empty.
    bool AddDefaultEntries();

    // The text of field 1 of a new ClassN when the section holds count entries already.
    static std::string PresetFirstField(const EDSDocument& document, int count);

    CommentPair m_headerComments;
};
