#pragma once
// [Modular]: the device as a chassis or as a module of a modular system. All of its keywords
// live in its one ModEntry, followed by the keywords it does not know.

#include "sections/common/KeywordEntrySection.h"
#include "sections/misc/ModEntry.h"

#include <memory>

class ModSection : public KeywordEntrySection<ModEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit ModSection(EDSDocument& document);

    // Reads the section; false, after its box, when the load must end. The SlotDisplayRule is
    // looked up in the [Params] of the section's document.
    bool Parse(NewEDSParser* parser) override;

    ModEntry* GetModEntry() const { return GetKeywordEntry(); }

protected:
    // A new chassis.
    std::unique_ptr<ModEntry> MakeKeywordEntry() override;
    // The keywords of the chassis or of the module, in their fixed order.
    void WriteKeywords(TextWriter* file, const ModEntry& entry) override;
};
