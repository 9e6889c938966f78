#pragma once
// [ControlNet Physical Layer]: Delay1 in one CNetPLEntry, and the keywords the section does not
// know. Its units name a parameter of [Params], which is read first; without [Params] the file
// cannot be loaded. While the units name no parameter the section writes nothing at all (the
// check refuses such a save).

#include "sections/common/KeywordEntrySection.h"
#include "sections/ports/CNetPLEntry.h"

#include <memory>

class CNetPLSection : public KeywordEntrySection<CNetPLEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit CNetPLSection(EDSDocument& document);

    // Reads Delay1 and links its units. False, after its box, without [Params] in doc and for a
    // keyword written twice.
    bool Parse(NewEDSParser* parser) override;
    // Nothing without a units parameter; else as every keyword entry section.
    void DumpEDS(TextWriter* file) override;
    // The delays per unit start at 0; the units parameter is the user's to choose.
    void FillRequiredValues() override;

protected:
    std::unique_ptr<CNetPLEntry> MakeKeywordEntry() override;
    void WriteKeywords(TextWriter* file, const CNetPLEntry& entry) override;
};
