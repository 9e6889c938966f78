#pragma once
// [IO_Info] of a DeviceNet EDS: the Default I/O type mask, ten info lines (one per connection
// type, standard and Exa) each with its Compatible I/O Type Mask and its Default Producing and
// Consuming Connection, the InputN, OutputN, InputExaN and OutputExaN entries, and the keywords
// the section does not know.
//
// The same class holds the body of every SelectionN block of [Variant_IO_Info]: the body
// operations below (writing, checking, renumbering, moving) take what differs as arguments.
//
// The connections of an info line point at entries of this section's own list. They own
// nothing: every removal goes through RemoveEntry or DeleteAllEntries, which clear them, and
// renumbering or moving an entry keeps the entry itself.

#include "model/KeywordLines.h"
#include "model/Section.h"
#include "sections/dnet_io/IOTypeMask.h"

#include <array>
#include <memory>
#include <string>

// One info line. A mask of 0 means the line is absent: it is not written and nothing else of
// it counts.
struct IOInfoLine {
    IOTypeMask m_wMask = 0;
    Entry* m_pProducing = nullptr;
    Entry* m_pConsuming = nullptr;
    CommentPair m_keywordComments;
    // Mask, producing and consuming field.
    std::array<CommentPair, 3> m_fieldComments;

    bool operator==(const IOInfoLine&) const = default;
};

class IOInfoSection : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The four entry kinds of a body in list order, as indexes of RenumberIOEntries' answer.
    static constexpr std::array<int, 4> kEntryKinds = {EntryKindValue(EK_Input), EntryKindValue(EK_Output),
                                                       EntryKindValue(EK_InputExa), EntryKindValue(EK_OutputExa)};

    explicit IOInfoSection(EDSDocument& document);
    ~IOInfoSection() override;

    // Makes this (new, empty) section a copy of source: every entry with its fields and
    // comments, the masks, the comments, and connections that name this section's own copies
    // of the entries the source's name.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    void DumpEDS(TextWriter* file) override;
    // Reads the section; false, after its box, when the load must end.
    bool Parse(NewEDSParser* parser) override;
    // Clears every connection that names entry, then removes and destroys it.
    bool RemoveEntry(Entry* entry) override;
    // With an entry: inserts it in list order as it is (the readers). Without: a new empty
    // Input, Output, InputExa or OutputExa entry of id's kind and number (a number in use is
    // refused with its box); null for any other kind or without id.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    bool DeleteAllEntries() override;
    // Numbers each of the four kinds 1, 2, 3 ... in list order.
    bool RenumberEntries() override;
    // After a delete the InputN, OutputN, InputExaN and OutputExaN are each numbered 1, 2, 3 ...
    // again.
    void CloseNumberGaps() override;

    // ---- The body, shared with the selection blocks ----

    // The Default line, the info lines whose mask is set (comments behind them at
    // lineColumn), the entries, and the keywords the body does not know (those that begin with
    // a digit last).
    void WriteBody(TextWriter* file, int lineColumn) const;
    // The mask rules, then every entry; label opens each message ("[IO_Info]", or
    // "[Variant_IO_Info] - Selection2" in a block, where SELECTION and ENDSELECTION keywords
    // count as public too).
    void ValidateBody(CErrorLog* log, EDSDocument* doc, const std::string& label, bool inBlock);
    // Gives each of the four kinds the numbers 1, 2, 3 ... in list order. The answer tells, per
    // kind of kEntryKinds, whether a number changed; with markRenumbered the entries whose
    // number changed carry the renumbered-on-load mark.
    std::array<bool, 4> RenumberIOEntries(bool markRenumbered);
    // Moves an entry within its kind's group as a drop in the entry list of a form does, then
    // renumbers. Rows count from the first Input (standard set) or from the first InputExa (Exa
    // set); dropRow -1 means below the last row. The entry is moved, never recreated. False
    // when dragRow names no entry of the set.
    bool MoveEntry(int dragRow, int dropRow, bool exaSet);
    // The number of entries of an entry kind (shifted value).
    int CountOfKind(int kind) const;

    CommentPair m_headerComments;
    IOTypeMask m_wDefaultMask = 0;
    // Ahead of and behind the Default line.
    CommentPair m_defaultComments;
    // In the order of kIOInfoLines.
    std::array<IOInfoLine, 10> m_lines;

private:
    void ClearConnectionsTo(const Entry* entry);
};
