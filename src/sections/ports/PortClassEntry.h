#pragma once
// The keyword entry of [Port]: its object class keywords (Revision, Object_Name,
// Object_Class_Code, MaxInst, the instance counts, the attribute and service lists and the
// Service_DescriptionN records) with their comments and those of the section header. It reads,
// checks, copies and writes itself as every object class entry does; the [Port] section puts
// it first in its list.

#include "sections/objectclass/ObjectClassEntry.h"

#include <memory>

class PortClassEntry : public ObjectClassEntry {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
};
