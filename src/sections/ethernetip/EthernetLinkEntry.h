#pragma once
// The keyword entry of [Ethernet Link Class]: the object class values of the Ethernet Link
// object, nothing of its own.

#include "sections/objectclass/ObjectClassEntry.h"

#include <memory>

class EthernetLinkEntry : public ObjectClassEntry {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
};
