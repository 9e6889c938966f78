#pragma once
// [Variant_IO_Info] of a DeviceNet EDS: a Selector naming a parameter or an assembly of the
// file, any number of SelectionN blocks (VariantIOInfoEntry, each with a whole [IO_Info] body),
// and the keywords outside every block that the section does not know.

#include "model/KeywordLines.h"
#include "model/Section.h"

#include <memory>
#include <string>

class VariantIOInfoSection : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit VariantIOInfoSection(EDSDocument& document);

    // Makes this (new, empty) section a copy of source: Selector, every comment, every block
    // whole and every vendor-specific entry.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The Selector, then every block and every vendor-specific keyword.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    void DumpEDS(TextWriter* file) override;
    // Reads the section; false, after its box, when the load must end.
    bool Parse(NewEDSParser* parser) override;
    // With an entry: inserts it in list order as it is (the reader). Without: a new empty block
    // with id's number and kind (without id: number 1, kind Selection). A number that a block
    // has already, whatever its kind, is refused with its box.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;

    std::string m_strSelector;
    // The Selector keyword comment (its own lines ahead of the line) and value comment (behind).
    CommentPair m_selectorComments;
    CommentPair m_headerComments;

private:
    void ValidateSelector(CErrorLog* log, EDSDocument* doc) const;
};
