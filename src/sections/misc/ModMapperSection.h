#pragma once
// [Modbus Mapper]: how Modbus data maps onto the CIP data of the device, one ModMapperEntry per
// ModbusMapperN, followed by the keywords the section does not know. Unlike the other sections
// it is written without an empty line after it.

#include "sections/misc/ModMapperEntry.h"
#include "sections/misc/NumberedEntrySection.h"

#include <memory>

class ModMapperSection : public NumberedEntrySection<ModMapperEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit ModMapperSection(EDSDocument& document);

    // The entries are numbered 1, 2, 3 ... in list order (after a delete).
    bool RenumberEntries() override
    {
        NumberInListOrder();
        return true;
    }

protected:
    bool ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row) override;
    bool EndsWithEmptyLine() const override { return false; }
};
