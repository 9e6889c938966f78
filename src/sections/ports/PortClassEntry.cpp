/*
 * Saves and restores the entry through its ObjectClassValues part alone, using the shared state
 * helpers.
 */
#include "sections/ports/PortClassEntry.h"

#include "model/StateParts.h"

std::unique_ptr<ItemState> PortClassEntry::SaveState() const
{
    return SaveItemState<ObjectClassValues>(*this);
}

void PortClassEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ObjectClassValues>(*this, state);
}
