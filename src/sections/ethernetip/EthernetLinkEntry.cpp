/*
 * Saves and restores the keyword entry's state as its ObjectClassValues alone, as it adds no
 * values.
 */
#include "sections/ethernetip/EthernetLinkEntry.h"

#include "model/StateParts.h"

std::unique_ptr<ItemState> EthernetLinkEntry::SaveState() const
{
    return SaveItemState<ObjectClassValues>(*this);
}

void EthernetLinkEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ObjectClassValues>(*this, state);
}
