#pragma once
// [CompoNet_IO]: the sizes of a CompoNet slave's input and output data, in one CompoNetIOEntry,
// and the keywords the section does not know. Reading repairs units and lengths by the device
// category that [CompoNet_Device] gives in the file (so the two read in either order), each
// repair announced in a box.

#include "sections/common/KeywordEntrySection.h"
#include "sections/ports/CompoNetIOEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

class CompoNetIOSection : public KeywordEntrySection<CompoNetIOEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit CompoNetIOSection(EDSDocument& document);

    // Reads both infos with their repairs. False, after its box, for a keyword written twice.
    bool Parse(NewEDSParser* parser) override;

    // The length text an info keeps for a device of category whose unit is unit: the text as
    // written when it is legal, else the replacement the rules give, with a box when the text
    // held a number that is dropped.
    std::string CorrectInputLength(int category, int unit, const std::string& length);
    std::string CorrectOutputLength(int category, int unit, const std::string& length);

    // The lengths an info (keyword) may have for a device of category with unit, smallest
    // first: only 0 without unit, and for a category that has no such info.
    static std::vector<uint32_t> LegalLengths(CompoNetIOKeyword keyword, int category, int unit);

protected:
    std::unique_ptr<CompoNetIOEntry> MakeKeywordEntry() override;
    void WriteKeywords(TextWriter* file, const CompoNetIOEntry& entry) override;

private:
    std::string CorrectLength(CompoNetIOKeyword keyword, int category, int unit, const std::string& length);
    // The unit of field 1 of an info, repaired by the category.
    int32_t ReadUnit(const std::string& prefix, int category, const std::string& text);
};
