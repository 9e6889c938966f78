#pragma once
// [CompoNet_Device]: the device category of a CompoNet device, in one CompoNetDevEntry, and
// the keywords the section does not know. In a CompoNet document the section is required.

#include "sections/common/KeywordEntrySection.h"
#include "sections/ports/CompoNetDevEntry.h"

#include <memory>

class CompoNetDevSection : public KeywordEntrySection<CompoNetDevEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // Marked required in a CompoNet document (its kind's record says so).
    explicit CompoNetDevSection(EDSDocument& document);

    // Copies the section whole; its kind word stays the one made for this document.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // Reads Device_Category (a number 0 to 7; anything else is deleted with a box). False, after
    // its box, for a keyword written twice.
    bool Parse(NewEDSParser* parser) override;
    // The section stays while [CompoNet_IO] is there.
    std::string DeleteRefusal() const override;
    // Added by Add Section, it describes a master: the one category that asks for no other
    // section and no product type.
    void FillRequiredValues() override;

protected:
    std::unique_ptr<CompoNetDevEntry> MakeKeywordEntry() override;
    void WriteKeywords(TextWriter* file, const CompoNetDevEntry& entry) override;
};
