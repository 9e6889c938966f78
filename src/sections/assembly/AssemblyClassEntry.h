#pragma once
// The keyword entry of [Assembly]: MaxInst, the instance counts, the attribute and service
// lists, the Service_DescriptionN records, and Object_Name and Object_Class_Code with the flag
// that they stood in the file. The Revision of [Assembly] is the section's, not this entry's.
// Its kind word is 0x010C and its stem "Assembly" (given by the section); it is no tree item.

#include "sections/objectclass/ObjectClassEntry.h"

#include <memory>

class AssemblyClassEntry : public ObjectClassEntry {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
};
